// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredScreen.h"

#include "qelfile/FileSystem.h"

void CDeferredScreen::Defer(MakeFn make, int arg, qelfile::CFileSystem* files)
{
    // Deferring again replaces the maker and forgets any screen already made, without deleting it.
    m_make = make;
    m_arg = arg;
    m_files = files;
    m_screen = nullptr;
}

void CDeferredScreen::Reset()
{
    Defer(nullptr, 0, nullptr);
}

ICurtainTarget* CDeferredScreen::Make()
{
    // The screen is made at most once. With nothing deferred this returns null.
    if (m_screen || !m_make) return m_screen;
    // The load scope covers only the making of the screen, with m_files as its file system.
    qelfile::CFileSystem::CLoadScope scope(m_files);
    m_screen = m_make(m_arg);
    return m_screen;
}

ICurtainTarget* CDeferredScreen::Target()
{
    if (m_screen) return m_screen;
    // While the screen is unmade, the curtain is given this object, so its first opening call
    // reaches Make.
    return m_make ? this : nullptr;
}

// The opening calls make the screen; the closing ones have nothing to close before it exists.
void CDeferredScreen::CurtainShow()
{
    if (ICurtainTarget* s = Make()) s->CurtainShow();
}

void CDeferredScreen::CurtainHide()
{
    if (m_screen) m_screen->CurtainHide();
}

int CDeferredScreen::CurtainLoad(int flags)
{
    ICurtainTarget* s = Make();
    // When nothing can be made, the result is 0.
    return s ? s->CurtainLoad(flags) : 0;
}

int CDeferredScreen::CurtainUnLoad(int flags)
{
    // Unloading before the screen exists does nothing and returns 0.
    return m_screen ? m_screen->CurtainUnLoad(flags) : 0;
}

void CDeferredScreen::CurtainShowFinal()
{
    if (ICurtainTarget* s = Make()) s->CurtainShowFinal();
}

void CDeferredScreen::CurtainHideFinal()
{
    if (m_screen) m_screen->CurtainHideFinal();
}

void CDeferredScreen::CurtainShowWithMenuMusic()
{
    if (ICurtainTarget* s = Make()) s->CurtainShowWithMenuMusic();
}

void CDeferredScreen::CurtainHideWithGameMusic()
{
    if (m_screen) m_screen->CurtainHideWithGameMusic();
}

void CDeferredScreen::CurtainCreateInterface()
{
    if (ICurtainTarget* s = Make()) s->CurtainCreateInterface();
}

void CDeferredScreen::CurtainVisit()
{
    if (ICurtainTarget* s = Make()) s->CurtainVisit();
}

void CDeferredScreen::CurtainLeave()
{
    if (m_screen) m_screen->CurtainLeave();
}
