// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinalFrameSport.h"

#include "VelmoRegistry.h"

namespace {

void ReturnFromHint() {
    if (CFinalFrame* frame = g_FinalFrames[kFinalSport]) frame->ReturnToCareerTab();
}

} // namespace

// Where the head sits when the face has no plate: man, muscular man, woman.
CFinalFrameSport::CFinalFrameSport(qelgame::CGameCore* core) : CFinalFrame(core, kFinalSport) {
    SetHeads(qelmath::Vec3(-17.0f, 0.0f, -145.0f), qelmath::Vec3(-17.0f, 0.0f, -145.0f), qelmath::Vec3(8.0f, 0.0f, -150.0f));
    SetTipAt(qelmath::Vec3(-300.0f, 0.0f, -60.0f));   // over the stands, clear of the podium
}

void CFinalFrameSport::LoadForm() { LoadFiles(kFormFile, kFigureFile, kPlateFile); }

void CFinalFrameSport::Show() { ShowWithHint(&ReturnFromHint); }
