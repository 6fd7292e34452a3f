// Stand-ins for the options command work still to come: its help window and class menu.
#include "core/standins_options.h"

void option_help() {}

// As an escaped menu: the caller keeps what `selected` held.
int choose_classes_menu(const char *prompt, int category, bool several, const char *class_list,
                        char *selected) {
    (void)prompt;
    (void)category;
    (void)several;
    (void)class_list;
    (void)selected;
    return -1;
}
