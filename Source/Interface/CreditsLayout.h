#pragma once
// Rounding used for the credits lines' edges and the countdown shown to the
// player: to the nearest whole number, exact halves toward zero.
int NearestIntHalfToZero(float x);
