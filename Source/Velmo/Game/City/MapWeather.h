// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's weather: a storm cloud that crosses the map in showers with
// dry spells between them, its rain and the rain's sound. Showers come more
// often by night.
#include <vector>

#include "PointsSystemSettings.h"

namespace qelgame {
class CBaseObject;
class CGameCore;
class CStaticObject3D;
} // namespace qelgame
class CMapModels;
class PointsSystem;

class CMapWeather {
public:
    static constexpr float kRainStep = 0.004f;       // seconds between two drops
    static constexpr float kDayRainRate = 0.01f;     // a shower of 100 s, dry spells of 150-850 s
    static constexpr float kNightRainRate = 0.2f;    // 5 s and 7.5-42.5 s
    static constexpr float kStormReach = 820.0f;

    explicit CMapWeather(qelgame::CGameCore* core);
    ~CMapWeather();
    CMapWeather(const CMapWeather&) = delete;
    CMapWeather& operator=(const CMapWeather&) = delete;

    // The storm cloud and a new rain, between showers' start.
    void Load(const CMapModels& models);
    // The shower's course, the cloud's place and the drops; night sets the night's rate.
    void Update(float dt, bool night);
    // The storm cloud, then its rain.
    void Draw() const;
    void AddModels(std::vector<qelgame::CBaseObject*>& out) const;
    void Release();

    qelgame::CStaticObject3D* m_pStormCloud = nullptr;   // owned; may be null
    PointsSystem* m_pRain = nullptr;                     // owned; null when it could not be made
    // Below 0 a dry spell, 0..1 a shower's course (the cloud crosses from east to west).
    float m_rainTimer = 0.01f;
    float m_rainRate = kDayRainRate;

private:
    void CreateRain();
    void PlayRainSound() const;
    void EmitDrops(float dt);

    SPointsSystemSettings m_rainSettings;
    float m_rainAccumulator = 0.0f;
};
