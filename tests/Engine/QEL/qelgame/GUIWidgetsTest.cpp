// SPDX-License-Identifier: GPL-3.0-or-later
// Labels, check boxes, lists and the message box of a layout, and a label
// loaded from an element built in memory.
#include <algorithm>

#include "ObjectsFixture.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUIList.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/GUISlider.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextLayout.h"
#include "qelgame/TextManager.h"

namespace objtest {

using qelmath::Vec3;

const char* kWidgetModels = R"(<QELM>
  <Object Name="w_check" Position="-200 200 100"><Quad Width="30" Height="30"/></Object>
  <Object Name="w_tick" Position="-200 201 100"><Quad Width="30" Height="30"/></Object>
  <Object Name="w_list" Position="100 200 0"><Quad Width="200" Height="120"/></Object>
  <Object Name="w_icon"><Quad Width="20" Height="20"/></Object>
  <Object Name="num_fx" Position="0 200 -200"><Quad Width="100" Height="20"/></Object>
  <Object Name="mb_back" Position="0 200 -100"><Quad Width="400" Height="300"/></Object>
  <Object Name="mb_ok" Position="-100 200 -200"><Quad Width="120" Height="40"/></Object>
  <Object Name="mb_cancel" Position="100 200 -200"><Quad Width="120" Height="40"/></Object>
  <Object Name="mb_check" Position="-150 200 -140"><Quad Width="24" Height="24"/></Object>
  <Object Name="w_vtrack" Position="400 200 0"><Quad Width="12" Height="200"/></Object>
  <Object Name="w_vthumb" Position="400 201 0"><Quad Width="20" Height="20"/></Object>
</QELM>)";

const char* kWidgetLayout = R"(<Form Name="W">
  <BaseProperty Default_FileName_Model="Widgets.QELM"/>
  <CheckBox Name="Check" LoadName="w_check"><Check Checked="0" LoadNameChecked="w_tick"/></CheckBox>
  <List Name="ListName" LoadName="w_list"><List LineHeight="30"/></List>
  <Slider Name="VSlider" LoadName="w_vtrack"><Range Min="0" Max="1" Value="0" Thumb="w_vthumb" Vertical="1"/></Slider>
  <Label Name="Wrap">
    <BaseProperty><Transform Position="0 200 300" Size="100 40"/></BaseProperty>
    <Text Value="one two three four five six" fPerenos="1"/>
  </Label>
  <MessageBox Name="Hint" LoadName="mb_back">
    <Label Name="Message"><BaseProperty><Transform Position="0 200 -60" Size="380 100"/></BaseProperty></Label>
    <Button Name="BOk" LoadName="mb_ok"><Text Value="OK"/></Button>
    <Button Name="BCancel" LoadName="mb_cancel"><Text Value="Cancel"/></Button>
    <CheckBox Name="Check" LoadName="mb_check"/>
  </MessageBox>
</Form>)";

class Widgets : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        Write("Widgets.QELM", kWidgetModels);
        Write("Widgets.xml", kWidgetLayout);
        form = std::make_unique<qelgame::CGUIForm>(core.get());
        ASSERT_EQ(form->Load(Path("Widgets.xml"), 3), 0);
    }
    void Frame() {
        NextFrame();
        form->Update(0.02f, cursor.get());
    }
    void Click(float px, float py) {
        MoveTo(px, py);
        Button(true);
        Frame();
        Button(false);
        Frame();
    }
    std::unique_ptr<qelgame::CGUIForm> form;
};

