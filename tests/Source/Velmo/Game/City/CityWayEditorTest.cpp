// SPDX-License-Identifier: GPL-3.0-or-later
// The way editor over the shipped city: its copy of the graph, picking, dragging,
// linking, marking and deleting points with the places' doors kept in step, a door
// given with the key and a click, saving (the unedited city saves to the same bytes;
// a failed write is told) and its music.
#include "CityMapFixture.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "CityWayEditor.h"
#include "MessageBoxQueue.h"
#include "Velmo.h"

namespace city_test {

namespace {

constexpr int kDikLeftCtrl = 0x1D, kDikW = 0x11, kDikDelete = 0xD3, kDikC = 0x2E, kDikB = 0x30;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class WayEditor : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        editor = std::make_unique<CCityWayEditor>(core.get());
        g_pCityWayEditor = editor.get();
        editor->LoadForm(map->Graph());
    }
    void TearDown() override {
        g_pCityWayEditor = nullptr;
        editor.reset();
        CityMap::TearDown();
    }
    // One editor frame with the mouse at (x, z); button 0 pressed this frame when click.
    void Frame(float x, float z, bool click = false, int key = 0) {
        MoveTo(x, z);
        if (click) Button(0, true);
        if (key) Key(key, true);
        NextInput();
        editor->Update(0.02f, cursor.get());
        if (click) Button(0, false);
        if (key) Key(key, false);
        NextInput();
        editor->Update(0.02f, cursor.get());
    }
    void ClickPoint(int index, int key = 0) {
        const qelmath::Vec3& p = editor->m_points[static_cast<size_t>(index)].position;
        Frame(p.x, p.z, true, key);
    }
    // A small graph of four points in a row, 100 apart; no doors.
    void UseRow() {
        CWayGraph row(4);
        for (int i = 0; i < 4; ++i) row.SetPoint(i, -150.0f + 100.0f * i, 0.0f);
        editor->LoadForm(row);
    }
    std::vector<int>& Links(int index) { return editor->m_points[static_cast<size_t>(index)].links; }
    std::unique_ptr<CCityWayEditor> editor;
};

TEST_F(WayEditor, CopiesTheGraphAndSavesTheUneditedCityToTheSameBytes) {
    ASSERT_EQ(editor->m_points.size(), static_cast<size_t>(map->Graph().Count()));
    size_t links = 0;
    for (const auto& p : editor->m_points) links += p.links.size();
    EXPECT_EQ(links, 108u);
    EXPECT_EQ(editor->m_points[61].position.y, 200.0f);
    EXPECT_EQ(editor->m_selection, 0);
    EXPECT_EQ(editor->m_closed, 1);
    ASSERT_TRUE(editor->Save(Path("saved.map")));
    const std::string saved = Slurp(dir / "saved.map");
    const std::string shipped = Slurp(fs::path(RW_SOURCE_DIR) / "DataLoc/Maps/city.map");
    ASSERT_EQ(saved.size(), shipped.size());
    const auto diff = std::mismatch(saved.begin(), saved.end(), shipped.begin());
    const size_t at = static_cast<size_t>(diff.first - saved.begin()) & ~size_t{3};
    float mine = 0, theirs = 0;
    if (at < saved.size()) {
        std::memcpy(&mine, saved.data() + at, 4);
        std::memcpy(&theirs, shipped.data() + at, 4);
    }
    EXPECT_TRUE(diff.first == saved.end()) << "byte " << at << ": " << mine << " against " << theirs;
    // An empty graph: N = 0, no points, no matrix, then the doors.
    editor->LoadForm(CWayGraph());
    ASSERT_TRUE(editor->Save(Path("empty.map")));
    EXPECT_EQ(Slurp(dir / "empty.map").size(), 8u + 4u * 28u);
}

