// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fade every letter of the social network shares: a curve from x 0 to
// x 1 at 4 per second; x is the window's alpha. Shown, a letter waits at the
// end until it is sent back, and is gone once the curve is idle again.
#include <memory>

class CCurveMan;
namespace qelgame { class CGUIForm; class CMouseCursor; }

class CLetterFade {
public:
    static constexpr float kSpeed = 4.0f;

    CLetterFade();
    ~CLetterFade();
    CLetterFade(const CLetterFade&) = delete;
    CLetterFade& operator=(const CLetterFade&) = delete;

    void Start();          // from alpha 0, forward
    void Back();           // backward from the end (asked while fading in: once it is in)
    void Update(float dt);
    void Reset();

    // The curve's x as it is (may pass 1 for a frame) and clamped to 0..1.
    float RawAlpha() const;
    float Alpha() const;
    bool AtEnd() const;
    bool Idle() const;
    // Asked to go (pending or already on its way out): a further OK changes nothing.
    bool Leaving() const;

private:
    std::unique_ptr<CCurveMan> m_curve;
    bool m_backPending = false;
};

// The common show: visible at alpha 0, fading in.
void ShowLetterWindow(qelgame::CGUIForm& form, CLetterFade& fade);
// Binds the letter's OK, once its layout loaded: OK sends it back (pressed while it
// fades in, once it is in); a further OK changes nothing.
void BindLetterOk(qelgame::CGUIForm& form, CLetterFade& fade);
// The common update of a shown letter: the form's own update (where OK is taken),
// the fade sets the form's alpha, and the letter hides once faded out. True on the
// frame it hides.
bool UpdateLetterWindow(qelgame::CGUIForm& form, CLetterFade& fade, float dt, qelgame::CMouseCursor* cursor);
