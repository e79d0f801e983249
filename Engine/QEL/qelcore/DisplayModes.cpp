// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/DisplayModes.h"

#include <algorithm>

namespace qelcore {

namespace {
// D3DFMT_X8R8G8B8 and A8R8G8B8: what a GL back buffer gives.
bool FormatShowable(int f) { return f == 22 || f == 21; }

// Merges by size: when an entry of the same width and height exists, m's rates are appended to it,
// duplicates included, and m is otherwise dropped; else a copy of m is appended, so entries keep
// the order in which each size first appeared.
void AddMode(std::vector<SDisplayModeI>& list, const SDisplayModeI& m) {
    for (auto& old : list)
        if (old.width == m.width && old.height == m.height) {
            old.refreshRates.insert(old.refreshRates.end(), m.refreshRates.begin(), m.refreshRates.end());
            return;
        }
    list.push_back(m);
}
} // namespace

const std::vector<SDisplayModeI>& UsualModeSizes() {
    static const std::vector<SDisplayModeI> sizes = {
        {800, 600, {}}, {1024, 768, {}}, {1152, 864, {}}, {1280, 720, {}}, {1280, 800, {}},
        {1280, 960, {}}, {1280, 1024, {}}, {1366, 768, {}}, {1440, 900, {}}, {1600, 900, {}},
        {1600, 1200, {}}, {1680, 1050, {}}, {1920, 1080, {}}, {1920, 1200, {}}};
    return sizes;
}

// The display's modes go in first, so their rates lead any merged entry; a usual size wider or
// taller than the desktop is skipped, e.g. with 1366 x 768, 1280 x 800 is left out (800 > 768).
std::vector<SDisplayModeI> MergeUsualModes(const std::vector<SDisplayModeI>& display, int desktopW, int desktopH,
                                           const std::vector<int>& rates) {
    std::vector<SDisplayModeI> out;
    for (const auto& m : display) AddMode(out, m);
    for (auto m : UsualModeSizes()) {
        if (m.width > desktopW || m.height > desktopH) continue;
        m.refreshRates = rates;
        AddMode(out, m);
    }
    return out;
}

std::vector<SDisplayModeI> FilterModes(const std::vector<SDisplayModeI>& modes, const SFindModeParams& params) {
    std::vector<SDisplayModeI> out;
    // Only formats 22 and 21 at depth 32 or 24 give any modes; anything else returns the empty
    // list.
    if (!FormatShowable(params.format) || (params.colorDepth != 32 && params.colorDepth != 24)) return out;
    // A non-empty formats list needs at least one of those two formats in it.
    if (!params.formats.empty() && std::none_of(params.formats.begin(), params.formats.end(), FormatShowable))
        return out;
    for (const auto& m : modes) {
        if (m.width < params.minWidth || m.height < params.minHeight || m.width <= 0 || m.height <= 0) continue;
        SDisplayModeI copy = m;
        // A rate of 0 or less becomes 60, and a mode without rates gets 60; e.g. {0, 75, 60}
        // becomes {60, 75} after the sort and unique below.
        for (int& r : copy.refreshRates) if (r <= 0) r = 60;
        if (copy.refreshRates.empty()) copy.refreshRates.push_back(60);
        AddMode(out, copy);
    }
    for (auto& m : out) {
        std::sort(m.refreshRates.begin(), m.refreshRates.end());
        m.refreshRates.erase(std::unique(m.refreshRates.begin(), m.refreshRates.end()), m.refreshRates.end());
    }
    // After AddMode no two entries share a size, so this order is fully defined even though
    // std::sort is not stable.
    std::sort(out.begin(), out.end(), [](const SDisplayModeI& a, const SDisplayModeI& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    return out;
}

} // namespace qelcore
