// SPDX-License-Identifier: GPL-3.0-or-later
// The floats of a loaded save: any value on disk is possible, but the day step,
// the bank and the walk convert and add them. Each is brought back to a finite
// value inside the range its use implies, with a warning row per field.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "Personage.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelmath/Saturate.h"

namespace {

constexpr float kHuge = 1.0e9f;   // beyond any amount or time the game reaches

struct SFloatField {
    const wchar_t* name;
    size_t offset;
    size_t count;
    float lo, hi;
};

#define RW_FLOATS(field, lo, hi) \
    SFloatField { L## #field, offsetof(SPersonageData, field), sizeof(SPersonageData::field) / sizeof(float), lo, hi }

const SFloatField kFields[] = {
    RW_FLOATS(bodyColors, -kHuge, kHuge),       RW_FLOATS(homeWalkSpeed, -kHuge, kHuge),
    RW_FLOATS(walkProgress, -kHuge, kHuge),     RW_FLOATS(walkPos, -kHuge, kHuge),
    RW_FLOATS(morningTimer, -kHuge, kHuge),     RW_FLOATS(dayTimeLeft, -kHuge, kHuge),
    RW_FLOATS(happiness, -kHuge, kHuge),        RW_FLOATS(fatigue, -kHuge, kHuge),
    RW_FLOATS(satiety, -kHuge, kHuge),          RW_FLOATS(intelligence, -kHuge, kHuge),
    RW_FLOATS(practicality, -kHuge, kHuge),     RW_FLOATS(charm, -kHuge, kHuge),
    RW_FLOATS(charmBonus, -kHuge, kHuge),       RW_FLOATS(trophies, 0.0f, 100.0f),
    RW_FLOATS(walkSpeed, -kHuge, kHuge),        RW_FLOATS(walkSatietyRate, -kHuge, kHuge),
    RW_FLOATS(nightProgress, 0.0f, 1.0f),       RW_FLOATS(jobExperience, 0.0f, 100.0f),
    RW_FLOATS(jobLossOfTime, -kHuge, kHuge),    RW_FLOATS(jobHappiness, -kHuge, kHuge),
    RW_FLOATS(loan, 0.0f, kHuge),               RW_FLOATS(deposit, 0.0f, kHuge),
    RW_FLOATS(loanRate, 0.0f, 100.0f),          RW_FLOATS(depositRate, 0.0f, 100.0f),
    RW_FLOATS(depositCarry, 0.0f, kHuge),       RW_FLOATS(loanCarry, 0.0f, kHuge),
    RW_FLOATS(careerCardValuesA, -kHuge, kHuge), RW_FLOATS(careerCardValuesB, -kHuge, kHuge),
    RW_FLOATS(taskBar, -kHuge, kHuge),          RW_FLOATS(moneySpentOnFood, -kHuge, kHuge),
    RW_FLOATS(playedTime, 0.0f, kHuge),         RW_FLOATS(dayLength, -kHuge, kHuge),
    RW_FLOATS(mapEventTimer, -kHuge, kHuge),
};

#undef RW_FLOATS

} // namespace

int CPersonage::ValidateNumbers() {
    auto* base = reinterpret_cast<unsigned char*>(&m_Data);
    int fixes = 0;
    for (const SFloatField& f : kFields) {
        for (size_t i = 0; i < f.count; ++i) {
            float value;
            std::memcpy(&value, base + f.offset + i * sizeof(float), sizeof value);
            if (std::isfinite(value) && value >= f.lo && value <= f.hi) continue;
            const float kept = qelmath::ClampFinite(value, f.lo, f.hi, f.lo < 0.0f ? 0.0f : f.lo);
            qelcore::LogWarning(qelcore::FormatWide(L"Saved %s[%i] is not a usable number; %s is used.", f.name,
                                                    static_cast<int>(i), qelcore::FormatFloat(kept, 2).c_str()));
            std::memcpy(base + f.offset + i * sizeof(float), &kept, sizeof kept);
            ++fixes;
        }
    }
    return fixes;
}
