// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaxAnimData.h"

// Direction points along +x and up along +z; position, u and v stay zero and no vertices are set.
SMaxAnimFrame MakeRestFrame()
{
    SMaxAnimFrame f;
    f.rec.direction[0] = 1.0f;
    f.rec.up[2] = 1.0f;
    f.rec.scale[0] = f.rec.scale[1] = f.rec.scale[2] = 1.0f;
    f.rec.alpha = 1.0f;
    return f;
}
