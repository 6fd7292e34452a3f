// Stand-ins for the display work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it. None is left for now.
