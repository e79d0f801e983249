// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a presets file: the first child element named exactly "Presets" holds
// one element per preset card; each child of a preset is one colour with
// R, G and B from 0 to 255.
#include <memory>
#include <string>
#include <vector>

namespace qelgame { class CGameCore; }
class CColorPreset;

using ColorPresetList = std::vector<std::unique_ptr<CColorPreset>>;

// One created card per preset, in file order (four-swatch cards when
// fourSwatches is set). A file that fails to load, or has no "Presets", gives none.
ColorPresetList LoadColorPresets(const std::wstring& path, int fourSwatches, qelgame::CGameCore* core);
