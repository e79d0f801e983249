// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of a test's fake hook: installed for as long as the fake lives, and the
// one installed before it (if it was this one's) cleared when it goes. Base is
// the interface itself, or a real implementation a test installs as it is.
#include "Installed.h"

namespace rwtest {

template <class Interface, class Base = Interface>
class TInstalledFake : public Base {
public:
    TInstalledFake(const TInstalledFake&) = delete;
    TInstalledFake& operator=(const TInstalledFake&) = delete;

protected:
    TInstalledFake() { Interface::Install(this); }
    ~TInstalledFake() override {
        if (Interface::IsInstalled(this)) Interface::Install(nullptr);
    }
};

// The same for a real implementation that is final: it is held, not derived
// from, and installed for as long as this lives. A fixture that installs it in
// SetUp holds it in a std::optional (emplace in SetUp, reset in TearDown).
template <class Interface, class Real>
class TInstalledReal {
public:
    TInstalledReal() { Interface::Install(&m_real); }
    ~TInstalledReal() {
        if (Interface::IsInstalled(&m_real)) Interface::Install(nullptr);
    }
    TInstalledReal(const TInstalledReal&) = delete;
    TInstalledReal& operator=(const TInstalledReal&) = delete;

    Real& Get() { return m_real; }

private:
    Real m_real;
};

} // namespace rwtest
