// SPDX-License-Identifier: GPL-3.0-or-later
// The demo form driven by scripted mouse and keys: children by name, the
// event word, script commands and bound click handlers, disabled controls,
// text entry, the slider.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "qelcore/InputScript.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUIEditBox.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/ScriptFunctions.h"
#include "qelgame/StaticObject3D.h"

namespace objtest {

using qelgame::CGUIForm;
using qelgame::GUI_EVENT_CLICK;
using qelgame::GUI_EVENT_HELD;
using qelgame::GUI_EVENT_OVER;
using qelgame::GUI_EVENT_PRESSED;

// Registers the two scripted commands as run counters, loads DemoForm.xml and fetches the four
// controls by name and type; registerOk is read here, so a subclass must set it in its
// constructor, which runs before SetUp.
class DemoForm : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        if (registerOk) core->GetScript()->AddCommand(L"DemoOk", [this] { ++okRuns; });
        core->GetScript()->AddCommand(L"DemoCancel", [this] { ++cancelRuns; });
        form = std::make_unique<CGUIForm>(core.get());
        // A return of 0 is what this test treats as a successful load; with a control missing, the
        // assertion below stops the test before any pointer is used.
        ASSERT_EQ(form->Load(L"DemoForm.xml", 3), 0);
        ok = form->GetChildAs<qelgame::CGUIButton>(L"BOk");
        cancel = form->GetChildAs<qelgame::CGUIButton>(L"BCancel");
        edit = form->GetChildAs<qelgame::CGUIEditBox>(L"EditBox");
        slider = form->GetChildAs<qelgame::CGUISlider>(L"Slider");
        ASSERT_TRUE(ok && cancel && edit && slider);
    }
    // A frame: the input and cursor, then the form.
    void Frame() {
        // The input frame advances before the form's Update, so the form sees the button and
        // cursor state set since the last frame.
        NextFrame();
        form->Update(0.02f, cursor.get());
    }
    // Press and release at a pixel, a frame each.
    void Click(float px, float py) {
        MoveTo(px, py);
        Button(true);
        Frame();
        Button(false);
        Frame();
    }

    std::unique_ptr<CGUIForm> form;
    qelgame::CGUIButton* ok = nullptr;
    qelgame::CGUIButton* cancel = nullptr;
    qelgame::CGUIEditBox* edit = nullptr;
    qelgame::CGUISlider* slider = nullptr;
    int okRuns = 0, cancelRuns = 0;
    bool registerOk = true;
};

// The same form with the OK button's command left unregistered.
class DemoFormWithoutOkCommand : public DemoForm {
protected:
    // The constructor runs before SetUp, so the OK command is never registered for this fixture.
    DemoFormWithoutOkCommand() { registerOk = false; }
};

TEST_F(DemoForm, ChildrenAreFoundByExactName) {
    for (const wchar_t* name : {L"Back", L"Title", L"LName", L"EditBox", L"Slider", L"BOk", L"BCancel"})
        EXPECT_NE(form->GetChild(name), nullptr) << name;
    // Lookup is case-sensitive: "bok" does not find "BOk".
    EXPECT_EQ(form->GetChild(L"bok"), nullptr);
    EXPECT_EQ(form->GetChild(L"Missing"), nullptr);
    EXPECT_EQ(form->GetChildAs<qelgame::CGUILabel>(L"Title")->GetText(), L"Demo form");
    // The model's authored place is the control's place.
    EXPECT_EQ(ok->GetPosition3D(), qelmath::Vec3(-130, 200, -160));
}

TEST_F(DemoForm, PressHoldsAndReleaseOnTheButtonClicksOnce) {
    // Pixel (382, 544) is the OK button's place (-130, 200, -160) through x + 512 and 384 - z.
    MoveTo(382, 544);
    Button(true);
    Frame();
    // The press frame sets OVER, PRESSED and HELD; the next held frame drops PRESSED; the release
    // frame adds CLICK and runs the command once; the frame after clears CLICK.
    EXPECT_EQ(ok->GetEvent(), GUI_EVENT_OVER | GUI_EVENT_PRESSED | GUI_EVENT_HELD);
    EXPECT_EQ(okRuns, 0);
    Frame();
    EXPECT_EQ(ok->GetEvent(), GUI_EVENT_OVER | GUI_EVENT_HELD);
    Button(false);
    Frame();
    EXPECT_EQ(ok->GetEvent() & GUI_EVENT_CLICK, GUI_EVENT_CLICK);
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(cancelRuns, 0);
    EXPECT_EQ(cancel->GetEvent(), 0);
    Frame();
    EXPECT_EQ(ok->GetEvent() & GUI_EVENT_CLICK, 0);
    EXPECT_EQ(okRuns, 1);
}

