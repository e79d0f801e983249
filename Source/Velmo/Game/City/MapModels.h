// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the city map's parts make and free their models. A model that fails to
// load is logged and left out (the map always loads on); one drawn among the
// map's objects joins their draw list and leaves it when it is freed. While the
// start's load runs, each group of models ends with a loading step.
#include <string>
#include <vector>

namespace qelgame {
class CBaseObject;
class CGameCore;
class CStaticObject3D;
} // namespace qelgame

class CMapModels {
public:
    static constexpr const wchar_t* kFile = L"Vm_main_map.QELM";

    CMapModels(qelgame::CGameCore* core, bool loadSteps) : m_core(core), m_loadSteps(loadSteps) {}

    qelgame::CGameCore* Core() const { return m_core; }
    // The model of that name in the file, or null.
    qelgame::CStaticObject3D* New(const wchar_t* file, const std::wstring& name, bool onMap) const;
    // Loads the named model into one made by the caller; deletes it and gives null when it fails.
    template <class T> T* Into(T* model, const wchar_t* file, const std::wstring& name, bool onMap) const {
        return static_cast<T*>(Keep(model, file, name, onMap));
    }
    // The end of a group of models.
    void Step() const;

    // Takes the object out of the map's draw list, deletes it and leaves the pointer empty.
    template <class T> static void Delete(T*& object) {
        Forget(object);
        delete object;
        object = nullptr;
    }
    template <class T> static void DeleteAll(std::vector<T*>& list) {
        for (T*& object : list) Delete(object);
        list.clear();
    }
    static void Forget(const qelgame::CBaseObject* object);

private:
    qelgame::CStaticObject3D* Keep(qelgame::CStaticObject3D* model, const wchar_t* file, const std::wstring& name,
                                   bool onMap) const;

    qelgame::CGameCore* m_core;
    bool m_loadSteps;
};
