// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain framed hint: nine frame pieces around one text label, laid out from
// a centre point and a size. The core keeps one loaded.
#include "HintFrame.h"
#include "qelgame/GUILabel.h"

// The hint's own label type (an engine label).
class CHintLabel : public qelgame::CGUILabel {
public:
    using qelgame::CGUILabel::CGUILabel;
    ~CHintLabel() override = default;
};

class CHint {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Hint.xml";

    explicit CHint(qelgame::CGameCore* core) : m_core(core) {}
    virtual ~CHint();
    CHint(const CHint&) = delete;
    CHint& operator=(const CHint&) = delete;

    virtual void UpdateLayout();
    virtual void UpdateRect();
    virtual int Load();
    virtual int Reserved() { return 0; }
    virtual int Render();
    virtual void Unused() {}

    void SetCentre(float x, float z) { m_cx = x; m_cz = z; }
    void SetSize(float w, float h) { m_reqW = w; m_reqH = h; }

    CHintFrame m_frame;
    int m_visible = 0;
    float m_cx = 0.0f, m_cz = 0.0f;
    float m_left = 0.0f, m_top = 0.0f, m_right = 0.0f, m_bottom = 0.0f;
    float m_width = 0.0f, m_height = 0.0f;
    float m_maxWidth = 0.0f;
    float m_reqW = 0.0f, m_reqH = 0.0f;
    CHintLabel* m_label = nullptr;

private:
    qelgame::CGameCore* m_core;
};
