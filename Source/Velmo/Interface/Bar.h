// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizontal progress bar: background, fill, a pruning mask that hides the
// unfilled part, an icon and a hint trigger, all from one model file. The value
// is set at once or moved smoothly; rises and falls play particle effects,
// reaching the maximum plays the shared "full" effect, and hovering the
// trigger shows the bar's hint in the universal hint panel.
#include <initializer_list>
#include <string>

#include "qelmath/Vec.h"

class TiXmlElement;
namespace qelgame {
class CGameCore;
class CMouseCursor;
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame
namespace Embervane { class CParticleEffect; }

class CBar {
public:
    explicit CBar(qelgame::CGameCore* core);
    virtual ~CBar();
    CBar(const CBar&) = delete;
    CBar& operator=(const CBar&) = delete;

    virtual void SetScaleX(float s);
    virtual void SetScaleY(float s);
    virtual void LoadAndReset(TiXmlElement* description);
    virtual void LoadFromFile(const std::wstring& path);
    virtual void LoadFromXml(TiXmlElement* description);
    virtual void SetPosition(float x, float y, float z);
    virtual void SetPositionY(float y);
    virtual qelmath::Vec3 GetPosition() const;
    virtual qelmath::Vec3 GetIconPosition() const;
    virtual void SetAlpha(float a);
    virtual int Update(float dt, qelgame::CMouseCursor* cursor, int hintsOn);
    virtual int Render();
    virtual void Release();

    void SetProgressSmooth(float v);
    void SetProgress(float v);
    float GetProgress() const { return m_value; }
    float GetProgressClamped() const { return m_target > m_value ? m_target : m_value; }
    void LoadEffects();
    void ReleaseEffects();
    void StopEffects();
    void SetHintOffset(float x, float z) { m_hintX = x; m_hintZ = z; }
    // The rise and fall effects start at this x, level with the bar, so that they cover no
    // bar's value; without it they start on the bar.
    void SetEffectColumn(float x) { m_effectX = x; m_effectBeside = true; }
    // The right end of what the bars cover on screen (background, icon, hint area); the
    // lowest float when none is loaded.
    static float RightOfBars(std::initializer_list<const CBar*> bars);
    // How much of a smooth change runs per second (1.0: a change takes a second); not below 0.
    void SetSmoothRate(float perSecond) { m_smoothRate = perSecond > 0.0f ? perSecond : 0.0f; }
    float GetSmoothRate() const { return m_smoothRate; }

    qelgame::CGameCore* m_core;
    qelgame::CStaticObject3D* m_background = nullptr;
    qelgame::CStaticObject3D* m_fill = nullptr;
    qelgame::CStaticObject3D* m_pruning = nullptr;
    qelgame::CStaticObject3D* m_icon = nullptr;
    qelgame::CTriangleObject3D* m_hintTrigger = nullptr;
    int m_hovered = 0;
    std::wstring m_hintText;
    bool m_hasHintText = false;
    qelmath::Vec3 m_backgroundOffset, m_fillOffset, m_pruningOffset;
    float m_maximum = 0.0f;
    float m_fileMaximum = 0.0f;
    float m_value = 0.0f;
    float m_phase = 0.0f;
    float m_start = 0.0f;
    float m_target = 0.0f;
    float m_smoothRate = 1.0f;
    int m_shown = 1;
    int m_increaseRunning = 0;
    int m_decreaseRunning = 0;
    std::wstring m_increaseFolder;
    std::wstring m_decreaseFolder;
    Embervane::CParticleEffect* m_increase = nullptr;
    Embervane::CParticleEffect* m_decrease = nullptr;
    Embervane::CParticleEffect* m_full = nullptr;
    float m_effectTimer = 0.0f;
    float m_hintX = 0.0f;
    float m_hintZ = 0.0f;
    float m_effectX = 0.0f;
    bool m_effectBeside = false;
    std::wstring m_soundUp;
    std::wstring m_soundDown;

protected:
    // One child of a description; false when the child is not this bar's.
    virtual bool ReadChild(const std::wstring& upperName, TiXmlElement* child);
    // Loads a model of the description's model file into slot (an earlier one is freed).
    void LoadPart(qelgame::CStaticObject3D*& slot, TiXmlElement* child);
    void LoadTrigger(qelgame::CTriangleObject3D*& slot, TiXmlElement* child);
    void ReadChildren(TiXmlElement* description);
    bool IsOver(qelgame::CTriangleObject3D* trigger, qelgame::CMouseCursor* cursor) const;
    void UpdateHint(bool over);
    void UpdateRiseAndFallEffects(float dt);
    void StartFullEffect();
    void PlaySound(const std::wstring& name);

    int m_modelFlags = 9;
    std::wstring m_fileName;   // the description's "FileName"
};

extern Embervane::CParticleEffect* g_barFullEffect;   // loaded by the core; cloned by every bar
