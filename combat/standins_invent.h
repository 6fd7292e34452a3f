// Stand-ins for artifact work still to come that the pack needs.
#pragma once

struct object;
struct monster;

constexpr long W_ART = 0x1000; // the property source "carried artifact"

// Turns the powers an artifact gives by being carried on or off.
void set_artifact_intrinsic(object *obj, bool on, long mask);
// Whether the creature may hold the artifact (false: it was refused, with its effects).
bool touch_artifact(object *obj, monster *who);
