// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinalFrameMovie.h"

#include "VelmoRegistry.h"

namespace {

void ReturnFromHint() {
    if (CFinalFrame* frame = g_FinalFrames[kFinalMovie]) frame->ReturnToCareerTab();
}

} // namespace

// Where the head sits when the face has no plate: man, muscular man, woman.
CFinalFrameMovie::CFinalFrameMovie(qelgame::CGameCore* core) : CFinalFrame(core, kFinalMovie) {
    SetHeads(qelmath::Vec3(15.0f, 0.0f, -110.0f), qelmath::Vec3(15.0f, 0.0f, -110.0f), qelmath::Vec3(30.0f, 0.0f, -108.0f));
    SetTipAt(qelmath::Vec3(-300.0f, 0.0f, 78.0f));   // between the stars and the left lamp post
}

void CFinalFrameMovie::LoadForm() { LoadFiles(kFormFile, kFigureFile, kPlateFile); }

void CFinalFrameMovie::Show() { ShowWithHint(&ReturnFromHint); }
