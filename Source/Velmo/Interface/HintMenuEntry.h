// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One hint of the hint menu's table and one queued request to show a hint.
#include <string>
#include "qelmath/Vec.h"

struct SHintMenuEntry {
    std::wstring text;
    std::wstring title;
    std::wstring buttonOk;
    std::wstring buttonCancel;
    std::wstring buttonClose;
    std::wstring checkText;
    int hasCheck = 0;
    float maxLengthText = 400.0f;
    float maxLengthTitle = 300.0f;
    int wrapText = 0;
    int wrapTitle = 0;
};

// Request states.
enum EHintState : int { HINT_NEW = -1, HINT_FADING_IN = 0, HINT_SHOWN = 1, HINT_FADING_OUT = 2 };

struct SHintRequest {
    std::wstring name;
    qelmath::Vec3 target;
    unsigned useArrow = 0;
    unsigned autoPlace = 0;
    // The side given, the arrow turned to it and the box `distance` back from
    // the target (at least the arrow's width): a hint aimed by AimAt.
    bool aimed = false;
    float distance = 0.0f;     // box to target when there is no arrow
    unsigned horizontal = 0;   // 0 left, 1 centre, 2 right
    unsigned vertical = 0;     // 0 top, 4 centre, 8 bottom
    int state = HINT_NEW;
    float alpha = 0.0f;
    float fadeSpeed = 0.0f;    // opacity per second; 0 shows and removes at once
};
