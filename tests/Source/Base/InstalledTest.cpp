// SPDX-License-Identifier: GPL-3.0-or-later
// A hook answers with its absent object until something is installed and
// again once null is; a test's fake is installed while it lives and, going,
// takes back only its own install; so does a final real one held installed.
#include <gtest/gtest.h>

#include <optional>

#include "Installed.h"
#include "InstalledFake.h"

namespace {

// A forward declaration, so that IProbe can name CAbsentProbe as TInstalled's second argument
// before CAbsentProbe is complete.
class CAbsentProbe;

// The probe hook under test: Install, Current and IsInstalled come from TInstalled, and
// CAbsentProbe is the object Current falls back to.
class IProbe : public TInstalled<IProbe, CAbsentProbe> {
public:
    virtual ~IProbe() = default;
    virtual int Answer() const = 0;
};

// It answers -1, which no probe installed here gives, so a -1 from Current shows that the fallback
// is in use.
class CAbsentProbe final : public IProbe {
public:
    int Answer() const override { return -1; }
};

// The default of 7 matters: the test of a real base builds a CProbe with no arguments through
// TInstalledFake and expects 7.
class CProbe : public IProbe {
public:
    explicit CProbe(int answer = 7) : m_answer(answer) {}
    int Answer() const override { return m_answer; }

private:
    int m_answer;
};

// As the tests below show, constructing a CFakeProbe installs it, and destroying it uninstalls it
// only if it is still the current one.
class CFakeProbe final : public rwtest::TInstalledFake<IProbe> {
public:
    explicit CFakeProbe(int answer) : m_answer(answer) {}
    int Answer() const override { return m_answer; }

private:
    int m_answer;
};

// The hook is process-wide state, so both SetUp and TearDown install null; without this, one
// test's install would be seen by the next test.
class Installed : public ::testing::Test {
protected:
    void SetUp() override { IProbe::Install(nullptr); }
    void TearDown() override { IProbe::Install(nullptr); }
};

} // namespace

TEST_F(Installed, TheAbsentObjectAnswersUntilAnInstallAndAgainAfterNull) {
    const IProbe& absent = IProbe::Current();
    EXPECT_EQ(absent.Answer(), -1);
    EXPECT_FALSE(IProbe::IsInstalled(nullptr));
    // Current returns the absent object, yet IsInstalled is false for it, so IsInstalled tells a
    // real install apart from the fallback.
    EXPECT_FALSE(IProbe::IsInstalled(&absent)) << "the absent object is never the installed one";

    CProbe probe(7);
    IProbe::Install(&probe);
    EXPECT_EQ(&IProbe::Current(), &probe);
    EXPECT_EQ(IProbe::Current().Answer(), 7);
    EXPECT_TRUE(IProbe::IsInstalled(&probe));
    EXPECT_FALSE(IProbe::IsInstalled(nullptr));

    CProbe other(9);
    EXPECT_FALSE(IProbe::IsInstalled(&other));
    IProbe::Install(&other);
    EXPECT_EQ(IProbe::Current().Answer(), 9) << "the later install replaces the earlier";
    EXPECT_FALSE(IProbe::IsInstalled(&probe));

    IProbe::Install(nullptr);
    // The test compares addresses, not answers, so it shows Current returns the same absent object
    // each time.
    EXPECT_EQ(&IProbe::Current(), &absent) << "the same absent object comes back";
    EXPECT_EQ(IProbe::Current().Answer(), -1);
    EXPECT_FALSE(IProbe::IsInstalled(&other));
}

TEST_F(Installed, AFakeAnswersWhileItLivesAndTakesBackOnlyItsOwnInstall) {
    {
        CFakeProbe fake(3);
        EXPECT_TRUE(IProbe::IsInstalled(&fake));
        EXPECT_EQ(IProbe::Current().Answer(), 3);
    }
    EXPECT_EQ(IProbe::Current().Answer(), -1) << "a fake that goes leaves the absent object";

    // The first fake goes while a second sits over it: the second stays.
    std::optional<CFakeProbe> first(std::in_place, 1);
    {
        CFakeProbe second(2);
        // This destroys the earlier fake while the second one is current. The first fake takes
        // back only its own install, so the second stays.
        first.reset();
        EXPECT_TRUE(IProbe::IsInstalled(&second));
        EXPECT_EQ(IProbe::Current().Answer(), 2);
    }
    EXPECT_EQ(IProbe::Current().Answer(), -1);

    // A real object installed by hand over a fake outlives the fake's going.
    CProbe real(5);
    {
        CFakeProbe fake(4);
        // This installs the real probe by hand over the live fake. At the end of the scope, the
        // fake is no longer current, so it leaves real in place.
        IProbe::Install(&real);
    }
    EXPECT_TRUE(IProbe::IsInstalled(&real));
    EXPECT_EQ(IProbe::Current().Answer(), 5);
}

TEST_F(Installed, ARealImplementationCanStandAsTheFakesBase) {
    // TInstalledFake uses its second argument as the base, so CScope is a CProbe with the default
    // answer 7, installed for its lifetime.
    struct CScope final : rwtest::TInstalledFake<IProbe, CProbe> {};
    {
        CScope installed;
        EXPECT_TRUE(IProbe::IsInstalled(&installed));
        EXPECT_EQ(IProbe::Current().Answer(), 7) << "the real object answers as it is";
    }
    EXPECT_EQ(IProbe::Current().Answer(), -1);
}

TEST_F(Installed, AFinalRealImplementationIsHeldInstalledAndTakenBackOnlyIfStillItsOwn) {
    class CFinalProbe final : public IProbe {
    public:
        int Answer() const override { return 11; }
    };
    {
        // Get returns the held CFinalProbe. That object, not the holder, is the one IsInstalled
        // reports.
        rwtest::TInstalledReal<IProbe, CFinalProbe> held;
        EXPECT_TRUE(IProbe::IsInstalled(&held.Get()));
        EXPECT_EQ(IProbe::Current().Answer(), 11);
    }
    EXPECT_EQ(IProbe::Current().Answer(), -1) << "going, it leaves the absent object";

    // Another install over it outlives its going.
    CProbe real(5);
    // The optional lets the holder be destroyed and rebuilt at chosen points within one scope.
    std::optional<rwtest::TInstalledReal<IProbe, CFinalProbe>> held;
    held.emplace();
    IProbe::Install(&real);
    // Real was installed over the holder, so destroying the holder leaves real current.
    held.reset();
    EXPECT_TRUE(IProbe::IsInstalled(&real));
    held.emplace();
    EXPECT_EQ(IProbe::Current().Answer(), 11) << "emplaced again, it installs again";
    held.reset();
    EXPECT_EQ(IProbe::Current().Answer(), -1);
}
