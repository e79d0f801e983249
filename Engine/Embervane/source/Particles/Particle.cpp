#include "Particles/Particle.h"
// Everything of CParticle is inline; this unit keeps the one-class-per-pair layout.
