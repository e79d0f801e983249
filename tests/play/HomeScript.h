// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player at home, buying a home and furnishing it, played on the real
// program. The first run makes Ann through the front door (FrontDoorScript); her save
// is then prepared (the first home, money 3000, a 5001 fridge with two packets,
// hungry, the day young, the hotel and the furniture store open, standing at her
// door); the second run walks home, rests, eats, buys the hotel, papers it in
// the furniture store and leaves through the menu. With shots, the home, the
// kitchen, the dialog and the store's modes are saved as shots/<name>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FrontDoorScript.h"
#include "Personage.h"
#include "PlayRun.h"
#include "PersonageFields.h"
#include "WayGraph.h"
#include "qelcore/Xml.h"

namespace rwtest {

struct SHomePixels {
    int home[2], hotel[2], store[2], packet[2];
};

// The screen pixel of an object's origin in a model file of the tree (px = x + 512, py = 384 - z).
inline bool ObjectPixel(const std::string& file, const std::wstring& name, int out[2]) {
    qelxml::CXmlDocument doc;
    const std::filesystem::path path = std::filesystem::path(RW_SOURCE_DIR) / "Data" / "Models" / file;
    if (!doc.Load(path.wstring()) || !doc.Root()) return false;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        if (qelxml::ValueUtf8(qelxml::FindExact(e, L"Name")) != name) continue;
        float x = 0, y = 0, z = 0;
        if (std::swscanf(qelxml::ValueUtf8(qelxml::FindExact(e, L"Position")).c_str(), L"%f %f %f", &x, &y, &z) != 3)
            return false;
        out[0] = static_cast<int>(x + 512.0f);
        out[1] = static_cast<int>(384.0f - z);
        return true;
    }
    return false;
}

inline bool HomePixels(SHomePixels& p) {
    return ObjectPixel("Vm_main_map.QELT", L"dom_1_T", p.home) && ObjectPixel("Vm_main_map.QELT", L"dom_2_T", p.hotel) &&
           ObjectPixel("Vm_main_map.QELT", L"mag_mebel_T", p.store) &&
           ObjectPixel("Vm_kuhnya_menu_01.QELT", L"holodilnik_01_pod_paket_01_T", p.packet);
}

// Ann's record as the second run starts it: standing at the door of place type atType (1..28).
inline void PrepareHomeSave(CPersonage& ann, int atType = 1) {
    SPersonageData& d = ann.Data();
    CPersonageFields f(d);
    f.OpenAllGates();
    for (int type : {1, 2, 18}) f.PlaceHighlight(type) = f.PlaceOpen(type) = 1;
    d.homeType = 1;
    d.money = 3000;
    f.FridgeModel() = 5001;
    d.fridge4[0] = d.fridge4[1] = 1;
    d.kitchenFoodCount = 2;
    d.satiety = 50.0f;
    d.dayTimeLeft = 30.0f;
    d.dayState = 0;
    CWayGraph graph;
    std::vector<int> doors;
    const auto map = std::filesystem::path(RW_SOURCE_DIR) / "DataLoc" / "Maps" / "city.map";
    if (graph.Load(map.wstring(), 28, &doors) && static_cast<int>(doors.size()) >= atType)
        d.currentWayPoint = doors[static_cast<size_t>(atType - 1)];   // the places are in type order
}

// Ann made through the front door, her save then prepared for the home's path.
template <class Edit = void (*)(CPersonage&)>
inline ::testing::AssertionResult MakePreparedAnn(CPlayRun& run, int atType = 1, Edit edit = [](CPersonage&) {}) {
    if (run.Run(FrontDoorScript(false)) != 0) return ::testing::AssertionFailure() << run.Describe();
    const std::wstring save = (run.Folder() / "VelmoSaves" / "Ann.vlm").wstring();
    CPersonage ann(nullptr, nullptr);
    if (ann.LoadFromFile(save, 0) != 1) return ::testing::AssertionFailure() << "no save of Ann";
    PrepareHomeSave(ann, atType);
    edit(ann);
    if (ann.SaveToFile(save) != 1) return ::testing::AssertionFailure() << "Ann's save not written";
    return ::testing::AssertionSuccess();
}

// The way to a building: a click starts the walk, a second one at the door goes in.
inline void WalkInto(std::string& s, const int at[2], int walkFrames) {
    const std::string click = "mouse " + std::to_string(at[0]) + " " + std::to_string(at[1]);
    s += "+1 " + click + "\n+1 button click 0\n";
    s += "+" + std::to_string(walkFrames) + " " + click + "\n+1 button click 0\n";
}

inline std::string HomeScript(const SHomePixels& p, bool shots) {
    std::string s;
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    auto shot = [&](int n, const std::string& name) {
        line("+" + std::to_string(n) + (shots ? " screenshot shots/" + name + ".png" : " mouse 1 1"));
    };
    line("1 wait-log Game state 16 -> 8.");
    line("+40 click BPlay");
    // The level's friend letter over the map, closed.
    line("+0 wait-control QuestText");
    line("+5 click BOk");
    line("+90 mouse " + std::to_string(p.home[0]) + " " + std::to_string(p.home[1]));
    line("+1 button click 0");
    shot(150, "01_home");
    line("+1 click BRest");
    line("+30 click BEat");
    shot(60, "02_kitchen");
    line("+1 mouse " + std::to_string(p.packet[0]) + " " + std::to_string(p.packet[1]));
    line("+2 button click 0");
    line("+30 click BBack");
    line("+60 click BExit");
    line("+150 mouse 1 1");
    WalkInto(s, p.hotel, 500);
    shot(150, "03_buy_home");
    line("+1 click BBuyAppartment");
    line("+30 click BOk");
    line("+150 click BExit");
    line("+150 mouse 1 1");
    WalkInto(s, p.store, 500);
    shot(200, "04_store_goods");
    for (int i = 0; i < 16; ++i) line("+30 click BMinus");   // to the first group, the flooring
    line("+30 click BPlus");                                  // the wallpapers
    line("+60 click BNext");
    shot(200, "05_store_variants");
    line("+1 click BNext");
    shot(200, "06_store_colour");
    // The colour window's OK (its layout place, moved 70 to the left by the window) pressed and released
    // over two frames: the window takes its preset on the frame of a one-frame click.
    line("+1 mouse 352 584");
    line("+2 button down 0");
    line("+2 button up 0");
    line("+150 click BPay");
    line("+60 click BExit");
    // Back on the map, the front door's save path: the escape menu to the main menu, which saves Ann.
    line("+150 click BMenu");
    line("+40 click BExit");
    line("+150 close");
    line("+60 click BYes");
    return s;
}

} // namespace rwtest
