// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's sky: the morning and evening skies, the sun, the red evening
// sun and the moon on their arc, the stars, the morning and evening tints over
// the city, the lit windows and lamp lights of the dusk, the day and night
// ambience and the drifting clouds.
#include <vector>

namespace qelgame {
class CGUIBaseObject;
class CGUIForm;
class CBaseObject;
class CStaticObject3D;
} // namespace qelgame
class CMapModels;
struct SPersonageData;

// Where the sun, red sun and moon stand and how strong each sky layer is at
// day fraction f (1 at the start of the day, 0 at its end).
struct SMapSky {
    float sunX = 0.0f, sunZ = 0.0f;
    float redSunAlpha = 0.0f;
    float morningSky = 0.0f, eveningSky = 0.0f;
    float morningTint = 0.0f, eveningTint = 0.0f;
    float star1 = 0.0f, star2 = 0.0f;
    float lights = 0.0f;   // lit windows and lamp lights
    static SMapSky At(float f);
};

class CMapSky {
public:
    static constexpr int kClouds = 7, kLampLights = 18;
    static constexpr float kCloudEdge = 600.0f;

    CMapSky() = default;
    ~CMapSky() { Release(); }
    CMapSky(const CMapSky&) = delete;
    CMapSky& operator=(const CMapSky&) = delete;

    void FindChildren(const qelgame::CGUIForm& layout);
    void Load(const CMapModels& models);
    // The sky by the character's time of day; nothing without a character.
    void Update(const SPersonageData* character);
    // The clouds drift at the given speed and come back in on the other side.
    void UpdateClouds(float dt, float cloudSpeed);
    // Whether the night's sky stands (the moon up); the rain follows it.
    bool Night() const { return m_night; }
    // The skies, the stars, the sun and moon, the clouds and the upper part of the map by day and night.
    void Draw() const;
    // The morning and evening tints, over the weather.
    void DrawTints() const;
    void AddModels(std::vector<qelgame::CBaseObject*>& out) const;
    void Release();

    // Layout children (the form owns them).
    qelgame::CGUIBaseObject *m_pEveningSky = nullptr, *m_pMorningSky = nullptr;
    qelgame::CGUIBaseObject *m_pSun = nullptr, *m_pRedSun = nullptr, *m_pMoon = nullptr;
    qelgame::CGUIBaseObject *m_pUpPartMap = nullptr, *m_pUpPartMapNight = nullptr;
    // Owned models; any may be null.
    qelgame::CStaticObject3D *m_pEveningTint = nullptr, *m_pMorningTint = nullptr;
    qelgame::CStaticObject3D *m_pStar1 = nullptr, *m_pStar2 = nullptr;
    std::vector<qelgame::CStaticObject3D*> m_clouds, m_lampLights;

private:
    void ShowDay(const SMapSky& sky);
    void ShowNight();

    bool m_night = false;
};
