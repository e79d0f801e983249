// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface controls drawn in one frame, in drawing order: what the input
// script's click finds its control in. The render system keeps the record
// and starts it afresh at each Begin, so between two frames it holds the
// frame just presented. Slots are reused: no allocation in steady state.
#include <cstddef>
#include <string>
#include <vector>

namespace qelcore {

struct SDrawnControl {
    std::wstring name;
    float x = 0.0f, z = 0.0f;  // the centre of its pick rectangle, interface space
    bool enabled = true;       // itself and every parent
};

class CDrawnControls {
public:
    void BeginFrame() { m_count = 0; }
    void Add(const std::wstring& name, float x, float z, bool enabled);
    // Of the controls with exactly that name, the one drawn last (top-most); null when none.
    const SDrawnControl* FindTopMost(const std::wstring& name) const;
    size_t Count() const { return m_count; }
    const SDrawnControl& At(size_t i) const { return m_records[i]; }

private:
    std::vector<SDrawnControl> m_records;
    size_t m_count = 0;
};

} // namespace qelcore