// Cases mark out the OK trigger: x from 283 to 481 and y from 515 to 573 click, while 278 and y
// 580 do not; 642 is the Cancel button and 512 the gap.
TEST_F(DemoForm, ClicksLandOnlyInsideTheTrigger) {
    struct Case { float px, py; int okClicks, cancelClicks; };
    const Case cases[] = {
        {382, 544, 1, 0}, {283, 515, 1, 0}, {481, 573, 1, 0},   // centre and near corners
        {278, 544, 0, 0}, {382, 580, 0, 0},                     // just outside
        {642, 544, 0, 1}, {512, 544, 0, 0},                     // the other button, the gap
    };
    for (const auto& c : cases) {
        okRuns = cancelRuns = 0;
        Click(c.px, c.py);
        EXPECT_EQ(okRuns, c.okClicks) << c.px << "," << c.py;
        EXPECT_EQ(cancelRuns, c.cancelClicks) << c.px << "," << c.py;
    }
}

// A click needs both press and release over the button: pressing elsewhere and releasing on it, or
// pressing on it and dragging off, run nothing.
TEST_F(DemoForm, PressedElsewhereOrDraggedOffIsNoClick) {
    MoveTo(700, 100);
    Button(true);
    Frame();
    MoveTo(382, 544);
    Button(false);
    Frame();
    EXPECT_EQ(okRuns, 0);
    Button(true);
    Frame();
    MoveTo(700, 100);
    Button(false);
    Frame();
    EXPECT_EQ(okRuns, 0);
    EXPECT_EQ(ok->GetEvent(), 0);
}

// Event words belong to one input frame: after NextFrame with no form Update the button reports no
// event and no click.
TEST_F(DemoForm, AControlNotUpdatedThisFrameReportsNoClick) {
    MoveTo(382, 544);
    Button(true);
    Frame();
    Button(false);
    Frame();
    ASSERT_TRUE(ok->IsClicked());
    NextFrame();   // a new input frame in which the form is not updated
    EXPECT_EQ(ok->GetEvent(), 0);
    EXPECT_FALSE(ok->IsClicked());
}

TEST_F(DemoForm, DisabledButtonDrawsAtHalfAlphaAndNeverClicks) {
    ok->SetEnable(0);
    Click(382, 544);
    EXPECT_EQ(okRuns, 0);
    EXPECT_EQ(ok->GetEvent(), 0);
    size_t before = DrawCount();
    ok->Render();
    ASSERT_EQ(DrawCount(), before + 1);
    // A disabled button is still drawn, with 128 in the colour's alpha byte, the top eight bits.
    EXPECT_EQ(VertexOf(dev->Draws().back(), 0).color >> 24, 128u);
    ok->SetEnable(1);
    Click(382, 544);
    EXPECT_EQ(okRuns, 1);
    // A disabled form disables its children.
    form->SetEnable(0);
    Click(382, 544);
    EXPECT_EQ(okRuns, 1);
}

TEST_F(DemoForm, HiddenFormOrButtonTakesNoInput) {
    cancel->SetVisible(0);
    Click(642, 544);
    EXPECT_EQ(cancelRuns, 0);
    form->SetVisible(0);
    Click(382, 544);
    EXPECT_EQ(okRuns, 0);
    size_t before = DrawCount();
    EXPECT_EQ(form->Render(), 0);
    EXPECT_EQ(DrawCount(), before);
}

// The missing command is written to the log instead of run, and the click still counts and calls
// the bound handler.
TEST_F(DemoFormWithoutOkCommand, UnregisteredCommandIsLoggedNotRun) {
    int handlerRuns = 0;
    ASSERT_TRUE(form->BindClick(L"BOk", [&handlerRuns] { ++handlerRuns; }));
    Click(382, 544);
    EXPECT_TRUE(ok->IsClicked());
    EXPECT_EQ(okRuns, 0);
    bool logged = false;
    for (const auto& e : qelcore::GetLogEntries())
        logged = logged || e.text.find(L"Script command DemoOk") != std::wstring::npos;
    EXPECT_TRUE(logged);
    // The bound handler runs all the same.
    EXPECT_EQ(handlerRuns, 1);
}

// Warning rows on the core log whose text holds the given part.
static size_t WarningsWith(const std::wstring& part) {
    size_t n = 0;
    for (const auto& e : qelcore::GetLogEntries())
        n += e.level == qelcore::LogLevel::Warning && e.text.find(part) != std::wstring::npos;
    return n;
}