TEST_F(Widgets, CheckBoxTogglesOnClickAndDrawsItsTick) {
    auto* check = form->GetChildAs<qelgame::CGUICheckBox>(L"Check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetCheck(), 0);
    size_t before = DrawCount();
    check->Render();
    EXPECT_EQ(DrawCount(), before + 1);
    Click(312, 284);
    EXPECT_EQ(check->GetCheck(), 1);
    before = DrawCount();
    check->Render();
    EXPECT_EQ(DrawCount(), before + 2);
    Click(312, 284);
    EXPECT_EQ(check->GetCheck(), 0);
}

// A vertical slider runs down its track: the minimum at the top, as a list
// scrolled to its start; its thumb follows the value.
TEST_F(Widgets, AVerticalSliderRunsDownItsTrack) {
    auto* slider = form->GetChildAs<qelgame::CGUISlider>(L"VSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->IsVertical());
    struct SCase { float py; float pos; float thumbZ; };
    // The track spans z 100 (pixel 284) to -100 (pixel 484) at x 400 (pixel 912).
    // The thumb is placed in the track's own space (its centre at 0).
    const SCase cases[] = {{284, 0.0f, 100.0f}, {484, 1.0f, -100.0f}, {384, 0.5f, 0.0f}, {334, 0.25f, 50.0f}};
    const float thumbX = slider->GetThumb()->GetPosition3D().x;
    for (const auto& c : cases) {
        Click(912, c.py);
        EXPECT_NEAR(slider->GetPos(), c.pos, 0.01f) << c.py;
        const qelgame::CStaticObject3D* thumb = slider->GetThumb();
        ASSERT_NE(thumb, nullptr);
        EXPECT_NEAR(thumb->GetPosition3D().z, c.thumbZ, 0.5f) << c.py;
        EXPECT_EQ(thumb->GetPosition3D().x, thumbX);
    }
    Click(700, 284);   // beside the track and above it: no change
    Click(912, 200);
    EXPECT_NEAR(slider->GetPos(), 0.25f, 0.01f);
}

TEST_F(Widgets, ListAddsRemovesAndSelectsTheClickedLine) {
    auto* list = form->GetChildAs<qelgame::CGUIList>(L"ListName");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetVisibleLines(), 4);
    for (const wchar_t* t : {L"Ann", L"Bob", L"Cid", L"Dan", L"Eve"}) list->AddLine(t);
    auto* icon = new qelgame::CStaticObject3D(core.get());
    ASSERT_EQ(icon->LoadModel(L"Widgets.QELM", L"w_icon", 3, 0), 1);
    EXPECT_EQ(list->AddLine(L"Fay", icon), 5);
    EXPECT_EQ(list->GetCount(), 6);
    // The box's top edge is z = 60 (pixel 324); line 2 spans pixels 384..414.
    Click(612, 400);
    EXPECT_EQ(list->GetSelected(), 2);
    EXPECT_EQ(list->GetLineText(list->GetSelected()), L"Cid");
    list->SetTopLine(2);
    Click(612, 330);
    EXPECT_EQ(list->GetSelected(), 2 + 0);
    Click(612, 440);
    EXPECT_EQ(list->GetSelected(), 2 + 3);
    EXPECT_TRUE(list->RemoveLine(1));
    EXPECT_EQ(list->GetSelected(), 4);   // follows its line
    EXPECT_EQ(list->GetLineText(4), L"Fay");
    EXPECT_FALSE(list->RemoveLine(9));
    list->SetSelected(42);
    EXPECT_EQ(list->GetSelected(), -1);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(Widgets, LabelNumbersAndWrappedTextMeasure) {
    auto* label = form->GetChildAs<qelgame::CGUILabel>(L"Wrap");
    ASSERT_NE(label, nullptr);
    const float line = qelgame::LineHeight(label->GetFont());
    ASSERT_GT(line, 0.0f);
    auto lines = label->GetLines();
    EXPECT_GT(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_LE(core->GetRender()->MeasureText(label->GetFont(), l).x, 100.0f) << l;
    EXPECT_FLOAT_EQ(label->GetTextHeight(), line * static_cast<float>(lines.size()));
    label->SetText(-120);
    EXPECT_EQ(label->GetText(), L"-120");
    EXPECT_EQ(label->GetLines().size(), 1u);
    label->SetWrap(false);
    label->SetText(L"one two three four five six");
    EXPECT_EQ(label->GetLines().size(), 1u);
    EXPECT_GT(label->GetTextWidth(), 100.0f);
    EXPECT_FLOAT_EQ(label->GetTextWidthScreen(), label->GetTextWidth() * qelgame::GetKW());
}

// A word wider than the wrap width is cut between characters, unless the label keeps
// words: then it stands whole on its own line and the words around it wrap as before.
TEST_F(Widgets, ALabelThatKeepsWordsNeverCutsOne) {
    auto* label = form->GetChildAs<qelgame::CGUILabel>(L"Wrap");
    ASSERT_NE(label, nullptr);
    const std::wstring text = L"to the Supercalifragilisticexpialidocious dolphins";
    label->SetText(text);
    const auto cut = label->GetLines();
    label->SetWrapKeepsWords(true);
    const auto kept = label->GetLines();
    const auto has = [](const std::vector<std::wstring>& lines, const std::wstring& word) {
        return std::find(lines.begin(), lines.end(), word) != lines.end();
    };
    EXPECT_FALSE(has(cut, L"Supercalifragilisticexpialidocious"));
    EXPECT_TRUE(has(kept, L"Supercalifragilisticexpialidocious"));
    std::wstring joined;
    for (const auto& l : kept) joined += (joined.empty() ? L"" : L" ") + l;
    EXPECT_EQ(joined, text);
    // Switching back lays the text out cut again, not from the kept layout.
    label->SetWrapKeepsWords(false);
    EXPECT_EQ(label->GetLines(), cut);
}

TEST_F(Widgets, ALabelShowingTextsInTurnLaysEachOutAsAlone) {
    // The feed draws all its lines with one label: more texts than it keeps layouts of, twice over.
    auto* label = form->GetChildAs<qelgame::CGUILabel>(L"Wrap");
    ASSERT_NE(label, nullptr);
    std::vector<std::wstring> texts;
    for (int i = 0; i < 15; ++i) texts.push_back(std::wstring(static_cast<size_t>(i % 5 + 1), L'w') + L" one two " +
                                                 std::to_wstring(i) + L" three four");
    std::vector<std::vector<std::wstring>> alone;
    for (const auto& t : texts) {
        label->SetText(t);
        alone.push_back(label->GetLines());
    }
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < texts.size(); ++i) {
            label->SetText(texts[i]);
            EXPECT_EQ(label->GetLines(), alone[i]) << i;
        }
    // Another box width wraps anew.
    label->SetText(texts[0]);
    label->SetWrapWidth(1000.0f);
    EXPECT_EQ(label->GetLines().size(), 1u);
}

TEST_F(Widgets, LabelTextIsDrawnCentredInItsBox) {
    auto* label = form->GetChildAs<qelgame::CGUILabel>(L"Wrap");
    label->SetWrap(false);
    label->SetText(L"Hi");
    label->SetTextAlign(qelcore::TF_CENTER | qelcore::TF_VCENTER);
    float rect[8];
    label->GetTextRect(rect);
    // The box is 100 x 40 centred on pixel (512, 84).
    EXPECT_NEAR((rect[0] + rect[2]) * 0.5f, 512.0f, 0.01f);
    EXPECT_NEAR((rect[1] + rect[3]) * 0.5f, 84.0f, 0.01f);
    label->SetAlpha(2.0f);
    size_t before = DrawCount();
    EXPECT_EQ(label->Render(), 1);
    ASSERT_GT(DrawCount(), before);
    EXPECT_EQ(VertexOf(dev->Draws().back(), 0).color >> 24, 255u);
}

// A label that shrinks with what it stands on (a carousel card): its glyphs, its size and its box shrink
// alike, so its text breaks where it did at full size and stays in its box.
TEST_F(Widgets, AScaledLabelShrinksItsTextWithItsBox) {
    auto* label = form->GetChildAs<qelgame::CGUILabel>(L"Wrap");
    ASSERT_NE(label, nullptr);
    // The width of the glyphs of the last line drawn, in interface pixels.
    auto drawnWidth = [&] {
        const size_t before = DrawCount();
        label->Render();
        EXPECT_GT(DrawCount(), before);
        const auto& draw = dev->Draws().back();
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < draw.vertexCount; ++i) {
            lo = std::min(lo, VertexOf(draw, i).x);
            hi = std::max(hi, VertexOf(draw, i).x);
        }
        return hi - lo;
    };
    const auto lines = label->GetLines();
    ASSERT_GT(lines.size(), 1u);
    const qelmath::Vec2 full = label->GetTextSize();
    const float fullDrawn = drawnWidth();
    for (float s : {0.5f, 0.7f, 0.8f}) {
        SCOPED_TRACE(s);
        label->SetScaleX(s);
        label->SetScaleZ(s);
        label->SetTextScale(s);
        EXPECT_EQ(label->GetLines(), lines);
        EXPECT_NEAR(label->GetTextSize().x, full.x * s, 0.01f);
        EXPECT_NEAR(label->GetTextSize().y, full.y * s, 0.01f);
        EXPECT_NEAR(drawnWidth(), fullDrawn * s, 1.0f);
        float rect[8], l, b, r, t;
        label->GetTextRect(rect);
        ASSERT_TRUE(label->GetRect(l, b, r, t));
        EXPECT_GE(rect[0], l + 512.0f - 0.01f);
        EXPECT_LE(rect[2], r + 512.0f + 0.01f);
        EXPECT_GE(rect[1], 384.0f - t - 0.01f);
    }
    label->SetTextScale(1.0f);
    label->SetScaleX(1.0f);
    label->SetScaleZ(1.0f);
    EXPECT_EQ(label->GetTextSize(), full);
}

// A label built in memory, as the soaring numbers make theirs.
TEST_F(Widgets, LabelLoadsFromAnElementBuiltInMemory) {
    Write("Vm_num_icons_01.QELM", kWidgetModels);
    auto build = [](const char* model) {
        auto* label = new TiXmlElement("Label");
        label->SetAttribute("Name", "LSoaringDigit");
        label->SetAttribute("LoadName", "num_fx");
        auto* base = new TiXmlElement("BaseProperty");
        base->SetAttribute("Default_FileName_Model", model);
        base->SetAttribute("Default_FileName_Trigger", "Vm_num_icons_01.QELT");
        base->LinkEndChild(new TiXmlElement("TriggerMouse3D"));
        base->LinkEndChild(new TiXmlElement("Transform"));
        label->LinkEndChild(base);
        auto* font = new TiXmlElement("Font");
        font->SetAttribute("Name", "DejaVuSans");
        font->SetAttribute("MaxChar", "40");
        font->SetAttribute("Dynamic", "0");
        label->LinkEndChild(font);
        auto* text = new TiXmlElement("Text");
        text->SetAttribute("NameText", "");
        text->SetAttribute("fPerenos", "1");
        text->SetAttribute("HOrientation", "LEFT");
        label->LinkEndChild(text);
        return std::unique_ptr<TiXmlElement>(label);
    };
    auto element = build("Vm_num_icons_01.QELM");
    qelgame::CGUILabel label(core.get());
    ASSERT_EQ(label.Load(element.get(), 3), 0);
    EXPECT_EQ(label.GetName(), L"LSoaringDigit");
    EXPECT_EQ(label.GetPosition3D(), Vec3(0, 200, -200));
    label.SetText(L"+ 7");
    EXPECT_EQ(label.GetText(), L"+ 7");
    auto missing = build("Nowhere.QELM");
    qelgame::CGUILabel bad(core.get());
    EXPECT_LT(bad.Load(missing.get(), 3), 0);
}

TEST_F(Widgets, MessageBoxClosesOnItsButtonsAndReportsWhich) {
    auto* box = form->GetChildAs<qelgame::CGUIMessageBox>(L"Hint");
    ASSERT_NE(box, nullptr);
    box->SetCursor(cursor.get());
    box->SetText(L"A long hint text", 1, 6);
    box->SetButtonsText(L"OK", L"", L"");
    box->SetCheckText(L"Do not show again", 1);
    EXPECT_FALSE(box->GetChildAs<qelgame::CGUIButton>(L"BCancel")->GetVisible());
    EXPECT_EQ(box->GetChildAs<qelgame::CGUILabel>(L"Message")->GetText(), L"A long");
    // Nested controls keep their authored place: BOk sits at (-100, -200) -> pixel (412, 584).
    EXPECT_EQ(box->GetChild(L"BOk")->GetWorldPosition3D(), Vec3(-100, 200, -200));
    auto step = [&](int input) {
        NextFrame();
        return box->Update(0.02f, input);
    };
    MoveTo(412, 584);
    Button(true);
    EXPECT_EQ(step(0), 0);   // no input taken
    Button(false);
    EXPECT_EQ(step(0), 0);
    // The box's check box at (-150, -140) -> pixel (362, 524).
    MoveTo(362, 524);
    Button(true);
    EXPECT_EQ(step(1), 0);
    Button(false);
    EXPECT_EQ(step(1), 0);
    EXPECT_EQ(box->GetCheck(), 1);
    MoveTo(412, 584);
    Button(true);
    EXPECT_EQ(step(1), 0);
    Button(false);
    EXPECT_EQ(step(1), qelgame::CGUIMessageBox::kClosed);
    EXPECT_EQ(box->GetResult(), qelgame::MB_OK);
    EXPECT_EQ(step(1), qelgame::CGUIMessageBox::kClosed);
    // The closing fade ends after a quarter second.
    for (int i = 0; i < 20; ++i) step(1);
    EXPECT_EQ(box->RenderClosing(), 0);
    box->Reset();
    EXPECT_EQ(step(1), 0);
    EXPECT_EQ(box->GetResult(), qelgame::MB_NONE);
}

TEST_F(Widgets, BrokenLayoutsFailWhole) {
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        {"NoModel.xml", "<Form><BaseProperty Default_FileName_Model=\"Widgets.QELM\"/>"
                        "<Button Name=\"B\" LoadName=\"nothing\"/></Form>"},
        {"NoFile.xml", "<Form><Button Name=\"B\" LoadName=\"w_check\"/></Form>"},
        {"BadSlider.xml", "<Form><BaseProperty Default_FileName_Model=\"Widgets.QELM\"/>"
                          "<Slider Name=\"S\" LoadName=\"w_list\"><Range Min=\"5\" Max=\"1\"/></Slider></Form>"},
        {"BadPlace.xml", "<Form><Label Name=\"L\"><BaseProperty><Transform Position=\"1 x 2\"/></BaseProperty></Label></Form>"},
        {"NoTrigger.xml", "<Form><BaseProperty Default_FileName_Model=\"Widgets.QELM\" Default_FileName_Trigger=\"None.QELT\"/>"
                          "<Button Name=\"B\" LoadName=\"w_check\"><BaseProperty><TriggerMouse3D Name=\"t\"/></BaseProperty></Button></Form>"},
        {"NotXml.xml", "<Form><Button"},
        {"BadColour.xml", "<Form><Label Name=\"L\"><Text Value=\"x\" Color=\"yellow\"/></Label></Form>"},
    };
    for (const auto& c : cases) {
        Write(c.name, c.text);
        qelgame::CGUIForm f(core.get());
        EXPECT_LT(f.Load(Path(c.name), 3), 0) << c.name;
        EXPECT_EQ(f.GetChildCount(), 0u) << c.name;
    }
    qelgame::CGUIForm missing(core.get());
    EXPECT_LT(missing.Load(L"Data\\Velmo\\XMLs\\NoSuchForm.xml", 1), 0);
}

} // namespace objtest

