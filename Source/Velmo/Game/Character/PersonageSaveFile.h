// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save file of a personage: the record byte for byte, then the walk path
// words. Written through a temporary file renamed over the old one; read only
// when valid, and then every index and float of the record is brought back
// into the range its use implies.
#include <cstdint>
#include <string>

class CPersonage;

// What a look at a save file found.
enum class ESaveCheck {
    Valid,
    Unopenable,     // missing or unreadable: nothing is known about its contents
    BadSignature,   // proven bad
    BadSize,        // proven bad: length is not record + 4 x path count
};

class CPersonageSaveFile {
public:
    explicit CPersonageSaveFile(CPersonage& personage) : m_p(personage) {}

    // VelmoSaves\<name>.vlm under the per-user folder (empty: the working
    // folder) for the name's cleaned form; empty when no file may be made from it.
    static std::wstring PathFor(const std::wstring& name, const std::wstring& userFolder = {});
    // Signature and length; pathCount receives the stored path count when read.
    static ESaveCheck Check(const std::wstring& path, int32_t* pathCount = nullptr);

    // Writes the record and the path (the record's path count brought up to
    // date first); creates the save folder when missing. 1 on success; on
    // failure the old file is left as it was. Only a valid save or nothing is
    // ever replaced.
    int Save(const std::wstring& path);
    // Reads a valid save over the record and the path; 0 (and nothing changed)
    // when the file is not valid. See CPersonage::LoadFromFile.
    int Load(const std::wstring& path, int wayPointCount);
    // The repairs of a loaded record; each answers how many values it changed,
    // with a warning per value. Every index field later code uses as an array
    // index is brought back into range, and the money to 0 or more; every
    // float to a finite value inside the range its use implies.
    int ValidateIndices(int wayPointCount);
    int ValidateNumbers();

private:
    CPersonage& m_p;
};
