// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The location scene behind a place's screen: static layers, clouds, vertex
// and key-frame animations, and the idle animations that replay after random
// pauses with their sounds. Owns every object it holds, whatever its class.
#include <string>
#include <vector>

#include "LocationAnimNode.h"

namespace qelgame { class CBaseObject; class CGameCore; }

class CPlaceLocationScene {
public:
    explicit CPlaceLocationScene(qelgame::CGameCore* core);
    ~CPlaceLocationScene() { Clear(); }
    CPlaceLocationScene(const CPlaceLocationScene&) = delete;
    CPlaceLocationScene& operator=(const CPlaceLocationScene&) = delete;

    // Empties the scene and sets the idle pauses of a building type; the type's location number
    // (its files' NN), 0 for a type without a scene.
    int Start(int buildingType);
    // The scene's files of a location number.
    static std::wstring StatFile(int number);
    static std::wstring XafFile(int number);
    static std::wstring AnimationFile(int number);
    void LoadBackStatObjs(const wchar_t* xmlFile);
    void LoadXafScene(const wchar_t* sceneFile, const wchar_t* animationFile);
    // Lower objects are drawn first; equal heights keep their order.
    void SortObjects();
    void Update(float dt, float speed);
    void Render();
    // The objects' resources; 0 when one failed to load (the rest are left as they are).
    int LoadResources(int flags);
    void UnLoadResources(int flags);
    void Clear();
    static void BuildSoundTable();

    std::vector<qelgame::CBaseObject*> m_objects;   // drawn in list order
    std::vector<SLocationAnimNode> m_animNodes;
    float m_pauseMin = 2.5f;
    float m_pauseMax = 10.0f;

private:
    qelgame::CGameCore* m_core;
};