namespace objtest {

// In wide mode the 1024 interface units stay in the middle of the wider view,
// for models and for text alike.
TEST_F(Widgets, WideModeKeepsModelsAndTextCentred) {
    dev->SetDrawableSize(1536, 768);
    qelcore::SDevInitParams params;
    params.Wide = 1;
    ASSERT_EQ(core->GetRender()->ReWide(params), 0);
    ASSERT_TRUE(core->GetRender()->IsWideMode());
    ASSERT_EQ(core->GetRender()->GetScreenWidth(), 1536);
    auto* list = form->GetChildAs<qelgame::CGUIList>(L"ListName");
    list->SetPositionX3D(-400);   // box from x = -500 to -300
    list->AddLine(L"W");
    dev->ClearRecords();
    list->Render();
    ASSERT_GE(dev->Draws().size(), 2u);
    // 1536 units across 1536 pixels: the box's centre (x = -400) is 400 pixels left of the middle.
    const auto& box = dev->Draws().front();
    qelmath::Mat4 mvp;
    std::memcpy(mvp.m, box.state.mvp, sizeof mvp.m);
    Vec3 clip = mvp.TransformPoint(Vec3(0, 0, 0));
    EXPECT_NEAR((clip.x + 1) * 768.0f, 768.0f - 400.0f, 0.5f);
    // The line's text starts just inside the box's left edge (768 - 500 pixels), in viewport pixels.
    const auto& text = dev->Draws().back();
    std::memcpy(mvp.m, text.state.mvp, sizeof mvp.m);
    SVertex v = VertexOf(text, 0);
    clip = mvp.TransformPoint(Vec3(v.x, v.y, v.z));
    float px = (clip.x + 1) * 768.0f;
    EXPECT_GT(px, 268.0f);
    EXPECT_LT(px, 268.0f + 16.0f);
}

} // namespace objtest

