// Stand-in for the volley counter of the throwing code, which object names read.
#pragma once

// The current volley: missiles in it, the one in flight (from 1), their kind, from a launcher.
struct volley_count {
    int count;
    int current;
    int kind;
    bool from_launcher;
};
extern volley_count m_shot;
