// SPDX-License-Identifier: GPL-3.0-or-later
#include "../Velmo/Game/Character/Personage.h"
#include "Stream.h"
