// Stand-in for the id translation of a bones level being loaded.
#include "persist/standins_display.h"

// No bones level is loaded yet, so no id has a translation.
bool lookup_id_mapping(uint32_t old_id, uint32_t *new_id) {
    (void)old_id;
    *new_id = 0;
    return false;
}