namespace objtest {

TEST_F(Widgets, LabelTextsComeFromTheTextTables) {
    Write("Texts.xml", "<Texts><Section Name=\"k_first\"><Text Key=\"t_title\">First</Text></Section>"
                       "<Section Name=\"k_second\"><Text Key=\"t_title\">\xD0\x92\xD1\x82\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB9</Text>"
                       "<Text Key=\"t_ok\">OK!</Text></Section></Texts>");
    ASSERT_NE(core->GetTextManager()->Load(Path("Texts.xml")), 0);
    Write("Texts.QELM", "<QELM><Object Name=\"b\"><Quad Width=\"100\" Height=\"30\"/></Object></QELM>");
    Write("TextForm.xml", R"(<Form><BaseProperty Default_FileName_Model="Texts.QELM"/>
  <Label Name="Any"><Text NameText="t_title"/></Label>
  <Label Name="Second"><Text NameText="t_title" Section="k_second"/></Label>
  <Label Name="Missing"><Text NameText="t_none"/></Label>
  <Button Name="B" LoadName="b"><Text NameText="t_ok" Section="k_second"/></Button>
</Form>)");
    qelgame::CGUIForm f(core.get());
    ASSERT_EQ(f.Load(Path("TextForm.xml"), 3), 0);
    EXPECT_EQ(f.GetChildAs<qelgame::CGUILabel>(L"Any")->GetText(), L"First");
    EXPECT_EQ(f.GetChildAs<qelgame::CGUILabel>(L"Second")->GetText(), L"\u0412\u0442\u043e\u0440\u043e\u0439");
    EXPECT_EQ(f.GetChildAs<qelgame::CGUILabel>(L"Missing")->GetText(), L"t_none");
    EXPECT_EQ(f.GetChildAs<qelgame::CGUIButton>(L"B")->GetText(), L"OK!");
}

} // namespace objtest

