// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinalFrameFashion.h"

#include "VelmoRegistry.h"

namespace {

void ReturnFromHint() {
    if (CFinalFrame* frame = g_FinalFrames[kFinalFashion]) frame->ReturnToCareerTab();
}

} // namespace

// Where the head sits when the face has no plate: man, muscular man, woman.
CFinalFrameFashion::CFinalFrameFashion(qelgame::CGameCore* core) : CFinalFrame(core, kFinalFashion) {
    SetHeads(qelmath::Vec3(-10.0f, 0.0f, -176.0f), qelmath::Vec3(-10.0f, 0.0f, -178.0f), qelmath::Vec3(-3.0f, 0.0f, -172.0f));
}

void CFinalFrameFashion::LoadForm() { LoadFiles(kFormFile, kFigureFile, kPlateFile); }

void CFinalFrameFashion::Show() { ShowWithHint(&ReturnFromHint); }
