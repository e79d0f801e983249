// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuPalms.h"

#include "Palm.h"

namespace {

struct SMenuPalmNames {
    const wchar_t* crown;
    const wchar_t* trunk;   // null: a crown without a trunk
};

// The entries' order is the order in which palms are made, updated and drawn.
const SMenuPalmNames kMenuPalms[CMenuPalms::kCount] = {
    {L"List_11", L"stolb_11"}, {L"List_19", L"stolb_19"}, {L"List_08", L"stolb_08"}, {L"List_20", L"stolb_20"},
    {L"List_23", L"stolb_23"}, {L"List_13", L"stolb_13"}, {L"List_25", L"stolb_25"}, {L"List_28", L"stolb_28"},
    {L"List_09", L"stolb_09"}, {L"List_06", L"stolb_06"}, {L"List_21", L"stolb_21"}, {L"List_15", nullptr},
    {L"List_07", nullptr},     {L"List_18", nullptr},     {L"List_24", nullptr},     {L"List_16", nullptr},
    {L"List_29", nullptr},     {L"List_30", nullptr}};

} // namespace

CMenuPalms::~CMenuPalms() { Release(); }

void CMenuPalms::Create(qelgame::CGameCore* core, const wchar_t* sceneFile)
{
    // Creating twice frees the earlier palms first.
    Release();
    for (int i = 0; i < kCount; ++i)
        m_palms[static_cast<size_t>(i)] = new CPalm(core, sceneFile, kMenuPalms[i].crown, kMenuPalms[i].trunk);
}

void CMenuPalms::Release()
{
    // Each slot is nulled after delete, so a second Release, or the destructor after Release,
    // deletes nothing twice.
    for (auto*& palm : m_palms) {
        delete palm;
        palm = nullptr;
    }
}

// Slots stay null until Create, so Load, UnLoad, Update and Render before it do nothing.
void CMenuPalms::Load(int flags)
{
    for (auto* palm : m_palms)
        if (palm) palm->Load(flags);
}

void CMenuPalms::UnLoad(int flags)
{
    for (auto* palm : m_palms)
        if (palm) palm->UnLoad(flags);
}

void CMenuPalms::Update(float dt)
{
    for (auto* palm : m_palms)
        if (palm) palm->Update(dt, nullptr);
}

void CMenuPalms::Render()
{
    for (auto* palm : m_palms)
        if (palm) palm->Render();
}
