// SPDX-License-Identifier: GPL-3.0-or-later
// The player save: the start-up check, the load, a day step, frames of the day
// cycle and the walk over the shipped city graph, then a save.
#include "FuzzTargets.h"

#include "Personage.h"
#include "Velmo.h"
#include "WayGraph.h"
#include "qelcore/StringUtil.h"

namespace rwfuzz {

int FuzzSave(const uint8_t* data, size_t size) {
    static CWayGraph* graph = [] {
        auto* g = new CWayGraph(0);
        g->Load(qelcore::Utf8ToWide(SourcePath("DataLoc/Maps/city.map")), 0, nullptr);
        g_pWayGraph = g;
        CVelmo::InitRequirementNames();
        return g;
    }();
    const std::wstring path = WriteScratch("VelmoSaves/Fuzz.vlm", {reinterpret_cast<const char*>(data), size});
    if (CPersonage::CheckSaveFile(path) != ESaveCheck::Valid) return 0;
    CPersonage p(nullptr, nullptr);
    if (p.LoadFromFile(path, graph->Count()) != 1) return 0;
    p.StartNewDay();
    for (int frame = 0; frame < 20; ++frame) p.Update(0.05f, nullptr);
    p.SaveToFile(qelcore::Utf8ToWide(ScratchFolder()) + L"\\VelmoSaves\\Out.vlm");
    return 0;
}

} // namespace rwfuzz
