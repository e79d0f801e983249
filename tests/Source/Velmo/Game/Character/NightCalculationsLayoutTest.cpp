// SPDX-License-Identifier: GPL-3.0-or-later
// The night screen's shipped layout as it is drawn: each line of text keeps to
// its own box, and no line's box crosses another's, the bonus frame with its
// SLEEP title and plates, or the need bars.
#include "NightFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "DrawnBoxes.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/StaticObject3D.h"

namespace day_test {

namespace {

// A line of the night screen: its label's own rectangle and the box its rendered text actually
// covers, named Line1 to Line10 so a failure says which line it was.
struct SLine {
    std::string name;
    rwtest::SDrawnBox box, text;
};

// The lines' labels of NightCalculationsBars.xml with the texts the night gives them.
std::vector<SLine> ShippedLines(qelgame::CGameCore* core, qelcore::CNullRenderDevice& dev) {
    // Text keys in the order of the Lines elements: the element at position i gets kKeys[i], so
    // the first five take the bonus item texts and the tenth t_bonus_items.
    static const wchar_t* const kKeys[CNightCalculations::kLineCount] = {
        L"t_bonus_item_1", L"t_bonus_item_2", L"t_bonus_item_3", L"t_bonus_item_4", L"t_bonus_item_5",
        L"t_night_rest",   L"t_hunger",       L"t_fatigue",      L"t_happiness",    L"t_bonus_items"};
    std::vector<SLine> out;
    qelxml::CXmlDocument doc;
    // An unreadable bars file returns no lines, which the test's size assertion then reports.
    if (!doc.Load(CNightCalculations::kBarsFile)) return out;
    TiXmlElement* root = qelxml::FirstChildElementAny(&doc.Doc());
    TiXmlElement* lines = root ? qelxml::FirstChildElementUpper(root, L"Lines") : nullptr;
    // i counts elements, not loaded labels, so it stops the loop after kLineCount elements and
    // keeps each key tied to its element's position even when an earlier label is skipped.
    int i = 0;
    for (TiXmlElement* e = lines ? qelxml::FirstChildElementAny(lines) : nullptr; e && i < CNightCalculations::kLineCount;
         e = qelxml::NextSiblingElementAny(e), ++i) {
        qelgame::CGUILabel label(core);
        // A label that fails to load is left out, so the vector ends shorter than kLineCount and
        // the size check fails.
        if (label.Load(e, 3) < 0) continue;
        label.SetTextKey(kKeys[i], L"k_night");
        SLine line;
        line.name = "Line" + std::to_string(i + 1);
        // GetRect fills left, bottom, right, top, in the same order as the SDrawnBox fields.
        label.GetRect(line.box.l, line.box.b, line.box.r, line.box.t);
        // The text box comes from what Render actually draws on the null device, so wrapped or
        // overflowing text shows as a wider or taller box.
        line.text = rwtest::DrawnBox(dev, [&] { label.Render(); });
        out.push_back(line);
    }
    return out;
}

// The box a shipped model's object covers as drawn.
rwtest::SDrawnBox ModelBox(qelgame::CGameCore* core, qelcore::CNullRenderDevice& dev, const wchar_t* file,
                           const wchar_t* object) {
    qelgame::CStaticObject3D model(core);
    // A model or object that does not load yields an empty box, which the test's drawn check
    // reports.
    if (model.LoadModel(file, object, 11) <= 0) return {};
    return rwtest::DrawnBox(dev, [&] { model.Render(); });
}

} // namespace

TEST_F(NightTest, TheShippedLinesCrossNeitherEachOtherNorTheTitleNorTheBars) {
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    // The interface view stays set for the whole test, so labels and models are measured in the
    // same screen space.
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    const std::vector<SLine> lines = ShippedLines(core.get(), dev);
    ASSERT_EQ(lines.size(), static_cast<size_t>(CNightCalculations::kLineCount));

    struct SPicture {
        std::string name;
        rwtest::SDrawnBox box;
    };
    // The obstacles are the bonus frame, its five plates pod_bonus_item_01_T to 05_T, and the back
    // and icon of each of the four bars: fourteen pictures in all.
    std::vector<SPicture> pictures = {
        {"the bonus frame and its SLEEP title", ModelBox(core.get(), dev, L"Vm_night_01.QELM", L"pod_bonus_item")}};
    for (int plate = 1; plate <= 5; ++plate) {
        const std::wstring name = L"pod_bonus_item_0" + std::to_wstring(plate) + L"_T";
        pictures.push_back({"plate " + std::to_string(plate), ModelBox(core.get(), dev, L"Vm_night_01.QELT", name.c_str())});
    }
    for (const wchar_t* bar : {L"night_time", L"night_joy", L"night_fatigue", L"night_satiety"})
        for (const wchar_t* part : {L"_back", L"_icon"}) {
            const std::wstring name = std::wstring(bar) + part;
            pictures.push_back({qelcore::WideToUtf8(name), ModelBox(core.get(), dev, L"Vm_night_bars_01.QELM", name.c_str())});
        }
    // An empty box would overlap nothing and pass every check below, so each picture must be drawn
    // first.
    for (const SPicture& p : pictures) ASSERT_FALSE(p.box.Empty()) << p.name << " is drawn";

    for (size_t i = 0; i < lines.size(); ++i) {
        const SLine& line = lines[i];
        SCOPED_TRACE(line.name);
        ASSERT_FALSE(line.text.Empty()) << "its text is drawn";
        EXPECT_TRUE(line.box.OnScreen()) << line.box;
        // The text within its box (a line that wrapped would stand out of it).
        EXPECT_TRUE(line.text.l >= line.box.l - 0.5f && line.text.r <= line.box.r + 0.5f &&
                    line.text.b >= line.box.b - 0.5f && line.text.t <= line.box.t + 0.5f)
            << line.text << " in " << line.box;
        // Starting at i + 1 tests each pair of lines once.
        for (size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(line.box.Overlaps(lines[j].box)) << line.box << " and " << lines[j].name << " " << lines[j].box;
        for (const SPicture& p : pictures)
            EXPECT_FALSE(line.box.Overlaps(p.box)) << line.box << " crosses " << p.name << " " << p.box;
    }
}

} // namespace day_test
