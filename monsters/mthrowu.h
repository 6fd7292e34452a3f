// Monster missiles: volleys, flights, and what they hit.
#pragma once

// The current volley: missiles in it, the one in flight (from 1), their kind, from a launcher.
struct volley_count {
    int count;
    int current;
    int kind;
    bool from_launcher;
};
extern volley_count m_shot;
