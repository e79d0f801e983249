// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The living seaside behind the main menu: the sky, the haze, two glowing suns,
// two groups of drifting clouds, the city, the title, the palms and the two
// wave strips, with the entrance animations of Vm_main_menu.xaf. The sky, the
// city and the waves are the menu layout's; the rest is owned here.
#include <array>
#include <memory>

#include "MenuPalms.h"
#include "RandomOscillator.h"

namespace qelgame {
class CGUIBaseObject; class CGUIForm; class CGameCore; class CStaticObject3D;
}
class CMaxAnim;

class CMenuScene {
public:
    static constexpr int kAnimCount = 10;
    static constexpr int kCloudsPerGroup = 4;
    static constexpr const wchar_t* kSceneFile = L"Vm_mainmenu.QELM";
    static constexpr const wchar_t* kAnimFile = L"Data\\Velmo\\Animations\\MainMenu\\Vm_main_menu.xaf";

    explicit CMenuScene(qelgame::CGameCore* core) : m_core(core) {}
    ~CMenuScene();
    CMenuScene(const CMenuScene&) = delete;
    CMenuScene& operator=(const CMenuScene&) = delete;

    // Takes the sky, the city and the waves (put at their start) from a loaded
    // layout and makes the clouds, which come only with a layout.
    void AttachLayout(const qelgame::CGUIForm& form);
    // Makes the entrance animations, the suns, the haze, the news icon and the palms anew.
    void Create();
    // Deletes what Create and AttachLayout made and forgets the layout's parts.
    void Release();
    void Load(int flags);
    void UnLoad(int flags);

    // The entrance animations run at 0.7 x speed.
    void UpdateAnims(float dt);
    // The suns' glow and turn, the clouds' drift, the waves' phase and the palms.
    void Update(float dt);
    // Plays every entrance animation once and holds its last key.
    void PlayOnceAndHold();

    // With depth test: sky, haze, suns, clouds, city animation, title, harbour, palms.
    void RenderBack();
    // The far strip, then the near one, their texture shifted by the phase.
    void RenderWaves();
    // The entrance overlays drawn over the interface.
    void RenderOverlays();

    // A model of the scene file by name; null (and nothing kept) when it does not load.
    static qelgame::CStaticObject3D* LoadModel(qelgame::CGameCore* core, const wchar_t* name);
    // The node (and model object) name of animation i; null outside 0..kAnimCount-1.
    static const wchar_t* AnimName(int i);

    float GetWavePhase() const { return m_wavePhase; }
    qelgame::CStaticObject3D* GetCloud(int group, int i) const { return m_clouds[static_cast<size_t>(group)][static_cast<size_t>(i)]; }
    CMaxAnim* GetAnim(int i) const { return i >= 0 && i < kAnimCount ? m_anims[static_cast<size_t>(i)] : nullptr; }

private:
    void CreateClouds();
    void UpdateSuns(float dt);
    void UpdateClouds(float dt);

    qelgame::CGameCore* m_core;
    // Layout children (owned by the form).
    qelgame::CGUIBaseObject* m_sky = nullptr;
    qelgame::CGUIBaseObject* m_city = nullptr;
    qelgame::CGUIBaseObject* m_waves1 = nullptr;
    qelgame::CGUIBaseObject* m_waves2 = nullptr;

    std::array<CMaxAnim*, kAnimCount> m_anims{};
    qelgame::CStaticObject3D* m_sun1 = nullptr;
    qelgame::CStaticObject3D* m_sun2 = nullptr;
    qelgame::CStaticObject3D* m_haze = nullptr;
    qelgame::CStaticObject3D* m_newsIcon = nullptr;
    // Group A drifts slowly, group B three times as fast.
    std::array<std::array<qelgame::CStaticObject3D*, kCloudsPerGroup>, 2> m_clouds{};
    CMenuPalms m_palms;
    std::unique_ptr<CRandomOscillator> m_sunGlow[2];
    float m_wavePhase = 0.0f;
};
