// The sit command and thrones.
#pragma once

int dosit();
