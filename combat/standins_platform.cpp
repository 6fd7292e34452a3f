// Stand-in for the hero-form service the Japanese word tables call.
#include "combat/standins_platform.h"

// Until forms are built the hero is always of human shape.
const char *body_part(int part) {
    switch (part) {
    case 3:
        return "指";
    case 5:
        return "足";
    case 6:
        return "手";
    case 9:
        return "脚";
    case 11:
        return "首";
    case 13:
        return "つま先";
    case 16:
        return "肺";
    case 17:
        return "鼻";
    default:
        return "体";
    }
}
