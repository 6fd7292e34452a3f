// The sit command and thrones.
#pragma once

int dosit();
// A curse takes away one of the hero's intrinsics.
void attrcurse();
