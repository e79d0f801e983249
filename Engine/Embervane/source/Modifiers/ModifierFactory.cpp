// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ModifierFactory.h"

#include "Modifiers/ColorInterpolatorModifier.h"
#include "Modifiers/ColorMergeModifier.h"
#include "Modifiers/ColorModifier.h"
#include "Modifiers/ColorSplineModifier.h"
#include "Modifiers/DampingModifier.h"
#include "Modifiers/LinearGravityModifier.h"
#include "Modifiers/OpacityInterpolatorModifier.h"
#include "Modifiers/OpacityModifier.h"
#include "Modifiers/OpacityOscillatorModifier.h"
#include "Modifiers/OpacitySplineModifier.h"
#include "Modifiers/RadialForceModifier.h"
#include "Modifiers/RadialGravityModifier.h"
#include "Modifiers/RectangleForceModifier.h"
#include "Modifiers/RotationModifier.h"
#include "Modifiers/RotationRateModifier.h"
#include "Modifiers/ScaleFullSplineModifier.h"
#include "Modifiers/ScaleInterpolatorModifier.h"
#include "Modifiers/ScaleMergeModifier.h"
#include "Modifiers/ScaleModifier.h"
#include "Modifiers/ScaleOscillatorModifier.h"
#include "Modifiers/ScaleSeparateSplineModifier.h"
#include "Modifiers/SingleForceModifier.h"
#include "Modifiers/SpeedClampModifier.h"
#include "Modifiers/TrajectoryRotationModifier.h"

namespace Embervane {

namespace {
// Pairs a ModifierType text from the settings file with its enum value.
struct SNamedType { const wchar_t* text; ModifierTypes type; };
// There are 25 rows, one for each enumerator, and each text is the enumerator's own name. A new
// modifier needs a row here and a case in CreateModifier.
constexpr SNamedType kTypes[] = {
    {L"ColorModifierType", ColorModifierType},
    {L"ColorMergeModifierType", ColorMergeModifierType},
    {L"ColorInterpolatorModifierType", ColorInterpolatorModifierType},
    {L"ColorSplineModifierType", ColorSplineModifierType},
    {L"OpacityModifierType", OpacityModifierType},
    {L"OpacityInterpolatorModifierType", OpacityInterpolatorModifierType},
    {L"OpacityOscillatorModifierType", OpacityOscillatorModifierType},
    {L"OpacitySplineModifierType", OpacitySplineModifierType},
    {L"ScaleModifierType", ScaleModifierType},
    {L"ScaleInterpolatorModifierType", ScaleInterpolatorModifierType},
    {L"ScaleOscillatorModifierType", ScaleOscillatorModifierType},
    {L"ScaleMergeModifierType", ScaleMergeModifierType},
    {L"ScaleFullSplineModifierType", ScaleFullSplineModifierType},
    {L"ScaleSeparateSplineModifierType", ScaleSeparateSplineModifierType},
    {L"RotationModifierType", RotationModifierType},
    {L"RotationRateModifierType", RotationRateModifierType},
    {L"TrajectoryRotationModifierType", TrajectoryRotationModifierType},
    {L"DampingModifierType", DampingModifierType},
    {L"LinearGravityModifierType", LinearGravityModifierType},
    {L"RadialForceModifierType", RadialForceModifierType},
    {L"RadialGravityModifierType", RadialGravityModifierType},
    {L"RectangleForceModifierType", RectangleForceModifierType},
    {L"SingleForceModifierType", SingleForceModifierType},
    {L"SpeedClampModifierType", SpeedClampModifierType},
    {L"RectangleConstraintModifierType", RectangleConstraintModifierType},
};
} // namespace

// Linear search in table order. type is written only on a match, so on false the caller's variable
// keeps its previous value.
bool ModifierTypeFromText(const std::wstring& text, ModifierTypes& type)
{
    for (const SNamedType& t : kTypes) {
        // Wide-string equality: same length and same letter case, with no trimming of spaces.
        if (text == t.text) {
            type = t.type;
            return true;
        }
    }
    return false;
}

// Any int is accepted, and negative or unknown values reach the default. The caller owns the
// result and its members hold their defaults until LoadContent runs. Example: ModifierTypeFromText
// with L"DampingModifierType" sets 18, and CreateModifier(18) returns a CDampingModifier whose
// DampingCoefficient is 5.
CModifier* CreateModifier(int type)
{
    switch (type) {
    // Cases follow the enum from 0 upwards, with no case for 3.
    case ColorModifierType: return new CColorModifier();
    case ColorMergeModifierType: return new CColorMergeModifier();
    case ColorInterpolatorModifierType: return new CColorInterpolatorModifier();
    case ColorSplineModifierType: return new CColorSplineModifier();
    case OpacityModifierType: return new COpacityModifier();
    case OpacityInterpolatorModifierType: return new COpacityInterpolatorModifier();
    case OpacityOscillatorModifierType: return new COpacityOscillatorModifier();
    case OpacitySplineModifierType: return new COpacitySplineModifier();
    case ScaleModifierType: return new CScaleModifier();
    case ScaleInterpolatorModifierType: return new CScaleInterpolatorModifier();
    case ScaleOscillatorModifierType: return new CScaleOscillatorModifier();
    case ScaleMergeModifierType: return new CScaleMergeModifier();
    case ScaleFullSplineModifierType: return new CScaleFullSplineModifier();
    case ScaleSeparateSplineModifierType: return new CScaleSeparateSplineModifier();
    case RotationModifierType: return new CRotationModifier();
    case RotationRateModifierType: return new CRotationRateModifier();
    case TrajectoryRotationModifierType: return new CTrajectoryRotationModifier();
    case DampingModifierType: return new CDampingModifier();
    case LinearGravityModifierType: return new CLinearGravityModifier();
    case RadialForceModifierType: return new CRadialForceModifier();
    case RadialGravityModifierType: return new CRadialGravityModifier();
    case RectangleForceModifierType: return new CRectangleForceModifier();
    case SingleForceModifierType: return new CSingleForceModifier();
    case SpeedClampModifierType: return new CSpeedClampModifier();
    // RectangleConstraintModifierType (25) also lands here. A text that ModifierTypeFromText
    // accepts can therefore still give null, so callers must test the pointer before adding or
    // loading it.
    default: return nullptr;
    }
}

} // namespace Embervane