namespace objtest {

// A button whose model is authored away from its place (moved along one axis by
// its screen) still shows its caption on the middle of the model, wherever it is moved.
TEST_F(Widgets, AButtonCaptionSitsOnTheMiddleOfItsModel) {
    Write("Offset.QELM", R"(<QELM><Object Name="b_low" Position="50 200 0">)"
                         R"(<V P="-60 0 -80" T="0 0"/><V P="60 0 -80" T="1 0"/><V P="-60 0 -120" T="0 1"/>)"
                         R"(<V P="-60 0 -120" T="0 1"/><V P="60 0 -80" T="1 0"/><V P="60 0 -120" T="1 1"/></Object></QELM>)");
    Write("Offset.xml", R"(<Form Name="O"><BaseProperty Default_FileName_Model="Offset.QELM"/>)"
                        R"(<Button Name="BLow" LoadName="b_low"><Text Value="Go"/></Button></Form>)");
    qelgame::CGUIForm offset(core.get());
    ASSERT_EQ(offset.Load(Path("Offset.xml"), 3), 0);
    auto* button = offset.GetChildAs<qelgame::CGUIButton>(L"BLow");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetCaption(), nullptr);
    for (float z : {0.0f, 250.0f}) {
        button->SetPositionZ3D(z);
        offset.Render();
        const Vec3 at = button->GetCaption()->GetWorldPosition3D();
        EXPECT_FLOAT_EQ(at.x, 50.0f);
        EXPECT_FLOAT_EQ(at.z, z - 100.0f);
    }
}

} // namespace objtest

