// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game sees of the particle library: one effect folder holding
// SettingsParticleEffect.xml, loaded into emitters with their modifiers, then
// started, stopped, cleared, cloned, moved, updated and drawn as an engine
// 3D object. The effect owns its emitters.
#include <string>
#include "Effect/EmitterCollection.h"
#include "Emitters/EmitterTypes.h"
#include "Modifiers/ModifierTypes.h"
#include "qelmath/Vec.h"

class TiXmlElement;

namespace qelgame { class CCamera; }

namespace Embervane {

class CModifier;

class CParticleEffect : public CEmitterCollection {
public:
    // An effect with no core yet: SetGameCore gives it one.
    CParticleEffect();
    explicit CParticleEffect(qelgame::CGameCore* core);
    ~CParticleEffect() override;

    // 1 on success, 0 on failure. The folder is given without a trailing backslash.
    int LoadEffect(const std::wstring& folder, int keepRunning, unsigned flags);
    int LoadEffect(const std::wstring& folder, const std::wstring& file, int keepRunning, unsigned flags);
    int LoadEmmiter(TiXmlElement* element, unsigned flags);
    // The modifier the element names, loaded; null when the type has no class.
    CModifier* LoadModifier(TiXmlElement* element);
    CBasicEmitter* GetEmitterInstance(EmitterTypes type, int particlesCount);
    CModifier* GetModifierInstance(ModifierTypes type);

    void Start(int clear);
    void Stop(int mode) override;
    void Clear();
    bool IsEffectWorkEnd() const { return m_workEnd; }
    // A new effect owned by the caller; it obeys every stop mode and starts at the origin.
    CParticleEffect* Clone();
    // Back to the state of a new effect (opacity 1, running, no core, clock 0,
    // not ended, not kept running); the emitters stay.
    void Initialize();

    // Engine object.
    using CEmitterCollection::Load;
    int Load(int flags) override;
    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int UnLoad(int flags) override;
    void LoadTransformForMesh() override {}
    void SetAlpha(float alpha) override { m_effectAlpha = alpha; }
    float GetAlpha() const override { return m_effectAlpha; }
    void UpdateTempMatrix() override;
    void AddEmitter(CBasicEmitter* emitter) override;

    // Moving the effect leaves its live particles where they are in the world.
    void SetPosition3D(const qelmath::Vec3& p) override;
    using CEmitterCollection::SetPosition3D;
    void SetPositionX3D(float x);
    void SetPositionY3D(float y);
    void SetPositionZ3D(float z);

    qelgame::CCamera* GetCamera() const { return m_camera; }
    void SetCamera(qelgame::CCamera* camera);
    void SetGameCore(qelgame::CGameCore* core) { m_core = core; }
    qelgame::CGameCore* GetGameCore() const { return m_core; }
    const qelmath::Mat4& GetStartMatrix() const { return m_startMatrix; }
    void SetStartMatrix(const qelmath::Mat4& m) { m_startMatrix = m; }

    float GetElapsedTime() const { return m_elapsed; }
    bool IsRunning() const { return m_running; }
    int GetKeepRunning() const { return m_keepRunning; }
    const std::wstring& GetFolder() const { return m_folder; }

    std::wstring EffectName;
    std::wstring Author;
    std::wstring Description;

private:
    void ReadEffectSettings(TiXmlElement* settings);

    qelmath::Mat4 m_startMatrix;
    float m_effectAlpha = 1.0f;
    TiXmlElement* m_root = nullptr;
    qelgame::CCamera* m_camera = nullptr;
    bool m_workEnd = false;
    int m_keepRunning = 0;
    bool m_running = true;
    std::wstring m_folder;
    float m_elapsed = 0.0f;
};

} // namespace Embervane
