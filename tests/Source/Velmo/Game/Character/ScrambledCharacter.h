// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A character far from the defaults, for save round trips: every byte random,
// then the fields that index arrays put back into range so that loading keeps
// them as they are. Shared by the save tests and the save fixtures' generator.
#include <iterator>

#include "Personage.h"
#include "PersonageSaveFile.h"
#include "qelcore/Random.h"

namespace rwtest {

inline void ScrambleCharacter(CPersonage& p) {
    auto* bytes = reinterpret_cast<unsigned char*>(&p.Data());
    for (size_t i = 0; i < sizeof(SPersonageData); ++i) bytes[i] = static_cast<unsigned char>(qel::Rand());
    SPersonageData& d = p.Data();
    d.signature = kPersonageSignature;
    d.currentWayPoint = 17;
    d.level = 7;
    d.gender = 0;
    d.dayState = 2;
    d.tutorialStep = 5;
    d.currentJob = 42;
    d.homeType = 2;
    d.vehicleId = 42;
    for (SFeedRecord& line : d.feed) line.iconName[std::size(line.iconName) - 1] = 0;
    p.Path() = {3, 9, 17};
    // Random bytes make floats no game reaches (NaN, 1e38); a load brings those
    // back into range, so the record starts from what a save can hold.
    CPersonageSaveFile(p).ValidateNumbers();
}

} // namespace rwtest
