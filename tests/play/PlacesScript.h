// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's round of places, as the places play tests drive it: Play from
// the main menu on a save the game wrote, the level's letter closed, the cafe
// (dishes bought or refused), the bank (the deposit withdrawn, its message
// closed), back on the map and Ctrl+S. The buildings are clicked at the
// centre of their map model, read from the map's model file. With shots,
// each new screen is saved as shots/<n>_<screen>.png.
#include <string>
#include <vector>

#include "PersonageData.h"
#include "PlayPlayer.h"
#include "qelgame/ModelFile.h"

namespace rwtest {

struct SMapPixel {
    int x = 0, y = 0;
};

// Where the building's map model lies on the screen (interface pixels): px = x + 512, py = 384 - z.
inline SMapPixel BuildingPixel(const std::wstring& building) {
    const std::string path = std::string(RW_SOURCE_DIR) + "/Data/Models/Vm_main_map.QELM";
    const auto map = qelgame::CModelFile::Open(std::wstring(path.begin(), path.end()), nullptr);
    const qelgame::SModelObject* object = map ? map->Find(building) : nullptr;
    if (!object) return {-1, -1};
    return {static_cast<int>(object->position.x + 512.0f), static_cast<int>(384.0f - object->position.z)};
}

class CScriptWriter {
public:
    explicit CScriptWriter(bool shots) : m_shots(shots) {}
    // A line n frames after the one above (plus any pause left by a shot not taken).
    void Line(int n, const std::string& what) {
        m_text += "+" + std::to_string(n + m_pause) + " " + what + "\n";
        m_pause = 0;
    }
    void First(const std::string& line) { m_text += line + "\n"; }
    // A player's steps: each 20 frames after the one above, a wait at once.
    void Steps(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) Line(line.rfind("wait", 0) == 0 ? 0 : 20, line);
    }
    // After a pause of n frames: the screen saved, or (without shots) only the pause.
    void Shot(int n, const std::string& name) {
        if (m_shots) Line(n, "screenshot shots/" + name + ".png");
        else m_pause += n;
    }
    // The map's menu button at rest: the map is drawn. The curtain still opens
    // over it for a moment, and clicks wait for it.
    void WaitForMap() {
        Line(0, "wait-control BMenu");
        m_pause += 30;
    }
    // After Play the level's friend letter comes over the map: read, closed,
    // and the map's buttons given back as it fades out (a fixed pause: the
    // map's own buttons can stand at rest before the letter has gone).
    void CloseLevelLetter(const std::string& shot = {}) {
        Line(0, "wait-control QuestText");
        if (!shot.empty()) Shot(15, shot);
        Line(5, "click BOk");
        m_pause += 60;
    }
    // Points at the building, lets its hint come, clicks; the walk and the
    // curtain end when the first-visit hint's OK (firstVisit) or `control` of
    // the place screen has come to rest. The hint is closed with its OK.
    void EnterPlace(const std::wstring& building, const std::string& control, bool firstVisit,
                    const std::string& hoverShot = {}, const std::string& hintShot = {}) {
        const SMapPixel at = BuildingPixel(building);
        Line(10, "mouse " + std::to_string(at.x) + " " + std::to_string(at.y));
        if (!hoverShot.empty()) Shot(20, hoverShot);
        Line(5, "button click 0");
        if (firstVisit) {
            Line(0, "wait-control BOk");
            if (!hintShot.empty()) Shot(1, hintShot);
            Line(1, "click BOk");
        }
        Line(0, "wait-control " + control);
    }
    // An award popup over the map (the map's buttons wait under it), read and closed.
    void CloseAwardPopup() {
        Line(0, "wait-control LTitle");
        Line(5, "click BOk");
        WaitForMap();
    }
    // Through the close box and the exit question.
    void Quit() {
        Line(1, "close");
        Line(40, "click BYes");
    }
    void Save() {
        Line(10, "key down LCONTROL");
        Line(1, "key tap S");
        Line(1, "key up LCONTROL");
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    bool m_shots;
    int m_pause = 0;
};

// A keyword typed into the map's keyword box.
inline void Keyword(CScriptWriter& s, const std::string& word) {
    s.Line(10, "key tap RETURN");
    s.Line(5, "text " + word);
    s.Line(5, "key tap RETURN");
}

// What she does at the cafe: its first dish bought `dishes` times; with `refusedNext`, the
// next dish asked for, which her money does not pay ("NotEnoughMoney", whose box is
// closed). With neither she leaves the cafe at once. Then the bank (`bank`), or straight
// back to the map.
struct SCafeOrder {
    int dishes = 1;
    bool refusedNext = false;
    bool bank = true;
};

// From the save Play loads: the level's letter closed, the cafe (the order),
// the bank (the deposit withdrawn, its message closed), back on the map and Ctrl+S. Neither
// place is new to her: no first-visit note comes. With shots the run ends at the bank
// through the close box and the exit question.
inline std::string PlacesScript(bool shots, SCafeOrder order) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"kafe", "BCancel", false, "01_map_cafe_hovered");
    s.Shot(10, "03_cafe");
    // A dish bought leaves the offer where it was: the next click asks for it again.
    for (int i = 0; i < order.dishes; ++i) s.Line(i == 0 ? 10 : 60, "click BOk");
    if (order.refusedNext) {
        s.Line(60, "click BPlus");
        s.Line(60, "click BOk");
        s.Line(0, "wait-control Message");
        s.Shot(1, "04_cafe_not_enough_money");
        s.Line(1, "click BOk");
        s.Line(0, "wait-control BCancel");
    }
    s.Line(40, "click BCancel");
    s.WaitForMap();
    if (order.bank) {
        s.EnterPlace(L"bank", "BMoneyWithdrawal", false);
        s.Line(10, "click BMoneyWithdrawal");
        s.Line(0, "wait-control Message");
        s.Shot(1, "05_bank_withdrawn");
        s.Line(1, "click BOk");
        s.Line(0, "wait-control BCancel");
        s.Shot(20, "06_bank_panel");
        if (shots) {   // the pictures are all taken
            s.Quit();
            return s.Text();
        }
        s.Line(10, "click BCancel");
        s.WaitForMap();
    }
    s.Save();
    if (shots) s.Quit();
    return s.Text();
}

// Tips switched off at the first new place: "Do not show tips" ticked on the electronics
// store's first-visit note, which its OK closes; the gallery, new too, opens with no note (the
// run fails when its box is drawn) and sells her its first tour; back on the map, Ctrl+S.
inline std::string PlacesTipsOffScript() {
    CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"mag_elektron", "Check", false);
    s.Line(1, "click Check");
    s.Line(5, "click BOk");
    s.Line(0, "wait-control BCancel");
    s.Line(40, "click BCancel");
    s.WaitForMap();
    s.EnterPlace(L"galereya", "BCancel", false);
    for (int i = 0; i < 4; ++i) s.Line(15, "click BMinus");   // the first tour, the cheapest
    s.Line(15, "absent Check");                               // no note came with the place
    // The place's own OK, by where it stands: the note faded at the store keeps a button of that name.
    s.Line(15, "mouse 512 494");
    s.Line(2, "button click 0");
    s.Line(60, "click BCancel");
    s.WaitForMap();
    s.Save();
    return s.Text();
}

} // namespace rwtest
