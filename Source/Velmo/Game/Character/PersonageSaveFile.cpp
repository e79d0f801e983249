// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonageSaveFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <cmath>
#include <cstddef>

#include "Personage.h"
#include "SaveHost.h"
#include "UserName.h"
#include "WayGraph.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelmath/Saturate.h"

namespace fs = std::filesystem;

namespace {

void Info(const wchar_t* text, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::LogInfo(text, where);
}
void Warn(const std::wstring& text, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::LogWarning(text, where);
}

// The file an existing save path names, letter case ignored; empty when none.
fs::path Existing(const std::wstring& path) { return qelcore::ResolvePath(path); }

// Valid only when the length equals record + 4 x N for a non-negative N;
// computed in 64 bits so that no N can wrap onto a short file.
bool LengthMatches(uintmax_t length, int32_t pathCount) {
    if (pathCount < 0) return false;
    return length == kPersonageDataSize + 4ull * static_cast<uint64_t>(pathCount);
}

// The character stops where it stands: no path, and a walk state becomes rest.
void DropWalk(SPersonageData& d, std::vector<uint32_t>& path) {
    path.clear();
    d.walkProgress = 0.0f;
    if (d.dayState == 1 || d.dayState == 2) d.dayState = 0;
}

// Where a save goes: over an existing file or into an existing folder whatever
// their letter case, else exactly as named.
fs::path SaveTarget(const std::wstring& path) {
    if (fs::path existing = Existing(path); !existing.empty()) return existing;
    const fs::path normal = qelcore::NormalizePath(path);
    if (!normal.has_parent_path()) return normal;
    const fs::path folder = qelcore::ResolvePath(qelcore::ToWide(normal.parent_path()));
    return folder.empty() ? normal : folder / normal.filename();
}

} // namespace

std::wstring CPersonageSaveFile::PathFor(const std::wstring& name, const std::wstring& userFolder) {
    // The record's name may come from any file on disk: it is cleaned as a
    // profile's name is and the result must stay inside VelmoSaves.
    const std::wstring folder = userFolder.empty() ? ISaveHost::Current().UserFolder() : userFolder;
    return UserFileIn(folder, L"VelmoSaves", name, L".vlm");
}

ESaveCheck CPersonageSaveFile::Check(const std::wstring& path, int32_t* pathCount) {
    // Only what was actually read can prove a file bad; any failure to get at
    // the bytes says nothing about them.
    const fs::path file = Existing(path);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return ESaveCheck::Unopenable;
    const uintmax_t length = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return ESaveCheck::Unopenable;
    uint32_t signature = 0;
    if (length >= 4 && !in.read(reinterpret_cast<char*>(&signature), 4)) return ESaveCheck::Unopenable;
    if (signature != kPersonageSignature) {
        Info(L"Version of save file, which trying to read, is old.");
        return ESaveCheck::BadSignature;
    }
    int32_t count = -1;
    constexpr size_t kCountAt = offsetof(SPersonageData, pathCount);
    if (length >= kCountAt + 4) {
        in.seekg(kCountAt);
        if (!in.read(reinterpret_cast<char*>(&count), 4)) return ESaveCheck::Unopenable;
    }
    if (!LengthMatches(length, count)) {
        Info(L"Size of save file is bad!");
        return ESaveCheck::BadSize;
    }
    if (pathCount) *pathCount = count;
    return ESaveCheck::Valid;
}

int CPersonageSaveFile::Save(const std::wstring& path) {
    SPersonageData& record = m_p.Data();
    const std::vector<uint32_t>& walk = m_p.Path();
    record.pathCount = static_cast<int32_t>(walk.size());
    std::string bytes(kPersonageDataSize + 4 * walk.size(), '\0');
    std::memcpy(bytes.data(), &record, kPersonageDataSize);
    if (!walk.empty()) std::memcpy(bytes.data() + kPersonageDataSize, walk.data(), 4 * walk.size());

    if (path.empty()) {
        qelcore::LogError(L"Personage Data don't saved: no save file may be made from the name.");
        return 0;
    }
    const fs::path target = SaveTarget(path);
    // Whatever lies there and is not a save this game can read (a folder, a
    // device, a file it may not open) may be a player's: never written over.
    if (!Existing(path).empty() && Check(path) != ESaveCheck::Valid) {
        qelcore::LogError(L"Personage Data don't saved: " + qelcore::ToWide(target) +
                          L" is not a save that can be read; nothing is written over it.");
        return 0;
    }
    // Only the save folder itself is ever made, never the folders above it.
    std::error_code ec;
    if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) {
        Info(L"Save directory does not exist. Creating Save folder.");
        fs::create_directory(target.parent_path(), ec);
    }
    if (!qelcore::WriteFileAtomic(target, bytes.data(), bytes.size(), qelcore::EWriteSync::Durable)) {
        qelcore::LogError(L"Personage Data don't saved.");
        return 0;
    }
    qelcore::InvalidatePathCache();
    return 1;
}

