// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hint.h"

#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"

CHint::~CHint()
{
    delete m_label;
}

int CHint::Load()
{
    // The frame loads even when the layout file fails.
    m_frame.Load(m_core);
    delete m_label;
    m_label = nullptr;
    // The label is rebuilt and the requested size cleared on every Load, so a reload starts from
    // nothing.
    m_reqW = m_reqH = 0.0f;
    qelxml::CXmlDocument doc;
    TiXmlElement* root = doc.Load(kLayoutFile) ? doc.Root() : nullptr;
    if (!root || qelxml::ElementName(root) != L"Hint") {
        qelcore::InitError(L"%s don't loaded.", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        // A missing file, or a root not named Hint, makes Load return -1 and leaves the hint with
        // no label.
        return -1;
    }
    m_maxWidth = qelxml::AttrFloat(root, L"MaxWidth", 0.0f);
    if (TiXmlElement* labelElement = qelxml::FirstChildElementExact(root, L"Label")) {
        m_label = new CHintLabel(m_core);
        // If the label fails to load, it is dropped, and Load still returns 0.
        if (m_label->Load(labelElement, 3) != 0) {
            delete m_label;
            m_label = nullptr;
        } else {
            m_label->SetWrap(true);
            m_label->SetWrapWidth(m_maxWidth);
        }
    }
    return 0;
}

void CHint::UpdateRect()
{
    m_width = m_reqW;
    m_height = m_reqH;
    m_left = m_cx - m_width / 2;
    // z grows upward: centre (100, 50) with size 200 × 40 gives left 0, right 200, top 70, bottom
    // 30.
    m_top = m_cz + m_height / 2;
    m_right = m_cx + m_width / 2;
    m_bottom = m_cz - m_height / 2;
}

void CHint::UpdateLayout()
{
    // The pieces stand on the rectangle's corners and edge midpoints.
    m_frame.Place(m_cx, m_cz, m_right - m_left, m_top - m_bottom, 0.0f);
    // The label is placed at y 201, while Place puts the frame pieces at y 200.
    if (m_label) m_label->SetPosition3D(m_cx, 201.0f, m_cz);
}

int CHint::Render()
{
    if (!m_visible) return 0;
    // The frame is drawn before the label.
    m_frame.RenderPieces();
    if (m_label) m_label->Render();
    return 0;
}
