// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stands in a curtain slot for a screen the start did not make: the curtain's
// first opening makes the screen under cover, inside a file-system load (each
// file resolved and read once, the pictures only noted for the curtain's Load
// that follows), and every call goes on to the screen from then on. The maker
// keeps the screen (it sets its registry pointer); this object never owns it.
#include "CurtainTarget.h"

namespace qelfile { class CFileSystem; }

class CDeferredScreen : public ICurtainTarget {
public:
    using MakeFn = ICurtainTarget* (*)(int arg);

    // files may be null (no load scope); arg is handed to make.
    void Defer(MakeFn make, int arg, qelfile::CFileSystem* files);
    // Back to nothing deferred (the maker's screen is let go by its owner).
    void Reset();
    bool Deferred() const { return m_make != nullptr; }
    // The screen when made, else null.
    ICurtainTarget* Made() const { return m_screen; }
    // The screen, made now if it was not; null with nothing deferred.
    ICurtainTarget* Make();
    // What a caller hands the curtain: the screen once made, else this stand-in; null with neither.
    ICurtainTarget* Target();

    int GetCurtainClosed() const override { return m_screen ? m_screen->GetCurtainClosed() : 1; }
    void CurtainShow() override;
    void CurtainHide() override;
    int CurtainLoad(int flags) override;
    int CurtainUnLoad(int flags) override;
    void CurtainShowFinal() override;
    void CurtainHideFinal() override;
    void CurtainShowWithMenuMusic() override;
    void CurtainHideWithGameMusic() override;
    void CurtainCreateInterface() override;
    void CurtainVisit() override;
    void CurtainLeave() override;

private:
    MakeFn m_make = nullptr;
    int m_arg = 0;
    qelfile::CFileSystem* m_files = nullptr;
    ICurtainTarget* m_screen = nullptr;
};
