// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One trophy in the trophies window: two backings, the trophy's icon, its
// title, description and progress label, and a progress bar. Made from one
// element of the trophy catalogue; every part may be missing.
#include <string>

class CBar;
class TiXmlElement;
namespace qelgame {
class CGameCore;
class CGUILabel;
class CStaticObject3D;
} // namespace qelgame

class CBootyCard {
public:
    static constexpr const wchar_t* kBackingFile = L"Vm_trof_win.QELM";
    static constexpr const wchar_t* kBarFile = L"Data\\Velmo\\XMLs\\BootyBar.xml";
    static constexpr float kWonAt = 99.8f;

    // labels: the root of the card layout (Booty.xml), or null for a card without labels.
    CBootyCard(qelgame::CGameCore* core, const TiXmlElement* entry, const TiXmlElement* labels);
    ~CBootyCard();
    CBootyCard(const CBootyCard&) = delete;
    CBootyCard& operator=(const CBootyCard&) = delete;

    void Load(int flags);
    void UnLoad(int flags);
    void ReInit();
    void Release();
    void SetPosition(float x, float y, float z);
    void SetAlpha(float a);
    float GetAlpha() const { return m_alpha; }
    // Advances the bar; the card counts as won once the bar stands at 99.8 or more.
    void Update(float dt);
    void Render();

    // The progress label's text for a progress in percent ("4 of 7").
    std::wstring ProgressText(float percent) const;
    void ShowProgress(float percent);

    qelgame::CStaticObject3D* Icon() const { return m_icon; }
    qelgame::CGUILabel* Title() const { return m_title; }
    qelgame::CGUILabel* Description() const { return m_text; }
    qelgame::CGUILabel* Progress() const { return m_progress; }
    CBar* Bar() const { return m_bar; }
    int HasProgressBar() const { return m_hasProgressBar; }
    float DigitSize() const { return m_digitSize; }

    int m_have = 0;

private:
    void ReadLabels(const TiXmlElement* labels);
    void ReadEntry(const TiXmlElement* entry);

    qelgame::CGameCore* m_core;
    qelgame::CStaticObject3D* m_iconBacking = nullptr;
    qelgame::CStaticObject3D* m_textBacking = nullptr;
    qelgame::CStaticObject3D* m_icon = nullptr;
    CBar* m_bar = nullptr;
    qelgame::CGUILabel* m_title = nullptr;
    qelgame::CGUILabel* m_text = nullptr;
    qelgame::CGUILabel* m_progress = nullptr;
    int m_hasProgressBar = 0;
    float m_digitSize = 0.0f;
    float m_alpha = 1.0f;
};

// The nearest integer with halves going up (3.5 -> 4).
int RoundHalfUp(float v);
