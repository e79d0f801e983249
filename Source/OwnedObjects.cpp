// SPDX-License-Identifier: GPL-3.0-or-later
// Header-only helpers; this unit keeps the pair complete.
#include "OwnedObjects.h"
