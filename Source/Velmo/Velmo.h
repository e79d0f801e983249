// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game module: module-wide state and the operations every screen shares.
// CVelmo has no instances; all of its operations are static.
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "CharacterImages.h"
#include "CityPlaces.h"
#include "KeyedTexts.h"
#include "MapDrawOrder.h"
#include "RequirementNames.h"
#include "SaveGames.h"
#include "qelcore/Random.h"

namespace qelgame { class CGameCore; class CBaseObject; class CMouseCursor; }
class CGame;
namespace qelmath { struct Vec3; }
class CColorObj;
struct SImageOutfit;
struct SPersImageLook;

// The engine core the module was started with (not owned): g_pGameCore.
#include "CoreAccess.h"

// Effects shared by several screens (g_ModuleEffects).
#include "ModuleEffects.h"

class CVelmo {
public:
    // Start, frame and release of the module as a whole (Velmo.cpp).
    // Fills the text sections and clears the final screens; keeps the game object.
    static CGame* ResetGlobals(CGame* game);
    // The long load: every catalogue, shared object and screen, in a fixed order. 0 when the
    // main menu's layout does not load (the start fails: a menu without buttons strands the player).
    static int Init(qelgame::CGameCore* core);
    // Deletes every object of the registry and clears its pointer; a second call finds nothing. Always 1.
    static int DeleteGameObjects();
    static void Release();
    static void ReInitWindows();
    // One loading-screen step; 0 once the game has deleted the module's objects (the window was
    // closed during the load): the load must not go on with released engine services.
    static int Step();
    // The game has released the module since ResetGlobals.
    static int IsClosed();

    // The city's places (CityPlaces.h).
    // Appends one place per Building element; 0 when the file does not load (logged),
    // -1 when the load was cut short (see Step).
    static int LoadBuildings(const std::wstring& path) { return CCityPlaces::Load(path); }
    // Each place's location scene and screens are made when the curtain first opens it.
    static void DeferPlaceScreens() { CCityPlaces::DeferScreens(); }
    // The door way point of the first place of that building type; -1 when none.
    static int FindBuildingById(int buildingType) { return CCityPlaces::DoorOf(buildingType); }
    static void HideBuildings() { CCityPlaces::SetShownOnMap(0); }
    static void ShowBuildings() { CCityPlaces::SetShownOnMap(1); }
    // The picture of the n-th friend card of the social network; null outside the list.
    static qelgame::CBaseObject* GetListEntryValue(int n);

    // The frame. Both return 1.
    static int Update(float dt, qelgame::CMouseCursor* cursor);
    static int Render();
    // Orders g_MapDrawOrder by the objects' depth, ascending (MapDrawOrder.h).
    static void ReorderRenderList();
    // Draws the map objects from the deepest to the nearest.
    static void DrawMapObjects();
    // After the frame's update: the city map had the frame with nothing over it, so Escape is the
    // game's, to open the escape menu as the map's MENU button does.
    static bool MapTakesEscape();
    // Opens the social network on its tasks tab through the curtain; object: what the curtain closes.
    static void ShowPacebookNews(qelgame::CBaseObject* object);

    // Console keywords (VelmoCheats.cpp).
    static void InitCheatCommands();
    // Enter opens the keyword box and, pressed again, runs what was typed.
    static void ExecuteCheatCommand();
    // Runs one keyword on the character; the command id run, 0 when none (or CheatOn is off).
    static int RunCheatKeyword(const std::wstring& keyword);
    // The keyword of a command id; empty when none.
    static const wchar_t* CheatKeyword(int id);

