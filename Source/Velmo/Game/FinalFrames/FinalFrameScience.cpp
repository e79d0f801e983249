// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinalFrameScience.h"

#include "VelmoRegistry.h"

namespace {

void ReturnFromHint() {
    if (CFinalFrame* frame = g_FinalFrames[kFinalScience]) frame->ReturnToCareerTab();
}

} // namespace

// Where the head sits when the face has no plate: man, muscular man, woman.
CFinalFrameScience::CFinalFrameScience(qelgame::CGameCore* core) : CFinalFrame(core, kFinalScience) {
    SetHeads(qelmath::Vec3(-12.0f, 0.0f, -283.0f), qelmath::Vec3(-12.0f, 0.0f, -281.0f), qelmath::Vec3(-2.0f, 0.0f, -283.0f));
    SetTipAt(qelmath::Vec3(300.0f, 0.0f, -220.0f));   // the flasks stand low on the left
}

void CFinalFrameScience::LoadForm() { LoadFiles(kFormFile, kFigureFile, kPlateFile); }

void CFinalFrameScience::Show() { ShowWithHint(&ReturnFromHint); }
