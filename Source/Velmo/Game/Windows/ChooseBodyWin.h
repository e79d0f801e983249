// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second window of character creation: two turntables of figures, heads
// and bodies, for the chosen gender. OK stores the look (body and head fields)
// and hands over to the body colour window; Back returns to the gender window.
// The figures are the character image catalogue's; each rides on an invisible
// stand that its turntable places; the front body is drawn with the front head
// on its neck.
#include <array>
#include <memory>
#include <vector>

#include "CurtainTarget.h"
#include "PersImageLook.h"
#include "Turntable.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CTriangleObject3D; }
class CColorObj;
class CCurveMan;

// One figure on a turntable: it follows its own stand, or (the hair, face and
// women's extra parts) the stand of the head it belongs to.
struct SFigureRecord {
    CColorObj* figure = nullptr;
    qelgame::CTriangleObject3D* stand = nullptr;        // owned by the record's owner
    qelgame::CTriangleObject3D* followed = nullptr;     // not owned
    const qelgame::CTriangleObject3D* Stand() const { return stand ? stand : followed; }
};

class CChooseBodyWin : public qelgame::CGUIForm, public TCurtainHooks<CChooseBodyWin> {
public:
    enum ETurntable { kFemaleHeads, kFemaleBodies, kMaleHeads, kMaleBodies, kTurntableCount };
    static constexpr int kGenders = 2;

    CChooseBodyWin(qelgame::CGameCore* core, void* owner);
    ~CChooseBodyWin() override;

    // Loads the layout (a failure is logged), builds the turntables and the
    // figure records from the catalogue; ends closed and hidden. Always 0.
    int LoadForm();
    // Drops the records (the catalogue keeps its figures) and the layout.
    void ReleaseWindow();
    // For owners of their own figure copies: deletes the figure (its parts
    // stay with whoever else holds them, the catalogue) and the stand; both become null.
    static void ReleaseFigure(SFigureRecord& record);

    // The curtain's open and close hooks; closing gives the main menu back.
    void Show();
    void Hide();

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    int IsClosed() const { return m_closed; }
    CTurntable& Turntable(ETurntable t) { return m_turntables[t]; }
    // Heads and bodies of a gender (0 female, 1 male), and everything it draws, in drawing order.
    const std::vector<SFigureRecord*>& Heads(int gender) const { return m_heads[gender]; }
    const std::vector<SFigureRecord*>& Bodies(int gender) const { return m_bodies[gender]; }
    const std::vector<std::unique_ptr<SFigureRecord>>& Drawn(int gender) const { return m_drawn[gender]; }
    // The male head turntable's lifted stand for these front indices (-1 none).
    static int LiftedMaleHead(int bodyFront, int headFront, int headCount);
    // The look of a choice: the character's colours (the colour window's defaults
    // while she has none), that body and head, no worn-item marks.
    static SPersImageLook ChoiceLook(int gender, int bodyId, int headId);
    // Draws the front body with the front head on its neck, dressed as she starts
    // to play, on the body's stand (the head rides the body as it glides in);
    // 1 when drawn, 0 when the stand has faded out or a choice is missing.
    int DrawFront(int gender) const;
    // The figure is the page's subject: drawn this much larger than the models' own size, it
    // fills the window from the stage up to the title.
    static constexpr float kCloseUp = 1.9f;
    // The labels that say which row of arrows turns the heads and which the bodies.
    const std::array<qelgame::CGUIBaseObject*, 4>& RowLabels() const { return m_rowLabels; }

private:
    void FindChildren();
    void BuildTurntables();
    void BuildGender(int gender);
    qelgame::CTriangleObject3D* NewStand();
    void SortDrawn(int gender);
    void BindButtons();
    // Turns the current gender's heads or bodies one step.
    void Step(bool heads, bool forward);
    void OnOk();
    void OnBack();
    void StoreLook(int gender);
    void UpdateTurntables(float dt);

    int m_closed = 1;
    qelgame::CGUIBaseObject* m_bHeadLeft = nullptr;
    qelgame::CGUIBaseObject* m_bHeadRight = nullptr;
    qelgame::CGUIBaseObject* m_bBodyLeft = nullptr;
    qelgame::CGUIBaseObject* m_bBodyRight = nullptr;
    qelgame::CGUIBaseObject* m_bOk = nullptr;
    qelgame::CGUIBaseObject* m_bBack = nullptr;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_mainWin = nullptr;
    qelgame::CGUIBaseObject* m_leftPan = nullptr;
    qelgame::CGUIBaseObject* m_rightPan = nullptr;
    std::array<qelgame::CGUIBaseObject*, 4> m_furniture{};
    qelgame::CGUIBaseObject* m_title = nullptr;
    std::array<qelgame::CGUIBaseObject*, 4> m_rowLabels{};   // LHeadLeft, LHeadRight, LBodyLeft, LBodyRight

    std::array<std::vector<SFigureRecord*>, kGenders> m_heads;
    std::array<std::vector<SFigureRecord*>, kGenders> m_bodies;
    std::array<std::vector<std::unique_ptr<SFigureRecord>>, kGenders> m_drawn;
    std::array<CTurntable, kTurntableCount> m_turntables;
    std::array<std::unique_ptr<CCurveMan>, kTurntableCount> m_curves;
    std::vector<float> m_sortKeys;   // the draw-order sort's work buffers
    std::vector<int> m_sortOrder;
};
