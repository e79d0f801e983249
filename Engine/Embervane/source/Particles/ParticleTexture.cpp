#include "Particles/ParticleTexture.h"
// Everything of CParticleTexture is inline; this unit keeps the one-class-per-pair layout.
