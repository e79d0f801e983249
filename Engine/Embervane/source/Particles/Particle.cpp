// SPDX-License-Identifier: GPL-3.0-or-later
#include "Particles/Particle.h"
// Everything of CParticle is inline; this unit keeps the one-class-per-pair layout.
