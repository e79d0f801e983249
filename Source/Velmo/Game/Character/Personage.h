// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one player character: the persistent record, the walk path saved with
// it, and the HUD that shows its needs and money. The record and the path are
// all that survives between runs; everything else is rebuilt after a load.
#include <cstdint>
#include <string>
#include <vector>

#include "PersImageLook.h"
#include "PersonageData.h"
#include "PersonageFlags.h"
#include "PersonageSaveFile.h"
#include "Wallet.h"

namespace qelcore { class CCore; }
namespace qelgame {
class CGameCore;
class CGUIBackground;
class CGUILabel;
class CStaticObject3D;
class CMouseCursor;
} // namespace qelgame
class CBar;
class CBarRubber;

class CPersonage {
public:
    // core may be null (headless checks): then no HUD objects are created.
    CPersonage(qelgame::CGameCore* core, qelcore::CCore* engine);
    ~CPersonage();
    CPersonage(const CPersonage&) = delete;
    CPersonage& operator=(const CPersonage&) = delete;

    // Which character this is: no other character made in this run has the same number.
    uint64_t Serial() const { return m_Serial; }
    SPersonageData& Data() { return m_Data; }
    const SPersonageData& Data() const { return m_Data; }
    // The money of the record, with its rules.
    CWallet Wallet() { return CWallet(m_Data.money); }
    // The achievement flags of the record.
    CPersonageFlags Flags() { return CPersonageFlags(m_Data.flags); }
    // Way-point indices, destination first: the last one is the point being left.
    std::vector<uint32_t>& Path() { return m_Path; }
    const std::vector<uint32_t>& Path() const { return m_Path; }

    // New-game defaults. Body colours and the morning timer are zeroed.
    void ResetData();
    // The look as the image drawing reads it (g_pPersImageLook points at it
    // while this character exists). Brought in step with the record's gender,
    // look id, head fields and body colours by SyncImageLook, which every
    // writer of those fields calls.
    const SPersImageLook& ImageLook() const { return m_ImageLook; }
    void SyncImageLook();
    // Deletes the bars, the money background and label, the panel model; frees the path.
    void Release();
    void ReleasePanelModel();

    // Keeps a colour set in the first free slot of category 101..104; 1 when kept,
    // 0 when the category is full or not one of those.
    int AddOwnedClothes(int category, const SItemColors& colors);

    // --- save file (CPersonageSaveFile)
    // VelmoSaves\<name>.vlm under the per-user folder (empty: the working
    // folder) for the name's cleaned form; empty when no file may be made from it.
    static std::wstring SaveFilePath(const std::wstring& name, const std::wstring& userFolder = {});
    // Signature and length; pathCount receives the stored path count when read.
    static ESaveCheck CheckSaveFile(const std::wstring& path, int32_t* pathCount = nullptr);
    // Writes the record and the path through a temporary file renamed over the
    // old save. The path count in the record is brought up to date first.
    // Creates the save folder when missing. 1 on success; on failure the old
    // file is left as it was.
    int SaveToFile(const std::wstring& path);
    // Reads a valid save over the record and the path; 0 (and nothing changed)
    // when the file is not valid. wayPointCount is the size of the city way
    // graph, or 0 or less when no graph is known: a path longer than the graph
    // or naming a point outside it is dropped with a warning.
    int LoadFromFile(const std::wstring& path, int wayPointCount);

    // --- day cycle (CPersonageDayCycle) and needs
    // The record's day state.
    enum EDayState {
        kDayIdle = 0, kDayWalkToPlace = 1, kDayWalkHome = 2, kDayNight = 3, kDayInPlace = 4,
        kDayFallingAsleep = 5, kDayMorning = 6
    };
    // The city map screen as the day cycle sees it (IDayScreens::MapScreenState).
    enum EMapScreen { kMapAbsent = -1, kMapHidden = 0, kMapVisible = 1 };