namespace objtest {

// A vertical slider takes its value from the cursor's height on the track
// (top = Min, as a scrolled list starts) and moves its thumb along the track's z extent; x is ignored.
TEST_F(Widgets, VerticalSliderFollowsThePressedHeight) {
    Write("Vertical.QELM", R"(<QELM><Object Name="v_track" Position="0 200 0"><Quad Width="20" Height="200"/></Object>)"
                           R"(<Object Name="v_thumb" Position="0 201 0"><Quad Width="24" Height="10"/></Object></QELM>)");
    Write("Vertical.xml", R"(<Form><BaseProperty Default_FileName_Model="Vertical.QELM"/>)"
                          R"(<Slider Name="S" LoadName="v_track"><Range Min="0" Max="1" Value="0.5" Vertical="1" Thumb="v_thumb"/></Slider></Form>)");
    qelgame::CGUIForm vertical(core.get());
    ASSERT_EQ(vertical.Load(Path("Vertical.xml"), 3), 0);
    auto* slider = vertical.GetChildAs<qelgame::CGUISlider>(L"S");
    ASSERT_TRUE(slider && slider->IsVertical());
    struct Case { float px, py, value; };
    // The track spans z -100..100, pixels 484..284 in y.
    const Case cases[] = {{512, 484, 1.0f}, {512, 284, 0.0f}, {505, 334, 0.25f}, {518, 434, 0.75f}};
    for (const auto& c : cases) {
        MoveTo(c.px, c.py);
        Button(true);
        NextFrame();
        vertical.Update(0.02f, cursor.get());
        Button(false);
        NextFrame();
        vertical.Update(0.02f, cursor.get());
        EXPECT_NEAR(slider->GetValue(), c.value, 0.01f) << c.py;
    }
    ASSERT_NE(slider->GetThumb(), nullptr);
    slider->SetValue(0.0f);
    const float top = slider->GetThumb()->GetPosition3D().z;
    slider->SetValue(1.0f);
    const float bottom = slider->GetThumb()->GetPosition3D().z;
    EXPECT_NEAR(top - bottom, 200.0f, 0.5f);
    EXPECT_FLOAT_EQ(slider->GetThumb()->GetPosition3D().x, 0.0f);
}

} // namespace objtest

