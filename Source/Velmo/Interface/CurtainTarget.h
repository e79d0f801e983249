// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fade curtain needs of a screen it switches. Each slot of the curtain
// calls a fixed set of these; screens implement the ones their slot uses.
class ICurtainTarget {
public:
    virtual ~ICurtainTarget() = default;

    // 1 while the screen is closed, 0 while open; any other value leaves it alone.
    virtual int GetCurtainClosed() const = 0;
    virtual void CurtainShow() = 0;
    virtual void CurtainHide() = 0;
    // The engine Load/UnLoad of the screen's resources (the curtain passes 2).
    virtual int CurtainLoad(int flags) = 0;
    virtual int CurtainUnLoad(int flags) = 0;

    // Slot 12 (career final screens): their own show and hide.
    virtual void CurtainShowFinal() { CurtainShow(); }
    virtual void CurtainHideFinal() { CurtainHide(); }
    // Slot 13: shown with the menu music, hidden back to the game music.
    virtual void CurtainShowWithMenuMusic() { CurtainShow(); }
    virtual void CurtainHideWithGameMusic() { CurtainHide(); }
    // Slots 0 and 1 (places): building the interface, the visit and the leave.
    virtual void CurtainCreateInterface() {}
    virtual void CurtainVisit() { CurtainShow(); }
    virtual void CurtainLeave() { CurtainHide(); }
};

// The curtain's calls made on a screen's own IsClosed, Show, Hide, Load and
// UnLoad (Self derives from this: class CMyForm : public CGUIForm, public
// TCurtainHooks<CMyForm>).
template <class Self> class TCurtainHooks : public ICurtainTarget {
public:
    int GetCurtainClosed() const override { return static_cast<const Self*>(this)->IsClosed(); }
    void CurtainShow() override { static_cast<Self*>(this)->Show(); }
    void CurtainHide() override { static_cast<Self*>(this)->Hide(); }
    int CurtainLoad(int flags) override { return static_cast<Self*>(this)->Load(flags); }
    int CurtainUnLoad(int flags) override { return static_cast<Self*>(this)->UnLoad(flags); }
};
