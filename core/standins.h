// Stand-ins for core work still to come: options, commands, status, attributes, timers.
#pragma once

// ---- options and configuration (the real ones)
#include "core/options.h"

// ---- status lines, attributes and the starting hero (the real ones)
#include "core/attrib.h"
#include "core/botl.h"
#include "core/u_init.h"

// ---- countdowns (the real ones)
#include "core/timeout.h"

void ckmailstatus();
void add_debug_extended_commands();
void sanity_check();
void decl_init();
