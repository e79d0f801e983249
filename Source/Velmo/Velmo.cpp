// SPDX-License-Identifier: GPL-3.0-or-later
// Module-wide state that belongs to no single concern.
#include "Velmo.h"
