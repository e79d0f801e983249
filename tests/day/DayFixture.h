// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core in the source tree with the game's texts and message boxes,
// a silent sound list under the names the day cycle plays (on a clock that
// only moves when told, so a played sound stays "playing"), and a fresh
// player character with its HUD objects.
#include "LogCount.h"
#include "SilentWav.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../toolkit/ToolkitFixture.h"
#include "DayScreens.h"
#include "InstalledFake.h"
#include "MessageBoxQueue.h"
#include "ModelRegistry.h"
#include "Personage.h"
#include "PersonageHud.h"
#include "SoaringDigits.h"
#include "Velmo.h"
#include "backend/headless/SilentSoundBackend.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

namespace day_test {

// The day's screens as a test sets them: a map in a given state, and the
// news and daily offers counted; the places at the doors are those of `doors`
// (none without).
class CFakeDayScreens final : public rwtest::TInstalledFake<IDayScreens> {
public:
    int MapScreenState() const override { return map; }
    void ShowNews() override { ++news; }
    void RenewDailyOffers() override { ++renewed; }
    std::optional<int> DoorOfBuilding(int type) const override {
        return doors ? doors->DoorOfBuilding(type) : std::nullopt;
    }
    EEntry EnterPlaceAt(int wayPoint) override { return doors ? doors->EnterPlaceAt(wayPoint) : kNoEntry; }
    void ShowVehicle(int vehicleId, const float (&colors)[12]) override {
        vehicles.emplace_back(vehicleId, std::vector<float>(std::begin(colors), std::end(colors)));
    }

    int map = CPersonage::kMapVisible;
    int news = 0;
    int renewed = 0;
    IDayScreens* doors = nullptr;
    std::vector<std::pair<int, std::vector<float>>> vehicles;   // shown on the map, with their colours
};

class DayTest : public tktest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        g_pGameCore = core.get();
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        CMessageBox::SetCore(core.get());
        g_soaringDigits.Clear();
        g_soaringDigits.SetCore(core.get());
        InstallSounds();
        logStart = qelcore::GetLogEntries().size();
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
    }
    void TearDown() override {
        IDayScreens::Install(nullptr);
        g_PlaceHudBars = {};
        if (g_pPersonage == personage.get()) g_pPersonage = nullptr;
        personage.reset();
        DeleteMessageBoxes();
        g_soaringDigits.Clear();
        CMessageBox::ClearCore();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }

    SPersonageData& Data() { return personage->Data(); }
    // The test's own screens in place of the game's.
    void UseFakeDayScreens() { IDayScreens::Install(&dayScreens); }
    // The message keys of the boxes now queued, read back from their texts.
    std::vector<std::wstring> Messages() const {
        std::vector<std::wstring> keys;
        const auto* texts = core->GetTextManager();
        for (CMessageBox* box : MessageBoxQueue()) {
            const std::wstring shown = box->m_message ? box->m_message->GetText() : L"";
            keys.push_back(texts->GetText(L"k_messbox", L"t_mess_DayTimeIsOver") == shown ? L"DayTimeIsOver" : L"?");
        }
        return keys;
    }
    bool Playing(const std::wstring& sound) const { return core->GetSound()->IsPlaying(sound); }
    void StopSounds() { core->GetSound()->StopAll(); }
    size_t LogCount(qelcore::LogLevel level, const std::wstring& part) const {
        return rwtest::CountLogSince(logStart, level, part);
    }

    std::unique_ptr<CPersonage> personage;
    CFakeDayScreens dayScreens;
    size_t logStart = 0;

private:
    void InstallSounds() {
        rwtest::WriteSilentWav(dir / "quiet.wav");
        std::string list = "<Sounds>\n";
        for (const char* name : {"Konec_dnya", "Yctal1", "Ystal2", "nachalo_dnya", "Golod"})
            list += std::string("<Sound Name=\"") + name + "\" File=\"quiet.wav\" Channel=\"0\" Loop=\"0\"/>\n";
        list += "</Sounds>\n";
        const std::wstring path = Write("sounds.xml", list);
        auto* silent = dynamic_cast<qelgame::CSilentSoundBackend*>(core->GetSound()->GetBackend());
        ASSERT_NE(silent, nullptr);
        silent->UseManualClock();
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        ASSERT_EQ(core->GetSound()->LoadSoundList(path), 5);
    }
};

} // namespace day_test
