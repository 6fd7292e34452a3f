// Stand-ins for the artifact powers the light sources ask about.
#pragma once

struct object;

// Whether the object is a light-giving artifact.
bool artifact_light(const object *obj);
