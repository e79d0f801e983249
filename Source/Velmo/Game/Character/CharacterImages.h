// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character image: its three part catalogues (PersImageCatalogues.h) and
// drawing a look in an outfit from them. Every screen that shows the character
// draws through here; g_pPersImageLook is the player character's own look.
#include <array>
#include <vector>

#include "ItemColors.h"

namespace qelmath { struct Vec3; }
class CColorObj;
struct SPersImageLook;

class CCharacterImages {
public:
    // The loads run inside the long load: step is one loading step, closed answers
    // whether the load has been cut short (then the rest of a catalogue is skipped).
    using StepFn = int (*)();
    static void LoadPersImageStuff(StepFn step, StepFn closed);
    static void LoadPersImageClothes(StepFn step, StepFn closed);
    static void LoadPersImageAccessories(StepFn step, StepFn closed);
    static void ReleasePersImages();

    // Body looks 11, 33, 55 and 66 wear the clothes of body types 1, 3, 5 and 6.
    static int BodyTypeFromLook(int lookId);
    // Category 101: the accessory for the character's head type; 102..104: the
    // clothing of group 12..14 for its body type. Null otherwise or without a character.
    static CColorObj* GetBodyTypeCode(int category, int itemId);
    // The parts in drawing order before the depth sort, after the hide rules.
    static std::vector<CColorObj*> ComposeImageParts(const SPersImageLook& look, const SImageOutfit& outfit,
                                                     int headOnly, std::array<CColorObj*, 4>* outfitParts);
    // The same into list (emptied first), so that a figure drawn every frame allocates nothing.
    static void ComposeImageParts(const SPersImageLook& look, const SImageOutfit& outfit, int headOnly,
                                  std::array<CColorObj*, 4>* outfitParts, std::vector<CColorObj*>& list);
    // Orders parts with a model by the model's depth, keeping equal ones in order;
    // parts without a model keep their places.
    static void SortImagePartsByDepth(std::vector<CColorObj*>& parts);
    // Colours and draws the character at position in outfit; returns the four outfit parts.
    static std::array<CColorObj*, 4> ApplyImageItems(const qelmath::Vec3& position, SImageOutfit outfit,
                                                     int keepColours, int headOnly, float lift, int drawShadow);
    // The same for a look other than the character's (a choice not yet made).
    static std::array<CColorObj*, 4> DrawImageLook(const SPersImageLook& look, const qelmath::Vec3& position,
                                                   SImageOutfit outfit, int keepColours, int headOnly, float lift,
                                                   int drawShadow);
};
