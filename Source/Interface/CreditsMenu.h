// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credits: pages of titles, texts and logos, turned with two buttons.
#include <vector>
#include "CreditsLayout.h"
#include "MenuTransition.h"
#include "qelcore/Font.h"
#include "qelgame/GUIForm.h"

// Update runs only the transition while one is running; at rest the form's own update turns pages
// through the bound buttons, and Escape calls CreditsBCOk.
class CCreditsMenu : public qelgame::CGUIForm {
public:
    explicit CCreditsMenu(qelgame::CGameCore* core);
    ~CCreditsMenu() override;

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    void Release(int flags = 0) override;
    void ReInit() override;
    int LoadProperty(TiXmlElement* element, int a = 0, int b = 0) override;

    // Grows the form from scale 0.2 to 1 while opening and shrinks it back to 0.2 while closing.
    virtual int UpdateTransition(float dt);
    virtual void LayoutPages();
    virtual void SwitchPage(int from, int to);
    virtual void NextPage();
    virtual void PrevPage();
    virtual int Show(int arg = 0);
    virtual int Hide();

    // 0 at rest, positive while opening, negative while closing.
    int GetTransitionState() const { return m_transition.State(); }
    int GetCurrentPage() const { return m_currentPage; }
    const std::vector<CreditsPage>& GetPages() const { return m_pages; }
    const qelcore::CFont& GetTitleFont() const { return m_titleFont; }

private:
    void ReadPages(TiXmlElement* pages);
    void BindPageButtons();
    qelcore::CFont m_titleFont;
    qelcore::CFont m_textFont;
    CMenuTransition m_transition;
    std::vector<CreditsPage> m_pages;
    // Index into m_pages; Render draws no page lines when it lies outside the vector.
    int m_currentPage = 0;
    float m_dyText = 15.0f;
    float m_dyEmptyLine = 20.0f;
    // BindPageButtons binds BPlus to NextPage and BMinus to PrevPage only when these are non-null.
    qelgame::CGUIBaseObject* m_plus = nullptr;
    qelgame::CGUIBaseObject* m_minus = nullptr;
};

void CreditsBCOk();
