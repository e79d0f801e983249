// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's start-up as far as a benchmark of its screens needs it: a
// headless core in the built game folder with the models, the interface, the
// render settings, the default font and the texts, and the module's shared
// services (texts sections, requirement names, message boxes, floating digits).
#include <filesystem>
#include <memory>

#include "MessageBox.h"
#include "SoaringDigits.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

inline std::unique_ptr<qelgame::CGameCore> MakeHeadlessGameCore()
{
    std::filesystem::current_path(RW_GAME_DIR);
    auto core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
    qelcore::CRenderSystem* render = core->GetRender();
    qelcore::SDevInitParams params;
    render->Init(nullptr, params);
    qelgame::CalculateInterfaceKoef(core.get());
    const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
    core->GetFileSystem()->InsertPath(L"Data/Models", all);
    core->GetFileSystem()->InsertPath(L"Data/Interface", all);
    render->SetFileSystem(core->GetFileSystem());
    render->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1);
    render->AddResourceFont(L"Data/Fonts/DejaVuSans.ttf", L"Data/Fonts/DejaVuSans.metrik.xml");
    qelxml::CXmlDocument font;
    font.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>");
    qelgame::LoadDefaultInitFont(font.Root());
    core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml");
    g_pGameCore = core.get();
    CVelmo::InitTextSections();
    CVelmo::InitRequirementNames();
    CMessageBox::SetCore(core.get());
    g_soaringDigits.SetCore(core.get());
    return core;
}
