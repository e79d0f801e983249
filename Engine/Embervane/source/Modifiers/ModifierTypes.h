// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Type numbers of the modifiers; 3 and 25 have no class.
namespace Embervane {

// Explicit numbers with an int base: CModifier keeps them in m_type and CreateModifier switches on
// them. Renumbering an enumerator changes which class a given number creates.
enum ModifierTypes : int {
    ColorModifierType = 0,
    ColorMergeModifierType = 1,
    ColorInterpolatorModifierType = 2,
    // The jump from 2 to 4 leaves 3 without an enumerator and without a factory case.
    ColorSplineModifierType = 4,
    OpacityModifierType = 5,
    OpacityInterpolatorModifierType = 6,
    OpacityOscillatorModifierType = 7,
    OpacitySplineModifierType = 8,
    ScaleModifierType = 9,
    ScaleInterpolatorModifierType = 10,
    ScaleOscillatorModifierType = 11,
    ScaleMergeModifierType = 12,
    ScaleFullSplineModifierType = 13,
    ScaleSeparateSplineModifierType = 14,
    RotationModifierType = 15,
    RotationRateModifierType = 16,
    TrajectoryRotationModifierType = 17,
    DampingModifierType = 18,
    LinearGravityModifierType = 19,
    RadialForceModifierType = 20,
    RadialGravityModifierType = 21,
    RectangleForceModifierType = 22,
    SingleForceModifierType = 23,
    SpeedClampModifierType = 24,
    // It has a name and a row in the text table, but CreateModifier has no case for it and returns
    // null.
    RectangleConstraintModifierType = 25,
};

} // namespace Embervane
