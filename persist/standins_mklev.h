// Stand-ins for the bones work the level maker needs.
#pragma once

// No bones level is ever loaded yet.
bool getbones();
