// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A career's final screen: the branch's ending picture with the player's own
// figure standing in it (body type, skin colour, face). Showing it reports
// trophies 1 and 2, marks the career sub-task, plays "chapter_end" and shows
// the end-of-chapter hint; the hint's close or BClose returns to the social
// network's career tab through the screen curtain (retried each frame until
// the curtain takes it). Five subclasses differ in files and head positions.
#include <string>

#include "CurtainTarget.h"
#include "qelcore/Log.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CStaticObject3D; class CTriangleObject3D; }

class CFinalFrame : public qelgame::CGUIForm, public TCurtainHooks<CFinalFrame> {
public:
    static constexpr int kFaces = 20;
    enum EPart { kSkinMan, kSkinManMuscular, kSkinWoman, kMan, kManMuscular, kWoman, kPartCount };
    enum EHead { kHeadMan, kHeadManMuscular, kHeadWoman, kHeadCount };

    // The best branch's reached cards of the career tab (0..3); 0 without the tab.
    static int (*s_reachedCardsInBestBranch)();
    // Readies the social network on its career tab and answers it as the screen to open;
    // null without the network (the return then goes to the city map).
    static ICurtainTarget* (*s_careerTabTarget)();
    static ICurtainTarget* s_cityMapTarget;

    CFinalFrame(qelgame::CGameCore* core, int branch);
    ~CFinalFrame() override;

    virtual void LoadFigure(const std::wstring& file);
    virtual void LoadFaceTextures(const std::wstring& file);
    // The curtain's open hook: the subclass's steps, then ShowBase.
    virtual void Show() = 0;
    virtual void Hide();
    virtual void LoadForm() = 0;
    virtual void ReleaseFaceTextures();

    // Asks for the way back to the career tab; it runs once, when the screen curtain takes it.
    void ReturnToCareerTab();

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    int IsClosed() const { return m_closed; }
    int Branch() const { return m_branch; }
    enum EReturn { kReturnNone, kReturnPending, kReturnStarted };
    int ReturnState() const { return m_return; }
    const qelmath::Vec3& HeadPosition(int which) const { return m_head[which]; }
    qelgame::CStaticObject3D* Part(int which) const { return m_figure[which]; }
    qelgame::CTriangleObject3D* FacePlate(int gender, int faceId) const;
    qelgame::CGUIBaseObject* CloseButton() const { return m_close; }
    // The figure part drawn tinted for the current character; null without one.
    qelgame::CStaticObject3D* DrawnSkin() const;

protected:
    // Loads the form file (logged on failure as the class's source), then the figure and the plates.
    void LoadFiles(const wchar_t* form, const wchar_t* figure, const wchar_t* plates,
                   qelcore::SourcePlace where = qelcore::SourcePlace::current());
    void PrepareForm();
    // The steps every branch shares: open, "chapter_end", the career sub-task, the
    // end-of-chapter hint (after a tip already up, or the return at once without a hint menu), then ShowBase.
    void ShowWithHint(void (*onHintFinished)());
    // Trophies 1 and 2 and the head position of the character's face plate.
    void ShowBase();
    void SetHeads(const qelmath::Vec3& man, const qelmath::Vec3& muscular, const qelmath::Vec3& woman);
    // Where the end-of-chapter tip stands: low on the left unless the picture has something there.
    void SetTipAt(const qelmath::Vec3& at) { m_tipAt = at; }

private:
    bool TryReturn();
    // The end-of-chapter hint, whose close is the way back.
    void ShowEndHint();
    // Closes the end-of-chapter hint when it is still this screen's.
    void CloseHint();
    int FigureKind() const;   // 0 man, 1 muscular man, 2 woman, -1 none

    int m_closed = 1;
    int m_branch;
    qelgame::CGUIBaseObject* m_close = nullptr;
    qelgame::CStaticObject3D* m_figure[kPartCount] = {};
    qelmath::Vec3 m_head[kHeadCount];
    qelmath::Vec3 m_tipAt{-300.0f, 0.0f, -220.0f};
    qelgame::CTriangleObject3D* m_womanPlates[kFaces + 1] = {};   // by face id 1..20
    qelgame::CTriangleObject3D* m_manPlates[kFaces + 1] = {};
    int m_return = kReturnNone;
    void (*m_onHintFinished)() = nullptr;
    bool m_hintWaiting = false;   // another tip was up when the screen opened
};
