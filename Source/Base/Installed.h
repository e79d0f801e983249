// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hook a lower layer calls and a higher one implements. The interface derives
// from TInstalled<Interface, Absent>; the higher layer installs its object at
// start-up, and until it does (or in a test without one) the Absent object
// answers: the lower layer never checks for null.
//
//   class IDayScreens : public TInstalled<IDayScreens, CAbsentDayScreens> { ... };
//   class CAbsentDayScreens final : public IDayScreens { ... };   // same header
//
// Absent need only be complete where Current() is first used.
template <class Interface, class Absent>
class TInstalled {
public:
    // The object Current() gives from now on; null goes back to the absent one.
    static void Install(Interface* hook) { s_installed = hook; }

    static Interface& Current() {
        static Absent absent;
        if (s_installed) return *s_installed;
        return absent;
    }

    static bool IsInstalled(const Interface* hook) { return hook != nullptr && s_installed == hook; }

protected:
    TInstalled() = default;
    ~TInstalled() = default;

private:
    static inline Interface* s_installed = nullptr;
};
