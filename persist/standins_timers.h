// Stand-in for the delayed cause of death that the end of a game keeps.
#pragma once

// A cause of death set ahead of a delayed death (stoning), or null.
extern const char *delayed_killer;
