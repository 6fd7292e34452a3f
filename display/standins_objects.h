// Object naming is built now: this header only forwards to it for files not yet moved over.
#pragma once

#include "display/objnam.h"
