// SPDX-License-Identifier: GPL-3.0-or-later
// Text and vector helpers, owned-object lists, the frame clamp and the display-mode choice.
#include <gtest/gtest.h>

#include "GameApp.h"
#include "OwnedObjects.h"
#include "TextHelpers.h"
#include "Vector3.h"

namespace {

TEST(SplitString, Table) {
    struct Case { const wchar_t* text; const wchar_t* delims; std::vector<std::wstring> tokens; } cases[] = {
        {L"a b", L" ", {L"a", L"b"}},
        {L"  a,,b", L" ,", {L"a", L"b"}},          // runs count as one, leading ones are skipped
        {L"a ", L" ", {L"a", L""}},                // a trailing delimiter adds one empty token
        {L"a   ", L" ", {L"a", L""}},              // ... however many there are
        {L" ,, ", L" ,", {L""}},                   // delimiters only: one empty token
        {L"", L" ", {}},                           // empty text: nothing
        {L"abc", L" ", {L"abc"}},
        {L"x\ty z", L"\t ", {L"x", L"y", L"z"}},
        {L"abc", L"", {L"abc"}},                   // no delimiters at all
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> out{L"stale"};
        SplitString(c.text, c.delims, out);
        EXPECT_EQ(out, c.tokens) << "text '" << c.text << "'";
    }
}

TEST(CVector3, LengthAndNormalize) {
    CVector3 v(3.0f, 0.0f, 4.0f);
    EXPECT_FLOAT_EQ(CVector3::Length(v), 5.0f);
    CVector3::Normalize(v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
    EXPECT_FLOAT_EQ(v.Length(), 1.0f);

    qelmath::Vec3 zero;
    CVector3::Normalize(zero);   // no division by zero, no NaN
    EXPECT_EQ(zero, qelmath::Vec3(0, 0, 0));

    qelmath::Vec3 source(1.0f, -2.0f, 2.0f);
    CVector3 copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_FLOAT_EQ(CVector3::Length(copy), 3.0f);
}

struct Counted {
    explicit Counted(int* deaths) : m_deaths(deaths) {}
    virtual ~Counted() { ++*m_deaths; }
    int* m_deaths;
};
struct Derived : Counted {
    Derived(int* deaths, int* derivedDeaths) : Counted(deaths), m_derived(derivedDeaths) {}
    ~Derived() override { ++*m_derived; }
    int* m_derived;
};

TEST(OwnedObjects, DeleteNullsSetPointersAndKeepsEntries) {
    int deaths = 0, derivedDeaths = 0;
    Counted* a = new Counted(&deaths);
    Counted* b = nullptr;
    Counted* c = new Derived(&deaths, &derivedDeaths);
    std::vector<Counted**> list{&a, &b, &c};
    DeleteOwnedObjects(list);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(derivedDeaths, 1);   // through the virtual destructor
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(list.size(), 3u);
    DeleteOwnedObjects(list);      // a second pass deletes nothing twice
    EXPECT_EQ(deaths, 2);
}

TEST(OwnedObjects, ClearAlsoEmptiesTheList) {
    int deaths = 0;
    Counted* a = new Counted(&deaths);
    std::vector<Counted**> list{&a};
    ClearOwnedObjects(list);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a, nullptr);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), 0u);
}

TEST(FrameClamp, LongFramesCountAsTheLimit) {
    struct Case { float dt, expected; } cases[] = {
        {0.3f, 0.05f}, {0.02f, 0.02f}, {0.05f, 0.05f}, {0.0500001f, 0.05f}, {0.0f, 0.0f}, {10.0f, 0.05f},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampFrameTime(c.dt), c.expected) << c.dt;
}

using Modes = std::vector<qelcore::SDisplayModeI>;

TEST(FindBestMode, Table) {
    const Modes modes = {
        {1024, 768, {}},               // no rates: passed over
        {800, 600, {60, 75}},
        {1024, 768, {60, 70}},         // the first usable 1024 x 768
        {1024, 768, {85}},
        {1280, 1024, {0}},
    };
    struct Case { int w, h, rate; bool found; int index, rateAfter; } cases[] = {
        {1024, 768, 70, true, 2, 70},     // the rate is listed
        {1024, 768, 85, true, 2, 70},     // not listed: the list's last rate
        {800, 600, 85, true, 1, 75},
        {1280, 1024, 85, true, 4, 0},     // Xvfb's single mode reports rate 0
        {1600, 1200, 60, false, -1, 60},  // no such size
    };
    for (const auto& c : cases) {
        qelcore::SDevInitParams params;
        params.Width = c.w;
        params.Height = c.h;
        params.RefreshRate = c.rate;
        int index = -1;
        EXPECT_EQ(FindBestModeIn(modes, params, index), c.found) << c.w << "x" << c.h;
        EXPECT_EQ(index, c.index) << c.w << "x" << c.h;
        EXPECT_EQ(params.RefreshRate, c.rateAfter) << c.w << "x" << c.h;
    }
}

TEST(FindBestMode, OnlyEmptyRateListsFail) {
    Modes modes = {{1024, 768, {}}};
    qelcore::SDevInitParams params;
    int index = 9;
    EXPECT_FALSE(FindBestModeIn(modes, params, index));
    EXPECT_EQ(index, 9);
    EXPECT_EQ(params.RefreshRate, 85);
}

} // namespace
