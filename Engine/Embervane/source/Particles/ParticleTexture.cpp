// SPDX-License-Identifier: GPL-3.0-or-later
#include "Particles/ParticleTexture.h"
// Everything of CParticleTexture is inline; this unit keeps the one-class-per-pair layout.
