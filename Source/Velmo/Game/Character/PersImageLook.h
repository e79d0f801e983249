// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the character image needs of the player character: its look, its
// colours, its worn-item marks and its shadow. The character points
// g_pPersImageLook at its own; null means there is no character.
#include "ColorConvert.h"

namespace qelgame { class CBaseGeometryObject; }

struct SPersImageLook {
    int gender = 1;           // 0 female, 1 male
    int lookId = 0;           // body part and body type
    int headType = 0;         // head part and accessory group
    int hairId = 0;           // group 7
    int faceId = 0;           // group 8
    int extraId = 0;          // group 10, female only
    SColorRGBA skin{}, hair{}, faceColor{}, extraColor{};
    int* wornMarks = nullptr; // eight ints of the character record, or null
    qelgame::CBaseGeometryObject* shadow = nullptr;
};

extern SPersImageLook* g_pPersImageLook;