namespace objtest {

// Text drawn outside a label (the credits' lines) takes the labels' way from interface pixels to the
// viewport's: a window larger than 1024 x 768 scales it, wide mode keeps the 1024 in the middle.
TEST_F(Widgets, InterfacePixelsReachTheViewportAsLabelsDo) {
    struct SCase {
        int w, h, wide;
        float x, y, px, py;   // an interface pixel and where it lands
    } const cases[] = {
        {1024, 768, 0, 512, 384, 512, 384},
        {1280, 960, 0, 1024, 768, 1280, 960},
        {1280, 960, 0, 410, 300, 512.5f, 375},
        {1536, 768, 1, 0, 0, 256, 0},
        {1536, 768, 1, 1024, 768, 1280, 768},
    };
    for (const SCase& c : cases) {
        dev->SetDrawableSize(c.w, c.h);
        qelcore::SDevInitParams params;
        params.Wide = c.wide;
        ASSERT_EQ(core->GetRender()->ReWide(params), 0);
        const Vec3 p = qelgame::InterfaceToViewport(core->GetRender()).TransformPoint(Vec3(c.x, c.y, 0));
        EXPECT_NEAR(p.x, c.px, 0.01f) << c.w << "x" << c.h << " wide " << c.wide << " at " << c.x;
        EXPECT_NEAR(p.y, c.py, 0.01f) << c.w << "x" << c.h << " wide " << c.wide << " at " << c.y;
    }
}

} // namespace objtest
