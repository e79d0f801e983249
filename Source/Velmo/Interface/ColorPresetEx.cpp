// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorPresetEx.h"

namespace {
const CColorPreset::SParts kParts{L"color_preset2_A_def", L"color_preset2_K_def", L"color_preset2_A_down",
                                  L"color_preset2_K_down", L"color_preset2_K_T"};
} // namespace

CColorPresetEx::CColorPresetEx()
{
    m_mode = kModeFour;
    m_usedSlots = 4;
    m_offsets[0] = {-1, 0, 48};
    m_offsets[1] = {-1, 0, 16};
    m_offsets[2] = {-1, 0, -16};
    m_offsets[3] = {-1, 0, -48};
}

// The swatches and their order come from the mode (four swatches, 0 to 3), so
// the base operations serve this card as they are.
void CColorPresetEx::HandleInput(qelgame::CMouseCursor* cursor) { CColorPreset::HandleInput(cursor); }
void CColorPresetEx::Create(qelgame::CGameCore* core) { CreateWith(core, kParts); }
void CColorPresetEx::SyncSwatch(float dt) { CColorPreset::SyncSwatch(dt); }
void CColorPresetEx::Render(int active) { CColorPreset::Render(active); }
void CColorPresetEx::Release() { CColorPreset::Release(); }
