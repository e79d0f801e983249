// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One keyed controller of an XAF node spread over every frame: linear between
// keys, and outside the keyed range by the controller's out-of-range kind
// ("constant", "loop"/"cycle", "oscillate", "linear", "relativeRepeat").
#include <string>
#include <vector>

#include "MaxAnimData.h"

class CXafKeyTrack {
public:
    enum EOutOfRange { kConstant, kLoop, kOscillate, kLinear, kRelativeRepeat };

    // Unknown names hold the end key (as "constant").
    static EOutOfRange ParseOutOfRange(const std::wstring& name);

    CXafKeyTrack(std::vector<SMaxAnimKey> keys, int values, EOutOfRange before, EOutOfRange after);

    // False when there is no key; otherwise the value of every frame 0..frameCount-1
    // goes to out (values floats per frame).
    bool Fill(int frameCount, std::vector<float>& out) const;
    // The value at a frame inside or outside the keyed range.
    void ValueAt(float frame, float* out) const;

private:
    void Inside(float frame, float* out) const;

    std::vector<SMaxAnimKey> m_keys;   // sorted by frame
    int m_values;
    EOutOfRange m_before, m_after;
};
