// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core in the source tree with the game's texts, message boxes,
// a silent sound list holding the offer sounds, the requirement names and a
// fresh player character; the trophy and feed reports are recorded.
#include "LogCount.h"
#include "SilentWav.h"
#include "FakeOfferReports.h"
#include "backend/headless/SilentSoundBackend.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "Item.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "SoaringDigits.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

namespace items_test {

class ItemsTest : public tktest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        g_pGameCore = core.get();
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        CMessageBox::SetCore(core.get());
        g_soaringDigits.Clear();
        InstallSounds();
        logStart = qelcore::GetLogEntries().size();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
    }
    void TearDown() override {
        g_pPersonage = nullptr;
        personage.reset();
        DeleteMessageBoxes();
        g_soaringDigits.Clear();
        g_soaringDigits.SetCore(nullptr);
        ReleaseSoaringDigitIcons();
        CMessageBox::ClearCore();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }

    // Keys of the message boxes now queued, read back from their message texts.
    std::vector<std::wstring> Messages() const {
        std::vector<std::wstring> keys;
        const auto* texts = core->GetTextManager();
        for (CMessageBox* box : MessageBoxQueue()) {
            const std::wstring shown = box->m_message ? box->m_message->GetText() : L"";
            std::wstring key = L"?";
            for (const wchar_t* k : kMessageKeys)
                if (texts->GetText(L"k_messbox", std::wstring(L"t_mess_") + k) == shown) key = k;
            keys.push_back(key);
        }
        return keys;
    }
    bool Playing(const std::wstring& sound) const { return core->GetSound()->IsPlaying(sound); }

    static constexpr const wchar_t* kMessageKeys[] = {
        L"NotEnoughMoney", L"DayTimeIsOver", L"YouAreUnqualified", L"YouAreHaveThisJob", L"LocationClosed",
        L"YouGotNewJob", L"YouAlreadyAcquiredThisItem"};

    SPersonageData& Data() { return personage->Data(); }

    // Log entries of a level filed since the test began that contain part.
    size_t LogCount(qelcore::LogLevel level, const std::wstring& part) const {
        return rwtest::CountLogSince(logStart, level, part);
    }

    std::unique_ptr<CPersonage> personage;
    rwtest::CFakeOfferReports reports;
    std::vector<std::pair<int, float>>& trophies = reports.trophies;
    std::vector<rwtest::SFeedPost>& feed = reports.feed;
    size_t logStart = 0;

private:
    // A tenth of a second of silence under every name the offers play.
    void InstallSounds() {
        rwtest::WriteSilentWav(dir / "quiet.wav");
        std::string list = "<Sounds>\n";
        for (const char* name : {"Error_Pokypki", "Konec_dnya", "Sovershenie_pokypki", "Kartochka"})
            list += std::string("<Sound Name=\"") + name + "\" File=\"quiet.wav\" Channel=\"0\" Loop=\"0\"/>\n";
        list += "</Sounds>\n";
        const std::wstring path = Write("sounds.xml", list);
        // A sound stays playing until the test moves the clock: a slow run
        // must not see a tenth of a second's sound end before it is checked.
        auto* silent = dynamic_cast<qelgame::CSilentSoundBackend*>(core->GetSound()->GetBackend());
        ASSERT_NE(silent, nullptr);
        silent->UseManualClock();
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        ASSERT_EQ(core->GetSound()->LoadSoundList(path), 4);
    }
};

} // namespace items_test
