// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of emitters an effect is built on. The list does not own them
// (the effect does), except that Remove deletes the emitter it removes.
#include <string>
#include <vector>
#include "qelgame/BaseGeometryObject.h"

namespace Embervane {

class CBasicEmitter;

class CEmitterCollection : public qelgame::CBaseGeometryObject {
public:
    explicit CEmitterCollection(qelgame::CGameCore* core);
    ~CEmitterCollection() override = default;
    // Copies would share the emitters and both owners would delete them.
    CEmitterCollection(const CEmitterCollection&) = delete;
    CEmitterCollection& operator=(const CEmitterCollection&) = delete;

    int Render() override = 0;
    int Update(float dt, qelgame::CMouseCursor* cursor) override = 0;
    virtual void AddEmitter(CBasicEmitter* emitter);

    int Count() const { return static_cast<int>(m_emitters.size()); }
    CBasicEmitter*& operator[](int i) { return m_emitters[static_cast<size_t>(i)]; }
    // Exact, case-sensitive name match; -1 / null when none.
    int IndexOf(const std::wstring& name) const;
    CBasicEmitter* ObjectOf(const std::wstring& name) const;
    // Takes out every entry equal to the emitter, then deletes it once; null does nothing.
    void Remove(CBasicEmitter* emitter);

protected:
    std::vector<CBasicEmitter*> m_emitters;
};

} // namespace Embervane
