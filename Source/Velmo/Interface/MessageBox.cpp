// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "Blind.h"
#include "MessageBoxQueue.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"

namespace {
// The core all boxes share. SetCore keeps only the first core until ClearCore.
qelgame::CGameCore* gCore = nullptr;
}

CMessageBox::CMessageBox(qelgame::CGameCore* core) : qelgame::CGUIForm(core)
{
    // A new box stays hidden until Queue shows it after a successful load.
    SetVisible(0);
}

CMessageBox::~CMessageBox() = default;

void CMessageBox::SetCore(qelgame::CGameCore* core)
{
    if (!gCore) gCore = core;
}

qelgame::CGameCore* CMessageBox::GetCore() { return gCore; }

void CMessageBox::ClearCore() { gCore = nullptr; }

void CMessageBox::ReleaseForm()
{
    // The part pointers refer into the released layout, so they are nulled before any reload fills
    // them again.
    Release(0);
    m_title = nullptr;
    m_message = nullptr;
    m_ok = nullptr;
    m_cancel = nullptr;
    m_back = nullptr;
}

int CMessageBox::LoadFromXml()
{
    ReleaseForm();
    int result = -1;
    if (Load(std::wstring(kLayoutFile), 3) != 0) {
        qelcore::InitError(L"%s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_title = GetChildAs<qelgame::CGUILabel>(L"Title");
        m_message = GetChildAs<qelgame::CGUILabel>(L"Message");
        m_ok = GetChildAs<qelgame::CGUIButton>(L"BOk");
        // BCancel is looked up only in mode 0. In OK-only mode m_cancel stays null, even if the
        // layout holds such a button.
        if (m_mode == 0) m_cancel = GetChildAs<qelgame::CGUIButton>(L"BCancel");
        m_back = GetChild(L"Back");
        // A single button stands where two would share the row.
        if (m_mode != 0 && m_ok) m_ok->AddPositionX3D(85.0f);
        if (m_ok) {
            result = 0;
        } else {
            qelcore::InitError(L"%s has no BOk: the box could never close", kLayoutFile);
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
        }
    }
    // Fade and closing are reset and the blind shown whether or not the load succeeded.
    m_fade = 0.0f;
    m_closing = 0;
    if (g_overlayBlind) g_overlayBlind->SetVisible(1);
    return result;
}

// Quadratic curve with 150 as its middle control: fade 0 gives 700, fade 0.5 gives 175 + 75 + 96 =
// 346, and fade 1 gives 384. The box therefore dips below its rest height and settles back.
float CMessageBox::SlideZ(float f)
{
    return (1.0f - f) * (1.0f - f) * 700.0f + 2.0f * f * (1.0f - f) * 150.0f + f * f * 384.0f;
}

int CMessageBox::RenderBox(int whole)
{
    // whole = 1 draws the entire form. Otherwise only the known parts are drawn, and nothing at
    // all while fully faded.
    if (whole == 1) {
        qelgame::CGUIForm::Render();
        return 0;
    }
    if (m_fade <= 0.0f) return 0;
    if (m_back) m_back->Render();
    if (m_title) m_title->Render();
    if (m_message) m_message->Render();
    if (m_ok) m_ok->Render();
    if (m_mode == 0 && m_cancel) m_cancel->Render();
    return 0;
}

int CMessageBox::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!m_closing) {
        // Fades in at 2 per second, half a second from 0 to 1. It starts the blind if the blind is
        // hidden and slides Z along SlideZ until the fade reaches 1.
        if (m_fade != 1.0f) {
            if (g_overlayBlind && !g_overlayBlind->GetVisible()) g_overlayBlind->Start(0.5f, 2.0f, -1.0f, nullptr);
            m_fade += 2.0f * dt;
            if (m_fade > 1.0f) m_fade = 1.0f;
            SetAlpha(m_fade);
            SetPositionZ3D(SlideZ(m_fade));
        }
    } else {
        // Once faded out, the box erases itself from the queue head, hides the blind and deletes
        // itself. The 1 it returns tells the caller not to touch it again.
        if (m_fade <= 0.0f) {
            auto& queue = MessageBoxQueue();
            if (!queue.empty() && queue.front() == this) queue.erase(queue.begin());
            if (g_overlayBlind) g_overlayBlind->SetVisible(0);
            delete this;
            return 1;
        }
        if (g_overlayBlind && !g_overlayBlind->m_opening) g_overlayBlind->StartOpening(2.0f);
        // Fades out at 4 per second, twice as fast as it fades in.
        m_fade -= 4.0f * dt;
        if (m_fade < 0.0f) m_fade = 0.0f;
        SetAlpha(m_fade);
    }
    qelgame::CGUIForm::Update(dt, cursor);   // the controls and their events
    return 0;
}
