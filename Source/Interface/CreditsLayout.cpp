#include "CreditsLayout.h"

int NearestIntHalfToZero(float x) {
    const int t = static_cast<int>(x);
    if (x >= 0.0f) return x - static_cast<float>(t) > 0.5f ? t + 1 : t;
    return x - static_cast<float>(t) < -0.5f ? t - 1 : t;
}