TEST_F(WayEditor, APickedPointFollowsTheMouseAndLinksToThePointItIsDroppedOn) {
    UseRow();
    ClickPoint(0);                       // picked up
    EXPECT_EQ(editor->m_selection, 1);
    EXPECT_EQ(editor->m_points[0].state, CCityWayEditor::SWayPoint::kDragged);
    Frame(-120.0f, 30.0f);               // dragged
    EXPECT_FLOAT_EQ(editor->m_points[0].position.x, -120.0f);
    EXPECT_FLOAT_EQ(editor->m_points[0].position.z, 30.0f);
    ClickPoint(1);                       // dropped on point 2: linked
    EXPECT_EQ(editor->m_selection, 0);
    EXPECT_EQ(Links(0), (std::vector<int>{2}));
    EXPECT_EQ(editor->m_points[0].state, CCityWayEditor::SWayPoint::kIdle);
    // Linking them again, either way round, adds nothing.
    ClickPoint(1);
    ClickPoint(0);
    EXPECT_TRUE(Links(1).empty());
    EXPECT_EQ(Links(0), (std::vector<int>{2}));
    // Two clicks on one point: no link to itself.
    ClickPoint(2);
    ClickPoint(2);
    EXPECT_TRUE(Links(2).empty());
    EXPECT_EQ(editor->m_selection, 0);
}

TEST_F(WayEditor, CtrlMarksAPointAndWDoesNot) {
    UseRow();
    Key(kDikLeftCtrl, true);
    ClickPoint(3);
    Key(kDikLeftCtrl, false);
    EXPECT_EQ(editor->m_points[3].state, CCityWayEditor::SWayPoint::kMarked);
    const qelmath::Vec3 kept = editor->m_points[3].position;
    Frame(100.0f, 100.0f);
    EXPECT_EQ(editor->m_points[3].position.x, kept.x);   // a marked point stays
    Frame(300.0f, 300.0f, true);                         // released on nothing
    EXPECT_EQ(editor->m_selection, 0);
    Key(kDikW, true);
    ClickPoint(2);
    Key(kDikW, false);
    EXPECT_EQ(editor->m_points[2].state, CCityWayEditor::SWayPoint::kDragged);
}

TEST_F(WayEditor, DeleteRemovesTheSelectionRenumbersLinksAndDoorsAndCDoesNot) {
    UseRow();
    const std::vector<int> doors = {0, 1, 2, 3, -1};   // the first five places' doors on the row
    for (size_t k = 0; k < g_Places.size(); ++k) g_Places[k]->m_wayPointIndex = k < doors.size() ? doors[k] : -1;
    Links(0) = {2, 3, 4};
    Links(2) = {2, 4};
    Key(kDikLeftCtrl, true);
    ClickPoint(1);                        // point 2 marked, selected
    Key(kDikLeftCtrl, false);
    Frame(300.0f, 300.0f, false, kDikC);  // C: nothing
    EXPECT_EQ(editor->m_points.size(), 4u);
    Frame(300.0f, 300.0f, false, kDikDelete);
    ASSERT_EQ(editor->m_points.size(), 3u);
    EXPECT_EQ(editor->m_selection, 0);
    EXPECT_EQ(Links(0), (std::vector<int>{2, 3}));   // the link to 2 gone, 3 and 4 moved down
    EXPECT_EQ(Links(1), (std::vector<int>{3}));      // the old point 3 kept its link to 4, now 3
    // The places' doors keep to their points: the deleted one's place has none.
    std::vector<int> now;
    for (size_t k = 0; k < doors.size(); ++k) now.push_back(g_Places[k]->m_wayPointIndex);
    EXPECT_EQ(now, (std::vector<int>{0, -1, 1, 2, -1}));
}

TEST_F(WayEditor, ClearEmptiesTheGraphAndTheDoors) {
    auto* clear = editor->GetChild(L"BClear");
    ASSERT_NE(clear, nullptr);
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(clear->GetRect(l, b, r, t));
    Frame((l + r) / 2, (b + t) / 2, true);
    EXPECT_TRUE(editor->m_points.empty());
    for (const CPlace* place : g_Places) EXPECT_EQ(place->m_wayPointIndex, -1);
}

