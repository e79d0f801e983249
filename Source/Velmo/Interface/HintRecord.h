// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of a hint panel, filled by the caller and handed over to the panel.
#include <string>

struct SHintRecord {
    std::wstring text;
    int alignment = 0;   // 0 flush left; 1 flush right (beside the mark column); other: centred
    int style = 0;       // 0: the "Label" pool, 1: the "Label2" pool
    int mark = 0;        // 1 requirement met (tick), 2 not met (cross), other: none
    int advance = 1;     // non-zero: the line takes vertical space of its own
    float width = 200.0f;   // wrap width

    SHintRecord() = default;
    SHintRecord(std::wstring t, int align, int st, int mk, int adv, float w = 200.0f)
        : text(std::move(t)), alignment(align), style(st), mark(mk), advance(adv), width(w) {}
};