int CPersonageSaveFile::Load(const std::wstring& path, int wayPointCount) {
    int32_t count = 0;
    const ESaveCheck check = Check(path, &count);
    if (check == ESaveCheck::Unopenable) Info(L"Personage Data don't loaded.");
    if (check != ESaveCheck::Valid) return 0;
    // A path longer than the graph cannot be a walk over it; its words are not even read.
    const bool pathFits = wayPointCount <= 0 || count <= wayPointCount;
    std::vector<uint32_t> words(pathFits ? static_cast<size_t>(count) : 0);
    auto data = std::make_unique<SPersonageData>();
    std::ifstream in(Existing(path), std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(data.get()), kPersonageDataSize) ||
        (!words.empty() && !in.read(reinterpret_cast<char*>(words.data()), 4 * static_cast<std::streamsize>(words.size())))) {
        Info(L"Size of save file is bad!");
        return 0;
    }
    std::memcpy(static_cast<void*>(&m_p.Data()), data.get(), kPersonageDataSize);
    m_p.Path() = std::move(words);
    if (!pathFits) {
        Warn(L"Saved walk path does not fit the way graph; the walk is dropped.");
        DropWalk(m_p.Data(), m_p.Path());
    }
    ValidateIndices(wayPointCount);
    ValidateNumbers();
    m_p.SyncImageLook();
    return 1;
}

namespace {

// Puts *value back into lo..hi (to fallback when outside) with a warning; 1 when changed.
int Keep(int32_t* value, int32_t lo, int32_t hi, int32_t fallback, const wchar_t* what) {
    if (*value >= lo && *value <= hi) return 0;
    Warn(qelcore::FormatWide(L"Saved %s %i is out of range; %i is used.", what, *value, fallback));
    *value = fallback;
    return 1;
}

// Feed lines whose icon name fills its field without an end lose the icon (one warning for all); 1 when any did.
int RepairFeedIconNames(SPersonageData& d) {
    int lines = 0;
    for (SFeedRecord& slot : d.feed) {
        if (!slot.used || std::find(std::begin(slot.iconName), std::end(slot.iconName), 0) != std::end(slot.iconName))
            continue;
        std::fill(std::begin(slot.iconName), std::end(slot.iconName), 0);
        ++lines;
    }
    if (lines == 0) return 0;
    Warn(qelcore::FormatWide(L"Saved feed: %i icon name(s) without an end; those lines show no icon.", lines));
    return 1;
}

} // namespace

int CPersonageSaveFile::ValidateIndices(int wayPointCount) {
    SPersonageData& d = m_p.Data();
    std::vector<uint32_t>& walk = m_p.Path();
    int fixes = 0;
    if (wayPointCount > 0) {
        bool pathOk = walk.size() <= static_cast<size_t>(wayPointCount);
        for (uint32_t w : walk) pathOk = pathOk && w < static_cast<uint32_t>(wayPointCount);
        if (!pathOk) {
            Warn(L"Saved walk path does not fit the way graph; the walk is dropped.");
            DropWalk(d, walk);
            ++fixes;
        }
        if (d.currentWayPoint < 0 || d.currentWayPoint >= wayPointCount) {
            // Back at rest on the reset point.
            fixes += Keep(&d.currentWayPoint, 0, wayPointCount - 1, 0, L"way point");
            DropWalk(d, walk);
            m_p.PlaceAtCurrentWayPoint();
        }
    }
    d.pathCount = static_cast<int32_t>(walk.size());
    fixes += Keep(&d.level, 0, kLevelCount, 0, L"level");
    fixes += Keep(&d.gender, 0, 1, 1, L"gender");
    fixes += Keep(&d.dayState, 0, 6, 0, L"day state");
    fixes += Keep(&d.tutorialStep, -1, 20, 20, L"tutorial step");
    fixes += Keep(&d.currentJob, -1, kJobCount - 1, -1, L"job");
    if (d.homeType != -1) fixes += Keep(&d.homeType, 1, 3, -1, L"home type");
    fixes += Keep(&d.vehicleId, 0, kVehicleRecords - 1, 0, L"vehicle");
    // No purchase or instalment takes the money below 0: a debt is no sum the game can hold.
    fixes += Keep(&d.money, 0, INT32_MAX, 0, L"money");
    fixes += RepairFeedIconNames(d);
    return fixes;
}

// The floats of a loaded save: any value on disk is possible, but the day step,
// the bank and the walk convert and add them. Each is brought back to a finite
// value inside the range its use implies, with a warning row per field.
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

int CPersonageSaveFile::ValidateNumbers() {
    auto* base = reinterpret_cast<unsigned char*>(&m_p.Data());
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
