// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's demo scene from Data\Velmo\XMLs\Toolkit2Demo.xml: a coloured
// sofa, a card on XAF keys, a spinning card from its binary key file, a flag
// playing a vertex animation moved by its keys, and rain.
#include <memory>
#include <string>

#include "ColorObj.h"
#include "MaxAnim.h"
#include "PointsSystem.h"
#include "VertWithTransformFromXAF.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/Camera.h"

namespace tk2 {

class CDemoScene {
public:
    explicit CDemoScene(qelgame::CGameCore* core);
    ~CDemoScene();
    // Empty when every object loaded, else what failed.
    std::string Load();
    void Update(float dt);
    void Render();

    std::unique_ptr<CColorObj> sofa;
    std::unique_ptr<CMaxAnim> card;
    std::unique_ptr<CMaxAnim> spin;
    std::unique_ptr<CVertWithTransformFromXAF> flag;
    std::unique_ptr<PointsSystem> rain;

private:
    void EmitRain(int count);
    qelgame::CGameCore* m_core;
    qelgame::CAnimModelManager m_manager;
    qelgame::CCamera m_camera;
};

} // namespace tk2
