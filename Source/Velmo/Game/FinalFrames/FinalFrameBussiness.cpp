// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinalFrameBussiness.h"

#include "VelmoRegistry.h"

namespace {

void ReturnFromHint() {
    if (CFinalFrame* frame = g_FinalFrames[kFinalBussiness]) frame->ReturnToCareerTab();
}

} // namespace

// Where the head sits when the face has no plate: man, muscular man, woman.
CFinalFrameBussiness::CFinalFrameBussiness(qelgame::CGameCore* core) : CFinalFrame(core, kFinalBussiness) {
    SetHeads(qelmath::Vec3(-32.0f, 0.0f, -285.0f), qelmath::Vec3(-32.0f, 0.0f, -285.0f), qelmath::Vec3(-15.0f, 0.0f, -294.0f));
}

void CFinalFrameBussiness::LoadForm() { LoadFiles(kFormFile, kFigureFile, kPlateFile); }

void CFinalFrameBussiness::Show() { ShowWithHint(&ReturnFromHint); }
