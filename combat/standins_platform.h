// Stand-in for the hero-form service the Japanese word tables call.
#pragma once

// The Japanese word for a body part of the hero's current form (3 finger, 5 foot, 6 hand,
// 9 leg, 11 neck, 13 toe, 16 lungs, 17 nose).
const char *body_part(int part);
