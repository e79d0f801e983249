// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's eighteen palms: eleven with a trunk, seven crowns alone.
#include "WelcomeScreen.h"

#include "Palm.h"

namespace {

struct SPalmNames {
    const wchar_t* crown;
    const wchar_t* trunk;   // null: a crown without a trunk
};

// The first eleven entries pair a crown with a trunk and the last seven pass null for the trunk.
// The array is sized by kPalmCount, so the count and these eighteen initialisers must change
// together.
const SPalmNames kPalms[CWelcomeScreen::kPalmCount] = {
    {L"List_11", L"stolb_11"}, {L"List_19", L"stolb_19"}, {L"List_08", L"stolb_08"}, {L"List_20", L"stolb_20"},
    {L"List_23", L"stolb_23"}, {L"List_13", L"stolb_13"}, {L"List_25", L"stolb_25"}, {L"List_28", L"stolb_28"},
    {L"List_09", L"stolb_09"}, {L"List_06", L"stolb_06"}, {L"List_21", L"stolb_21"}, {L"List_15", nullptr},
    {L"List_07", nullptr},     {L"List_18", nullptr},     {L"List_24", nullptr},     {L"List_16", nullptr},
    {L"List_29", nullptr},     {L"List_30", nullptr}};

} // namespace

void CWelcomeScreen::CreatePalms()
{
    // Releasing first lets CreatePalms run again without leaving the palms of an earlier call
    // allocated.
    ReleasePalms();
    for (int i = 0; i < kPalmCount; ++i)
        m_palms[static_cast<size_t>(i)] =
            new CPalm(m_core, kSceneFile, kPalms[i].crown, kPalms[i].trunk);
}

void CWelcomeScreen::ReleasePalms()
{
    // The pointers are taken by reference so each slot can be cleared after its palm is deleted.
    for (auto*& palm : m_palms) {
        delete palm;
        // A cleared slot makes a second release harmless, and the render and update loops skip it.
        palm = nullptr;
    }
}