// After a clear, a new point given to the bank with the door key and a click on the building is
// the bank's door in the saved file; the other places have none.
TEST_F(WayEditor, ADoorGivenWithTheKeyAndAClickIsSaved) {
    MakeCurtains();
    map->Hide();
    editor->m_saveFile = Path("city.map");
    editor->ShowWithMenuMusic();
    const auto centre = [this](const wchar_t* name) {
        float l = 0, b = 0, r = 0, t = 0;
        EXPECT_TRUE(editor->GetChild(name) && editor->GetChild(name)->GetRect(l, b, r, t));
        return std::pair{(l + r) / 2, (b + t) / 2};
    };
    // One frame of the game with the editor shown (the places, then the editor), the mouse at (x, z).
    const auto frame = [this](float x, float z, int button = -1) {
        MoveTo(x, z);
        if (button >= 0) Button(button, true);
        NextInput();
        CVelmo::Update(0.02f, cursor.get());
        if (button >= 0) Button(button, false);
        NextInput();
        CVelmo::Update(0.02f, cursor.get());
    };
    frame(centre(L"BClear").first, centre(L"BClear").second, 0);
    ASSERT_TRUE(editor->m_points.empty());
    frame(300.0f, 300.0f, 1);   // a new point
    frame(300.0f, 300.0f, 0);   // picked
    ASSERT_EQ(editor->m_selection, 1);
    CPlace* bank = PlaceOfType(26);
    Key(kDikB, true);
    frame(bank->GetPosition().x, bank->GetPosition().z, 0);
    Key(kDikB, false);
    EXPECT_EQ(bank->m_wayPointIndex, 0);
    frame(centre(L"BSave").first, centre(L"BSave").second, 0);
    const std::string saved = Slurp(dir / "city.map");
    ASSERT_EQ(saved.size(), 8u + 8u + 4u + 4u * g_Places.size());   // one point, one distance
    for (size_t k = 0; k < g_Places.size(); ++k) {
        int32_t door = 0;
        std::memcpy(&door, saved.data() + 20 + 4 * k, 4);
        EXPECT_EQ(door, g_Places[k] == bank ? 0 : -1) << "place " << k;
    }
}

// Her save at the start of level 3 stands away from the map's start.
TEST_F(WayEditor, AFailedWriteIsLoggedAndToldAndTheCharacterStaysWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));
    const int standing = D().currentWayPoint;
    ASSERT_NE(standing, 0);
    Write("readonly", "a file where the folder should be");
    editor->m_saveFile = Path("readonly/city.map");
    auto* save = editor->GetChild(L"BSave");
    ASSERT_NE(save, nullptr);
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(save->GetRect(l, b, r, t));
    Frame((l + r) / 2, (b + t) / 2, true);
    EXPECT_FALSE(fs::is_directory(dir / "readonly"));
    EXPECT_FALSE(NewEntries(qelcore::LogLevel::Error).empty());
    EXPECT_FALSE(MessageBoxQueue().empty());
    EXPECT_EQ(D().currentWayPoint, standing);
    // A good write puts the character back at the start of the map.
    editor->m_saveFile = Path("city.map");
    Frame((l + r) / 2, (b + t) / 2, true);
    EXPECT_TRUE(fs::exists(dir / "city.map"));
    EXPECT_EQ(D().currentWayPoint, 0);
}

TEST_F(WayEditor, LeavingResumesTheGameMusicOfTheLevel) {
    // Her first day's save is at level 0, the start of level 3's at 3.
    const struct { const char* what; bool character; const char* save; int level; const wchar_t* track; } cases[] = {
        {"level 0", true, "playthrough/tutorial07.vlm", 0, L"track_game02"},
        {"level 3", true, "playthrough/level03.vlm", 3, L"track_game01"},
        {"no character", false, "playthrough/tutorial07.vlm", 0, L"track_game02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core->GetSound()->StopAll();
        ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
        ASSERT_EQ(D().level, c.level);
        g_pPersonage = c.character ? person : nullptr;
        editor->ShowWithMenuMusic();
        EXPECT_TRUE(Playing(L"track_menu"));
        EXPECT_EQ(editor->m_closed, 0);
        editor->HideWithGameMusic();
        EXPECT_TRUE(Playing(c.track));
        EXPECT_EQ(editor->m_closed, 1);
        g_pPersonage = person;
    }
}

} // namespace city_test
