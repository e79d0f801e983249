// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The electronics store's preview: the piece in view takes the place of the
// owned object of its own slot in the home and the kitchen drawn behind the
// screen; the home shows through by a blend that leans to it for a home's
// piece, and the whole preview fades in once the player first acts.
#include <array>

#include "PersonageData.h"

class CItem;
class CKitchen;
struct SCartEntry;

class CPlacePreview {
public:
    static constexpr float kBlendPerSecond = 7.0f;
    static constexpr float kFadePerSecond = 2.0f;
    static constexpr int kFirstKitchenGroup = 40;
    static constexpr int kLastKitchenGroup = 44;
    static constexpr int kFridgeId = 44;   // the kitchen keeps its own fridge in view
    static constexpr float kKitchenZoom = 0.3f;   // the kitchen leans back by this much for a home's piece

    // Entering a place: nothing previewed and faded out; the kitchen shown, but clear.
    void Reset(CKitchen* kitchen);
    void StartFade() { m_fadeStarted = true; }
    // The chosen piece into its slot, then each owned furnishing into a slot the piece left free
    // (painted in its own colours). Returns how many slots took a piece new to them.
    int FillSlots(const SCartEntry& chosen, const SPersonageData* owner);
    // One frame: the blend leans to the home for a home's piece and away for any other.
    void StepBlend(const CItem& offer, float dt);
    void StepFade(float dt);
    // The kitchen screen (its wall, floor and clock) with the kitchen's pieces, then the home's.
    void Render(CKitchen* kitchen) const;

    int HomeSlot(int group) const { return m_homeSlots[static_cast<size_t>(group)]; }
    int KitchenSlot(int group) const { return m_kitchenSlots[static_cast<size_t>(group)]; }
    float Blend() const { return m_blend; }
    float Fade() const { return m_fade; }
    bool FadeStarted() const { return m_fadeStarted; }

private:
    // Object id by furnishing slot, -1 empty; refilled each frame.
    std::array<int, kHomeStuffRecords> m_homeSlots = EmptySlots<kHomeStuffRecords>();
    std::array<int, kKitchenStuffRecords> m_kitchenSlots = EmptySlots<kKitchenStuffRecords>();
    int m_lastHomeId = -1;      // the last piece that came into view, to sound once per change
    int m_lastKitchenId = -1;
    float m_blend = 0.5f;
    float m_fade = 0.0f;
    bool m_fadeStarted = false;

    template <size_t N> static constexpr std::array<int, N> EmptySlots()
    {
        std::array<int, N> slots{};
        slots.fill(-1);
        return slots;
    }
};
