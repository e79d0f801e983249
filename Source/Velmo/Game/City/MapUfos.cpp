// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapUfos.h"

#include "MaxAnim.h"
#include "PersonageData.h"
#include "SimpleFrameAnim.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Each group's objects use the base names with that group's suffix, so group 0 takes the bare
// names and group 1 the names ending in "_2".
constexpr const wchar_t* kSuffix[CMapUfos::kGroups] = {L"", L"_2"};
constexpr const wchar_t* kFlights[CMapUfos::kGroups] = {L"Data\\Velmo\\Animations\\Map\\Vm_map_anim_tarelka.xaf",
                                                       L"Data\\Velmo\\Animations\\Map\\Vm_map_anim_tarelka_2.xaf"};
constexpr const wchar_t* kSaucers[CMapUfos::kGroups] = {L"Data\\Velmo\\XMLs\\FrameAnimations\\UFO.xml",
                                                       L"Data\\Velmo\\XMLs\\FrameAnimations\\UFO2.xml"};
constexpr const wchar_t* kStatues[CMapUfos::kGroups] = {L"perec", L"perec_green"};
// Part 0 is the one the saucer is hooked to, the one Flying reads and the one Draw checks before
// showing a statue.
constexpr const wchar_t* kPartNames[CMapUfos::kParts] = {L"anim_tarelka_01",     L"tarelka_svet_01",
                                                        L"tarelka_svet_02",     L"anim_tarelka_obj_01",
                                                        L"anim_tarelka_obj_02", L"anim_tarelka_obj_03"};

// A null part counts as not stopped, so without part 0 Flying reports false and Draw shows no
// statue.
bool Stopped(const CMaxAnim* part) {
    return part && (part->GetMode() == CMaxAnim::kStopped || part->GetMode() == CMaxAnim::kFinished);
}

// Nulling the pointer after the delete lets Release run again, from Build or the destructor,
// without deleting the same object twice.
template <class T> void Destroy(T*& p) {
    delete p;
    p = nullptr;
}

} // namespace

void CMapUfos::Build(const wchar_t* modelFile) {
    // A second Build first frees everything the earlier one made.
    Release();
    for (int g = 0; g < kGroups; ++g) {
        SGroup& group = m_groups[static_cast<size_t>(g)];
        group.saucer = new CSimpleFrameAnim(m_core);
        // A saucer that fails to load is dropped, so the later hook to part 0 is skipped for that
        // group.
        if (!group.saucer->LoadFromXml(kSaucers[g])) {
            qelcore::LogWarning(qelcore::FormatWide(L"%s can't load.", kSaucers[g]));
            Destroy(group.saucer);
        } else {
            group.saucer->Play();
        }
        for (int p = 0; p < kParts; ++p) {
            // The same name is passed as the object's name and as its node in the keys file.
            const std::wstring name = std::wstring(kPartNames[p]) + kSuffix[g];
            auto* part = new CMaxAnim(m_core);
            // Only a result of 1 counts as loaded; any other result leaves this slot null and the
            // other parts still load.
            if (part->Load(modelFile, name, kFlights[g], name, 0) != 1) {
                qelcore::LogWarning(qelcore::FormatWide(L"%s can't load.", name.c_str()));
                delete part;
                continue;
            }
            group.parts[static_cast<size_t>(p)] = part;
        }
        // The saucer's spinning frames fly where the first part's keys take them.
        if (group.parts[0] && group.saucer) group.parts[0]->SetTarget(group.saucer);
        group.statue = new qelgame::CStaticObject3D(m_core);
        // A result of zero or below is a failure; the group then has no statue to draw.
        if (group.statue->LoadModel(modelFile, kStatues[g], 9, 0) <= 0) {
            qelcore::LogWarning(qelcore::FormatWide(L"%s can't load.", kStatues[g]));
            Destroy(group.statue);
        }
    }
}

// Only the parts restart here; the saucer's frames were set playing in Build and keep going.
void CMapUfos::StartFlight(int i) {
    for (CMaxAnim* part : m_groups[static_cast<size_t>(i)].parts)
        if (part) part->PlayOnce();
}

bool CMapUfos::Flying(int i) const {
    const CMaxAnim* main = m_groups[static_cast<size_t>(i)].parts[0];
    return main && !Stopped(main);
}

// The countdown and done flag live in the character's data, so a flight that has started is never
// started again for that player.
void CMapUfos::Update(float dt, SPersonageData* character) {
    if (character) {
        for (int g = 0; g < kGroups; ++g) {
            if (character->mapEventsDone[g] != 0) continue;   // flown: its countdown stays as it is
            // For example, with a timer of 3.0 and dt of 0.5, the sixth call brings it to exactly
            // 0, marks the group done and starts its flight.
            character->mapEventTimer[g] -= dt;
            if (character->mapEventTimer[g] > 0.0f) continue;
            character->mapEventsDone[g] = 1;
            StartFlight(g);
        }
    }
    // The animations advance even when no character is given; only the countdowns wait for one.
    for (SGroup& group : m_groups) {
        if (group.saucer) group.saucer->Update(dt, nullptr);
        for (CMaxAnim* part : group.parts)
            if (part) part->Update(0.5f * dt, nullptr);
    }
}

void CMapUfos::Draw(const SPersonageData* character) const {
    for (int g = 0; g < kGroups; ++g) {
        const SGroup& group = m_groups[static_cast<size_t>(g)];
        // The red statue stands until the first flight takes it; the green one once the second has left it.
        const int flown = character ? character->mapEventsDone[g] : 0;
        // A statue is drawn only while part 0 is in its stopped or finished mode, so neither
        // statue shows during a flight.
        const bool statueStands = g == 0 ? flown == 0 : flown == 1;
        if (group.statue && statueStands && Stopped(group.parts[0])) group.statue->Render();
        for (CMaxAnim* part : group.parts)
            if (part) part->Render();
    }
}

void CMapUfos::Load(int flags) {
    for (SGroup& group : m_groups) {
        if (group.saucer && !group.parts[0]) group.saucer->Load(flags);   // else the part passes it on
        for (CMaxAnim* part : group.parts)
            if (part) part->Load(flags);
        if (group.statue) group.statue->Load(flags);
    }
}

void CMapUfos::UnLoad(int flags) {
    for (SGroup& group : m_groups) {
        if (group.saucer && !group.parts[0]) group.saucer->UnLoad(flags);   // else the part passes it on
        for (CMaxAnim* part : group.parts)
            if (part) part->UnLoad(flags);
        if (group.statue) group.statue->UnLoad(flags);
    }
}

// Parts, saucer and statue all end up null, so Build may follow or the destructor may call this
// again.
void CMapUfos::Release() {
    for (SGroup& group : m_groups) {
        for (CMaxAnim*& part : group.parts) Destroy(part);   // before the saucer they drive
        Destroy(group.saucer);
        Destroy(group.statue);
    }
}
