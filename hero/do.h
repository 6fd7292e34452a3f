// Level change: the stairs commands, the move from one level to another, changes put off to a
// safe point of the turn, and the checkpoint of the current level.
#pragma once

#include "core/hero.h" // level_id

extern bool at_ladder;      // only around the stairs commands' next_level / prev_level
extern level_id new_dlevel; // the destination of the change in progress
extern char *dfr_pre_msg;   // shown just before a pending change, or null
extern char *dfr_post_msg;  // shown just after it, or null

int dodown();
int doup();
void goto_level(level_id *newlevel, bool at_stairs, bool falling, bool portal);
void schedule_goto(const level_id *level, bool at_stairs, bool falling, int portal_flag,
                   const char *pre_msg, const char *post_msg);
void deferred_goto();
int currentlevel_rewrite();
void save_currentstate();