    // Requirement names and keyed texts live below the module (RequirementNames.h,
    // KeyedTexts.h); these keep the module's names for the screens above.
    static void InitRequirementNames() { CRequirementNames::InitRequirementNames(); }
    static int GetRequirementId(const std::wstring& name) { return CRequirementNames::GetRequirementId(name); }
    static void InitTextSections() { CKeyedTexts::InitTextSections(); }
    static const std::wstring& GetText(std::wstring key) { return CKeyedTexts::GetText(std::move(key)); }
    static int ReplaceFirst(std::wstring& text, const std::wstring& pattern, const std::wstring& replacement) {
        return CKeyedTexts::ReplaceFirst(text, pattern, replacement);
    }
    static std::wstring FormatBigNumber(const std::wstring& text) { return CKeyedTexts::FormatBigNumber(text); }
    static int IsDigit(wchar_t c) { return CKeyedTexts::IsDigit(c); }
    static void ResetNumberSeparator() { CKeyedTexts::ResetNumberSeparator(); }

    // Shared effects and random numbers.
    // 0 when the load was cut short (see Step).
    static int LoadParticleEffects() { return CModuleEffects::Load(&Step); }
    static void ReleaseParticleEffects() { CModuleEffects::Release(); }
    static float RandomFloat() { return qel::Rand01(); }   // 0..1, both ends included

    // Save games (SaveGames.h). 1 when the user's save is valid; a save proven
    // bad is moved aside with the user's profile, one that cannot be opened is
    // kept and answers 0.
    static int CheckSaveGame(const std::wstring& name) { return CSaveGames::Check(name); }
    // Fills g_SaveNames with the users whose saves are valid; 0 when none exists.
    static int FindSaveGames() { return CSaveGames::FindValid(); }
    static int EnterMainMenu() { return CSaveGames::EnterMainMenu(); }

    // Character images live in the model (CharacterImages.h); these keep the module's names.
    static void LoadPersImageStuff() { CCharacterImages::LoadPersImageStuff(&Step, &IsClosed); }
    static void LoadPersImageClothes() { CCharacterImages::LoadPersImageClothes(&Step, &IsClosed); }
    static void LoadPersImageAccessories() { CCharacterImages::LoadPersImageAccessories(&Step, &IsClosed); }
    static void ReleasePersImages() { CCharacterImages::ReleasePersImages(); }
    // The character's vehicle is this one: its id, and with an item its record in the item's
    // colours and its figure on the map in them. Nothing without a character.
    static void SetPlayerVehicle(int vehicleId, const CColorObj* item);
    // Shows the current vehicle's figure on the map in its kept colours (after a save is loaded).
    static void RefreshPlayerVehicleOnMap();
    static int BodyTypeFromLook(int lookId) { return CCharacterImages::BodyTypeFromLook(lookId); }
    static CColorObj* GetBodyTypeCode(int category, int itemId) {
        return CCharacterImages::GetBodyTypeCode(category, itemId);
    }
    static std::vector<CColorObj*> ComposeImageParts(const SPersImageLook& look, const SImageOutfit& outfit,
                                                     int headOnly, std::array<CColorObj*, 4>* outfitParts) {
        return CCharacterImages::ComposeImageParts(look, outfit, headOnly, outfitParts);
    }
    static void SortImagePartsByDepth(std::vector<CColorObj*>& parts) {
        CCharacterImages::SortImagePartsByDepth(parts);
    }
    static std::array<CColorObj*, 4> ApplyImageItems(const qelmath::Vec3& position, SImageOutfit outfit,
                                                     int keepColours, int headOnly, float lift, int drawShadow) {
        return CCharacterImages::ApplyImageItems(position, outfit, keepColours, headOnly, lift, drawShadow);
    }
    static std::array<CColorObj*, 4> DrawImageLook(const SPersImageLook& look, const qelmath::Vec3& position,
                                                   SImageOutfit outfit, int keepColours, int headOnly, float lift,
                                                   int drawShadow) {
        return CCharacterImages::DrawImageLook(look, position, outfit, keepColours, headOnly, lift, drawShadow);
    }

private:
    // The map's depth order, sorted every map frame.
    static inline CMapDrawOrder s_mapDrawOrder;
};
