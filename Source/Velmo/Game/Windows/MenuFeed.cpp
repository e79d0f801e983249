// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuFeed.h"

#include <cmath>

#include "qelgame/GUIForm.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"

void CMenuFeed::AttachLayout(const qelgame::CGUIForm& form)
{
    m_newMess = form.GetChild(L"YouHaveNewMess");
    m_frame = form.GetChild(L"FurnitureForMessList");
    m_title = form.GetChild(L"MessListTitle");
    m_label = form.GetChildAs<qelgame::CGUILabel>(L"MessLabel");
    m_slider = form.GetChildAs<qelgame::CGUISlider>(L"Slider");
}

// Must follow AttachLayout, since it hands the label and slider found there to the list. m_ready
// then gates the list's update, render and clear.
void CMenuFeed::Connect(qelgame::CGameCore* core)
{
    m_list.Init(core);
    m_list.SetScrollBar(m_slider);
    m_list.SetLabel(m_label);
    m_list.ConnectOffers();
    m_ready = 1;
}

void CMenuFeed::Release()
{
    // The list lets go of the label and slider before those pointers are dropped.
    if (m_ready) {
        m_list.Clear();
        m_list.SetScrollBar(nullptr);
        m_list.SetLabel(nullptr);
        m_ready = 0;
    }
    m_newMess = m_frame = m_title = nullptr;
    m_label = nullptr;
    m_slider = nullptr;
}

void CMenuFeed::Update(float dt)
{
    // The phase grows by 2 per second, so one blink of sin takes about 3.14 seconds.
    m_newMessTime += 2.0f * dt;
    if (m_newMess) m_newMess->SetAlpha(3.0f * std::sin(m_newMessTime));
    if (m_ready) m_list.Update();
}

void CMenuFeed::RenderNewsMark(bool newsUnseen)
{
    if (newsUnseen && m_newMess) m_newMess->Render();
}

void CMenuFeed::Render()
{
    // The frame is drawn first and the list next, then title and slider on top.
    if (m_frame) m_frame->Render();
    if (m_ready) m_list.Render();
    if (m_title) m_title->Render();
    if (m_slider) m_slider->Render();
}
