// Quest texts: the quest text file and the pager that shows its messages.
#pragma once

struct object;

// Reads the quest text file's directory.
void load_qtlist();
// Lets the directory go again at the program's end.
void unload_qtlist();
// Shows the quest message of that number.
void com_pager(int msgnum);
bool is_quest_artifact(object *obj);
