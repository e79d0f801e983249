// SPDX-License-Identifier: GPL-3.0-or-later
#include "Util.h"
#include "qelcore/Log.h"
