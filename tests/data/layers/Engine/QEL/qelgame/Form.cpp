// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Log.h"
