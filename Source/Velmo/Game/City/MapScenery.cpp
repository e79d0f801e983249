// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapScenery.h"

#include <utility>

#include "MapModels.h"
#include "Palm.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"

void CMapScenery::Load(const CMapModels& models) {
    // Each group's names are numbered from 01 up to its count, as in zontik_01. A model that fails
    // to load is skipped, so m_scenery can hold fewer than the counts add up to.
    for (auto [pattern, count] : {std::pair{L"zontik_%.2d", kUmbrellas}, {L"kyst_%.2d", kBushes},
                                  {L"fonari_%.2d", kLamps}}) {
        for (int n = 1; n <= count; ++n)
            if (auto* model = models.New(CMapModels::kFile, qelcore::FormatWide(pattern, n), true))
                m_scenery.push_back(model);
        models.Step();
    }
    // Each palm takes its List and stolb models of the same number and joins both m_palms and the
    // draw list, with no load check.
    for (int n = 1; n <= kPalms; ++n) {
        auto* palm = new CPalm(models.Core(), CMapModels::kFile, qelcore::FormatWide(L"List_%.2d", n).c_str(),
                               qelcore::FormatWide(L"stolb_%.2d", n).c_str());
        m_palms.push_back(palm);
        g_MapObjects.push_back(palm);
    }
    // All the palms share one loading step.
    models.Step();
}

void CMapScenery::Update(float dt) {
    // The palms sway by dt, with no cursor.
    for (CPalm* palm : m_palms) palm->Update(dt, nullptr);
}

void CMapScenery::AddModels(std::vector<qelgame::CBaseObject*>& out) const {
    out.insert(out.end(), m_scenery.begin(), m_scenery.end());
    out.insert(out.end(), m_palms.begin(), m_palms.end());
}

void CMapScenery::Release() {
    // DeleteAll takes each one off the draw list, deletes it and clears the vector.
    CMapModels::DeleteAll(m_scenery);
    CMapModels::DeleteAll(m_palms);
}
