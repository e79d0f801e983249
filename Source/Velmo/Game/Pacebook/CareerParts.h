// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The career tab's and cards' model parts: one object of a model file each,
// null when the file lacks it (the caller draws what it has).
#include <string>

namespace qelgame { class CGameCore; }

template <class T> T* LoadCareerPart(qelgame::CGameCore* core, const wchar_t* file, const std::wstring& name) {
    auto* part = new T(core);
    if (part->LoadModel(file, name, 9, 0) <= 0) {
        delete part;
        return nullptr;
    }
    return part;
}

template <class T> void DeleteCareerPart(T*& p) {
    delete p;
    p = nullptr;
}