    // Spends day time and changes the needs (costs are negative); 1 when done.
    // Refused (0, "DayTimeIsOver", nothing changed) unless the hours asked for
    // are less than the day time left.
    int SpendTime(float dDay, float dHappiness, float dSatiety, float dFatigue);
    // SpendTime's changes without its refusal, for a purchase that takes no time
    // (the furniture store's pay): the numbers beside the bars, the needs, the bars.
    void ChangeNeeds(float dDay, float dHappiness, float dSatiety, float dFatigue);
    // One frame of the day cycle and the HUD; dt 0 right after a load.
    void Update(float dt, qelgame::CMouseCursor* cursor);
    // The daily events, run when the night passes into the new day.
    void StartNewDay();
    // Counts the lived day against the level; how many times the news opens:
    // once for the level's last allowed day, once for every third lived day.
    int CountDayForLevel();
    void OpenNews(int times = 1);
    // The HUD (PersonageHud.cpp): loads it, draws it, moves its bars smoothly
    // to the record's values.
    void Load();
    // After the display device was made anew: the HUD's engine objects rebuild
    // their device resources.
    void ReInitHud();
    void RenderHud();
    // The HUD bars' rise and fall effects, loaded while the city map is loaded.
    void LoadHudEffects(bool load);
    void MoveHudBarsSmoothly();
    // A sound of the character's day; silent without a game core.
    void PlaySound(const wchar_t* name) const;

private:
    void UpdateHud(float dt, qelgame::CMouseCursor* cursor, int mapState);

public:

    // --- walking
    // All of these work on the city graph held by g_pWayGraph; without one (or
    // with an empty one) nobody walks.
    // Plans a walk to a way point: from rest it starts one (state 1); while
    // walking to a place it turns toward the new goal after the stretch under
    // way (not on the last stretch). 1 when a walk is planned; 0 (nothing changed) when the character
    // cannot walk now, stands there already or no way leads there.
    int WalkToWayPoint(int wayPoint);
    // Starts the walk home, or the night at once when already home.
    void GoHome();
    // One step of a walk; homeward 0 in state 1 (to a place), 1 in state 2.
    void UpdateWalk(float dt, int homeward);
    // At rest on way point 0 with no path.
    void ResetPosition();
    // The walk position (x, z) of the current way point, when the graph has it.
    void PlaceAtCurrentWayPoint();
    // Walks to a place cost this much per second of walking.
    static constexpr float kWalkDayHoursPerSecond = 2.0f;
    static constexpr float kWalkFatiguePerSecond = 2.0f;
    // Map units walked per second are this many times the walking speed.
    static constexpr float kWalkSpeedFactor = 9.0f;

    // --- flags (CPersonageFlags), owned items, pending values, bank (CPersonageBank)
    using EFlagAdd = CPersonageFlags::EAdd;
    int HasFlag(int32_t id) const { return CPersonageFlags::Has(m_Data.flags, id); }
    int AddFlag(int32_t id) { return Flags().Add(id); }
    EFlagAdd AddFlagResult(int32_t id, int* slot = nullptr) { return Flags().AddResult(id, slot); }
    void RemoveFlag(int32_t id) { Flags().Remove(id); }
    int SetFlagByName(const std::wstring& key) { return Flags().SetByName(key); }
    void RemoveFlagByName(const std::wstring& key);
    int HasFlagByName(const std::wstring& key) const { return CPersonageFlags::HasByName(m_Data.flags, key); }

    // Owned goods per item type 0..28, 50 slots each; id -1 is never an item.
    int HasMemForPurchasedItem(int32_t type, int32_t id) const;
    void SetMemForPurchasedItem(uint32_t type, int32_t id, float value);
    // Frees the item's slot and answers its value (0 when negative or not owned).
    float RemMemForPurchasedItem(uint32_t type, int32_t id);

    // Values queued for the one who will show them (completed trophies).
    struct SPending { int32_t id; float value; };
    int AddPending(int32_t id, float value);
    SPending TakePending();   // {-1, 0} when none
    int HasPending() const;

    // The daily bank step: deposit income, loan interest and instalment.
    void UpdateBank();

private:
    qelcore::CCore* m_pEngine = nullptr;
    qelgame::CGameCore* m_pGameCore = nullptr;
    uint64_t m_Serial = 0;
    SPersonageData m_Data{};
    std::vector<uint32_t> m_Path;   // saved after the record
    SPersImageLook m_ImageLook;

public:
    // HUD objects, made by the constructor when a game core exists and loaded
    // by the HUD loader.
    int m_HudLoaded = 0;
    // Not saved: the map clears it when it hides, the social network sets it when it returns to the map.
    int m_MapShown = 0;
    CBarRubber* m_pDayTimeBar = nullptr;
    CBar* m_pHappinessBar = nullptr;
    CBar* m_pFatigueBar = nullptr;
    CBar* m_pSatietyBar = nullptr;
    qelgame::CGUIBackground* m_pMoneyBack = nullptr;
    qelgame::CGUILabel* m_pMoneyLabel = nullptr;
    int32_t m_MoneyShown = INT32_MIN;   // the sum the money label holds
    qelgame::CStaticObject3D* m_pPanelModel = nullptr;
};
