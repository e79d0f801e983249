// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small card that shows one goods item in the clothes store: a panel, the
// item's icon, the name and price labels and two click areas. The card does
// not scroll itself: its owner hands the card trigger to a card scroller and
// lays the card out from wherever the scroller put that trigger.
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUILabel;
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame
class ICardSubject;

class CUniCard : public qelgame::CGUIForm {
public:
    explicit CUniCard(qelgame::CGameCore* core);
    ~CUniCard() override;

    // Builds the card for the offer set before: the form's labels, the panel,
    // both triggers and the icon. A part that fails to load is left out.
    // Returns 0, or < 0 when the form file failed (the card is still built).
    int LoadFromXml();
    // Lays every part out from the card trigger's place and X scale.
    int UpdateLayout();
    void SetPartsPosition(float x, float y, float z);
    void SetPartsScale(float s);
    // Panel (twice, the second time as an overlay, when highlighted), icon, and the
    // labels unless `texts` is 0 (an owner hides them where other cards cover them).
    int RenderParts(int highlight, int texts = 1);
    // Interface rectangles: the panel, and the drawn name and price together; false without them.
    bool GetPanelRect(float& left, float& bottom, float& right, float& top) const;
    bool GetTextsRect(float& left, float& bottom, float& right, float& top) const;
    void ReleaseParts();

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;

    void SetSubject(ICardSubject* subject) { m_subject = subject; }
    ICardSubject* GetSubject() const { return m_subject; }
    qelgame::CStaticObject3D* GetPanel() const { return m_panel; }
    qelgame::CStaticObject3D* GetIcon() const { return m_icon; }
    qelgame::CTriangleObject3D* GetCardTrigger() const { return m_cardTrigger; }
    qelgame::CTriangleObject3D* GetIconTrigger() const { return m_iconTrigger; }
    qelgame::CGUILabel* GetNameLabel() const { return m_nameLabel; }
    qelgame::CGUILabel* GetCostLabel() const { return m_costLabel; }

private:
    qelgame::CStaticObject3D* LoadStatic(const std::wstring& file, const std::wstring& name);
    qelgame::CTriangleObject3D* LoadTrigger(const std::wstring& name);
    void FillTexts();

    qelgame::CStaticObject3D* m_panel = nullptr;
    qelgame::CStaticObject3D* m_icon = nullptr;
    qelgame::CTriangleObject3D* m_cardTrigger = nullptr;
    qelgame::CTriangleObject3D* m_iconTrigger = nullptr;
    qelgame::CGUILabel* m_nameLabel = nullptr;   // owned by the form
    qelgame::CGUILabel* m_costLabel = nullptr;   // owned by the form
    ICardSubject* m_subject = nullptr;           // the offer shown; not owned
};
