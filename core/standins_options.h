// Stand-ins for the options command work still to come that option parsing calls.
#pragma once

// The option help window; nothing to show until the options command exists.
void option_help();
// A menu of class symbols; until menus of classes exist nothing is picked and `selected` stays.
int choose_classes_menu(const char *prompt, int category, bool several, const char *class_list,
                        char *selected);