// The handler runs once, on release, not on the press or held frames, and not for clicks on the
// other button.
TEST_F(DemoForm, ABoundHandlerRunsOncePerClick) {
    int runs = 0;
    ASSERT_TRUE(form->BindClick(L"BCancel", [&runs] { ++runs; }));
    EXPECT_TRUE(cancel->HasOnClick());
    MoveTo(642, 544);
    Button(true);
    Frame();
    Frame();   // held: no click yet
    EXPECT_EQ(runs, 0);
    Button(false);
    Frame();
    EXPECT_EQ(runs, 1);
    Frame();
    Frame();
    EXPECT_EQ(runs, 1);
    Click(642, 544);
    EXPECT_EQ(runs, 2);
    Click(382, 544);   // the other button
    EXPECT_EQ(runs, 2);
    // The layout's command of the button still runs alongside.
    EXPECT_EQ(cancelRuns, 2);
}

// When both exist, the layout's command runs before the bound handler within the same click.
TEST_F(DemoForm, LayoutCommandRunsBeforeTheBoundHandler) {
    std::vector<std::string> order;
    core->GetScript()->AddCommand(L"DemoOk", [&order] { order.push_back("command"); });
    ASSERT_TRUE(form->BindClick(L"BOk", [&order] { order.push_back("handler"); }));
    Click(382, 544);
    EXPECT_EQ(order, (std::vector<std::string>{"command", "handler"}));
}

// The log keeps rows from before this test, so counts are compared with those taken first; a
// second bind of the same missing name adds no row.
TEST_F(DemoForm, BindingAMissingControlWarnsOnceAndBindsNothing) {
    const std::wstring missing = L"DemoForm.xml has no control BMissing", gone = L"has no control BGone",
                       found = L"has no control BOk";
    const size_t missingBefore = WarningsWith(missing), goneBefore = WarningsWith(gone),
                 foundBefore = WarningsWith(found);
    int runs = 0;
    EXPECT_FALSE(form->BindClick(L"BMissing", [&runs] { ++runs; }));
    EXPECT_FALSE(form->BindClick(L"BMissing", [&runs] { ++runs; }));
    EXPECT_EQ(WarningsWith(missing), missingBefore + 1);
    // Another missing name has its own row; a found one none.
    EXPECT_FALSE(form->BindClick(L"BGone", [] {}));
    EXPECT_EQ(WarningsWith(gone), goneBefore + 1);
    EXPECT_TRUE(form->BindClick(L"BOk", [] {}));
    EXPECT_EQ(WarningsWith(found), foundBefore);
    Click(382, 544);
    Click(642, 544);
    // Neither failed bind left a handler behind, so clicks on both buttons never reach the
    // counter.
    EXPECT_EQ(runs, 0);
}

// Each case switches one flag off, checks that a click runs nothing, then switches it back and
// checks exactly one run.
TEST_F(DemoForm, ADisabledOrHiddenControlRaisesNothing) {
    struct Case { const char* what; std::function<void(int on)> set; };
    const Case cases[] = {
        {"button disabled", [this](int on) { ok->SetEnable(on); }},
        {"form disabled", [this](int on) { form->SetEnable(on); }},
        {"button hidden", [this](int on) { ok->SetVisible(on); }},
        {"form hidden", [this](int on) { form->SetVisible(on); }},
    };
    int runs = 0;
    ASSERT_TRUE(form->BindClick(L"BOk", [&runs] { ++runs; }));
    for (const auto& c : cases) {
        runs = 0;
        c.set(0);
        Click(382, 544);
        EXPECT_EQ(runs, 0) << c.what;
        c.set(1);
        Click(382, 544);
        EXPECT_EQ(runs, 1) << c.what;
    }
}

