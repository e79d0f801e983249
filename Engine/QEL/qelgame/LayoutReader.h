// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every layout element shares (docs/formats.md, "Layout"):
//   <Kind Name="BOk" LoadName="object in the model file">
//     <BaseProperty Default_FileName_Model="a.QELM" Default_FileName_Trigger="a.QELT">
//       (places are in interface space, also for nested controls)
//       <TriggerMouse3D Name="pick object in the trigger file"/>
//       <Transform Position="x y z" Position2D="px py" Scale="sx sy sz" Size="w h"/>
//     </BaseProperty>
//     <State Visible="1" Enable="1"/>
//     <Font .../> <Text .../> <Script Command="..."/>
//   </Kind>
// A child without its own file names inherits the form's.
#include <string>
#include "qelmath/Vec.h"

class TiXmlElement;

namespace qelgame {

struct SLayoutCommon {
    std::wstring kind;           // element name
    std::wstring name;
    std::wstring loadName;       // object in the model file
    std::wstring modelFile;
    std::wstring triggerFile;
    std::wstring triggerName;    // pick object in the trigger file
    bool hasPosition = false;
    qelmath::Vec3 position;
    bool hasPosition2D = false;
    qelmath::Vec2 position2D;
    qelmath::Vec3 scale{1, 1, 1};
    qelmath::Vec2 size;          // explicit hit/text rectangle (0 = from the model)
    int visible = 1;
    int enable = 1;
    std::wstring script;         // command run on click
};

// Fills `out` from the element, starting from the defaults (file names). False
// when a present value is malformed.
bool ReadLayoutCommon(const TiXmlElement* element, const SLayoutCommon& defaults, SLayoutCommon& out);

} // namespace qelgame
