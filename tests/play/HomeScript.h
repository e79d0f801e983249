// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player at home, buying a home and furnishing it, played on the real
// program from a save the scripted player kept (kHomeSave: at her first home's
// door, rich, the hotel, the grocery and the furniture store open, an empty
// fridge): the grocery's small packet bought twice, home, rest, the first
// packet eaten, the hotel bought, papered in the furniture store, and out
// through the menu. With shots, the home, the kitchen, the dialog and the
// store's modes are saved as shots/<name>.png.
#include <cwchar>
#include <filesystem>
#include <string>

#include "PlacesScript.h"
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

// The way to a building: a click starts the walk, a second one at the door goes in.
inline void WalkInto(std::string& s, const int at[2], int walkFrames) {
    const std::string click = "mouse " + std::to_string(at[0]) + " " + std::to_string(at[1]);
    s += "+1 " + click + "\n+1 button click 0\n";
    s += "+" + std::to_string(walkFrames) + " " + click + "\n+1 button click 0\n";
}

// Level 19 under way (no task done, so no news at Play), standing at her first home's door (way point 33),
// notes off; the fridge she owns (5001) is empty.
inline constexpr const char* kHomeSave = "level19-day191.vlm";
// The grocery's first card, the small packet, bought this many times: a packet a place in the fridge.
inline constexpr int kHomePackets = 2;

inline std::string HomeScript(const SHomePixels& p, bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    // The grocery's carousel opens on a card of its middle: minus down to the first, the small packet.
    s.EnterPlace(L"mag_eda", "BCancel", false);
    for (int i = 0; i < 3; ++i) s.Line(20, "click BMinus");
    for (int i = 0; i < kHomePackets; ++i) s.Line(40, "click BOk");
    s.Line(60, "click BCancel");
    s.WaitForMap();
    s.EnterPlace(L"dom_1", "BRest", false);
    s.Shot(20, "01_home");
    s.Line(1, "click BRest");
    s.Line(30, "click BEat");
    s.Shot(60, "02_kitchen");
    s.Line(1, "mouse " + std::to_string(p.packet[0]) + " " + std::to_string(p.packet[1]));
    s.Line(2, "button click 0");
    s.Line(30, "click BBack");
    s.Line(60, "click BExit");
    s.WaitForMap();
    s.EnterPlace(L"dom_2", "BBuyAppartment", false);
    s.Shot(20, "03_buy_home");
    s.Line(1, "click BBuyAppartment");
    s.Line(30, "click BOk");
    s.Line(150, "click BExit");
    s.WaitForMap();
    s.EnterPlace(L"mag_mebel", "BMinus", false);
    s.Shot(100, "04_store_goods");
    for (int i = 0; i < 16; ++i) s.Line(30, "click BMinus");   // to the first group, the flooring
    s.Line(30, "click BPlus");                                  // the wallpapers
    s.Line(60, "click BNext");
    s.Shot(200, "05_store_variants");
    s.Line(1, "click BNext");
    s.Shot(200, "06_store_colour");
    // The colour window's OK (its layout place, moved 70 to the left by the window) pressed and released
    // over two frames: the window takes its preset on the frame of a one-frame click.
    s.Line(1, "mouse 352 584");
    s.Line(2, "button down 0");
    s.Line(2, "button up 0");
    s.Line(150, "click BPay");
    s.Line(60, "click BExit");
    // Back on the map, the front door's save path: the escape menu to the main menu, which saves Ann.
    s.WaitForMap();
    s.Line(1, "click BMenu");
    s.Line(40, "click BExit");
    s.Line(150, "close");
    s.Line(60, "click BYes");
    return s.Text();
}

} // namespace rwtest