TEST_F(DemoForm, AHandlerMayBindAnotherInItsPlace) {
    std::vector<int> runs;
    const std::function<void()> second = [&runs] { runs.push_back(2); };
    // The first handler holds the only owner of a token: the token lives as
    // long as the handler, which must outlive its own call.
    std::weak_ptr<int> token;
    {
        auto owned = std::make_shared<int>(1);
        token = owned;
        // The handler captures the only owner of the token and replaces itself during its own
        // call; recording 1 rather than -1 shows it survives until the call returns.
        ASSERT_TRUE(form->BindClick(L"BOk", [this, &runs, &second, &token, owned] {
            ok->SetOnClick(second);
            runs.push_back(token.expired() ? -1 : 1);
        }));
    }
    Click(382, 544);
    // After the call the replaced handler has been destroyed, taking the token with it.
    EXPECT_TRUE(token.expired());
    Click(382, 544);
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    // Setting a null handler leaves the button with none, and later clicks add no run.
    ok->SetOnClick(nullptr);
    EXPECT_FALSE(ok->HasOnClick());
    Click(382, 544);
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(DemoForm, AReloadDropsTheBoundHandlers) {
    int runs = 0;
    ASSERT_TRUE(form->BindClick(L"BOk", [&runs] { ++runs; }));
    form->SetOnClick([&runs] { ++runs; });   // the form's own, which outlives its children
    // Loading again drops the form's handler and the children's; the OK child is fetched anew, and
    // only the layout command runs on the click.
    ASSERT_EQ(form->Load(L"DemoForm.xml", 3), 0);
    EXPECT_FALSE(form->HasOnClick());
    ok = form->GetChildAs<qelgame::CGUIButton>(L"BOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->HasOnClick());
    Click(382, 544);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(okRuns, 1);
}

TEST_F(DemoForm, EditBoxTakesTypedTextOnlyWhileFocused) {
    auto* input = core->GetInput();
    // Text typed before the box has focus is lost; a click at (512, 344) gives it focus.
    input->OnText(L"lost");
    Frame();
    EXPECT_EQ(edit->GetText(), L"");
    Click(512, 344);   // gives the focus
    ASSERT_TRUE(edit->GetFocus());
    // Backspace and tab arrive as text and are dropped, leaving "Annie".
    input->OnText(L"Ann\x08\tie");
    Frame();
    EXPECT_EQ(edit->GetText(), L"Annie");   // control characters dropped
    input->OnKey(qelcore::dik::BACK, true);
    Frame();
    input->OnKey(qelcore::dik::BACK, false);
    Frame();
    EXPECT_EQ(edit->GetText(), L"Anni");
    // Held down: each repeat deletes one more.
    input->OnKey(qelcore::dik::BACK, true);
    // The third argument marks a key repeat, each deleting one more character: "Anni" loses two to
    // become "An".
    input->OnKey(qelcore::dik::BACK, true, true);
    Frame();
    input->OnKey(qelcore::dik::BACK, false);
    Frame();
    EXPECT_EQ(edit->GetText(), L"An");
    input->OnText(L"ni");
    Frame();
    input->OnText(L"\u0416\u0451lta-0123456789xyz");
    Frame();
    // Only 12 of the 19 new characters fit after "Anni", up to the layout's 16.
    EXPECT_EQ(edit->GetText().size(), 16u);   // the layout's maximum
    EXPECT_EQ(edit->GetText().substr(0, 6), L"Anni\u0416\u0451");
    edit->SetFocus(false);
    edit->SetText(L"");
    input->OnText(L"x");
    Frame();
    // Without focus, typing leaves the emptied text alone.
    EXPECT_EQ(edit->GetText(), L"");
}

TEST_F(DemoForm, SliderFollowsThePressedPointAcrossItsRange) {
    EXPECT_FLOAT_EQ(slider->GetValue(), 50.0f);
    struct Case { float px; float value; };
    // The slider spans pixels 332 to 692 for values 0 to 100, so 422 gives (422 - 332) / 360 * 100
    // = 25.
    const Case cases[] = {{332, 0}, {692, 100}, {512, 50}, {422, 25}};
    for (const auto& c : cases) {
        Click(c.px, 444);
        EXPECT_NEAR(slider->GetValue(), c.value, 0.01f) << c.px;
    }
    slider->SetSliderStep(10);
    // With a step of 10, 33 snaps down to 30, and 1000 is held at the maximum 100.
    slider->SetValue(33);
    EXPECT_FLOAT_EQ(slider->GetValue(), 30.0f);
    slider->SetValue(1000);
    EXPECT_FLOAT_EQ(slider->GetValue(), 100.0f);
}

// Draw order follows the layout: the back is first and the two buttons draw last; hiding the back
// removes its draw.
TEST_F(DemoForm, DrawsVisibleChildrenInLayoutOrder) {
    dev->ClearRecords();
    ASSERT_EQ(form->Render(), 1);
    const auto& draws = dev->Draws();
    ASSERT_GE(draws.size(), 6u);
    // The back is first; the buttons are the last two model draws.
    auto textureOf = [&](const wchar_t* name) {
        return form->GetChild(name)->GetModel()->GetTexture()->Handle();
    };
    EXPECT_EQ(draws.front().state.texture, textureOf(L"Back"));
    EXPECT_EQ(draws[draws.size() - 2].state.texture, textureOf(L"BOk"));
    EXPECT_EQ(draws.back().state.texture, textureOf(L"BCancel"));
    form->GetChild(L"Back")->SetVisible(0);
    dev->ClearRecords();
    form->Render();
    for (const auto& d : dev->Draws()) EXPECT_NE(d.state.texture, textureOf(L"Back"));
}

TEST_F(DemoForm, FormAlphaReachesItsChildren) {
    // The form's alpha of 0.5 reaches the children as 128 in the top byte of the vertex colour.
    form->SetAlpha(0.5f);
    dev->ClearRecords();
    form->Render();
    ASSERT_FALSE(dev->Draws().empty());
    EXPECT_EQ(VertexOf(dev->Draws().front(), 0).color >> 24, 128u);
}

TEST_F(DemoForm, ReleaseDropsTheChildrenAndReloadWorks) {
    // Releasing empties the child list; loading again rebuilds it.
    form->Release(0);
    EXPECT_EQ(form->GetChildCount(), 0u);
    EXPECT_EQ(form->GetChild(L"BOk"), nullptr);
    ASSERT_EQ(form->Load(L"DemoForm.xml", 1), 0);
    EXPECT_NE(form->GetChild(L"BOk"), nullptr);
}

} // namespace objtest

namespace objtest {

// The same form driven by a scripted input through the headless window's pump.
TEST_F(DemoForm, ScriptedMouseAndKeysDriveTheForm) {
    auto script = std::make_unique<qelcore::CInputScript>();
    std::string error;
    // Each line starts with the frame it plays in: OK is clicked over frames 1 and 2, the edit box
    // is focused at 4, "Ann" is typed, BACK trims it to "An", and Cancel is clicked at 10.
    ASSERT_TRUE(script->Parse("1 mouse 382 544\n"
                              "1 button down 0\n"
                              "2 button up 0\n"
                              "4 mouse 512 344\n"
                              "4 button click 0\n"
                              "6 text Ann\n"
                              "8 key tap BACK\n"
                              "10 mouse 642 544\n"
                              "10 button click 0\n",
                              &error)) << error;
    qelcore::CWindowSystem* window = core->GetWindow();
    int fullScreen = 0;
    // The headless window is set up at 1024 x 768 and carries the script, which its message pump
    // replays into the input each frame.
    ASSERT_GE(window->Init(L"demo", L"demo", 0, 1024, 768, fullScreen, nullptr, nullptr), 0);
    window->SetInputScript(std::move(script));
    ASSERT_EQ(core->GetInput()->Init(window->GetHWnd()), 0);
    ASSERT_EQ(core->GetInput()->Acquire(), 0);
    for (int frame = 1; frame <= 12; ++frame) {
        // Pumping messages before Frame delivers the script's events for this frame number.
        ASSERT_EQ(window->PeekMessageWindow(), 0);
        Frame();
        if (frame == 2) {
            EXPECT_TRUE(ok->IsClicked());
        }
    }
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(cancelRuns, 1);
    EXPECT_TRUE(edit->GetFocus());
    EXPECT_EQ(edit->GetText(), L"An");
}

} // namespace objtest

namespace objtest {

// The curtain's UnLoad(2)/Load(2) and a device re-initialisation keep the form drawable.
TEST_F(DemoForm, UnloadedResourcesComeBackWithLoadAndReInit) {
    dev->ClearRecords();
    form->Render();
    const size_t full = dev->Draws().size();
    auto backTexture = [&] { return form->GetChild(L"Back")->GetModel()->GetTexture(); };
    ASSERT_NE(backTexture(), nullptr);
    // UnLoad(2) drops the textures; after UnLoad(1) only the two labels' texts are drawn.
    form->UnLoad(2);
    EXPECT_EQ(backTexture(), nullptr);
    form->UnLoad(1);
    dev->ClearRecords();
    form->Render();
    EXPECT_EQ(dev->Draws().size(), 2u);   // only the two labels' texts are left, no part of a control
    // Load(3) is expected to return nonzero here and to bring the textures and the full draw count
    // back.
    EXPECT_NE(form->Load(3), 0);
    EXPECT_NE(backTexture(), nullptr);
    dev->ClearRecords();
    form->Render();
    EXPECT_EQ(dev->Draws().size(), full);
    // Re-initialising keeps the same draws, and the OK button still clicks afterwards.
    form->ReInit();
    dev->ClearRecords();
    form->Render();
    EXPECT_EQ(dev->Draws().size(), full);
    Click(382, 544);
    EXPECT_EQ(okRuns, 1);
}

} // namespace objtest
