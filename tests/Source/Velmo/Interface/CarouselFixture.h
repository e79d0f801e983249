// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core in the source tree with the game's texts, the requirement
// names, a fresh player character, the shipped firework effect and a silent
// sound list whose plays can be counted by name. Offers are made in code or
// read from the authored catalogues; the carousel loads the authored layout.
#include "LogCount.h"
#include "SilentWav.h"
#include "SoundCalls.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "Article.h"
#include "Bar.h"
#include "Carousel.h"
#include "Course.h"
#include "Effect/ParticleEffect.h"
#include "Job.h"
#include "Personage.h"
#include "RequirementNames.h"
#include "Ticket.h"
#include "TicketCourse.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "backend/headless/SilentSoundBackend.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"
#include "qelgame/TextManager.h"

namespace carousel_test {

// A course offer as the course kinds will be: an article with a lesson count.
class CTestCourse : public CArticle, public ICourseCard {
public:
    CTestCourse(ECourseTable table, int lessons) : CArticle(kItemCourse), m_table(table), m_lessons(lessons) {}
    ECourseTable CourseTable() const override { return m_table; }
    int LessonCount() const override { return m_lessons; }
    int Attendance() const override { return CourseAttendance(m_table, m_itemId); }
    ECourseTable m_table;
    int m_lessons;
};

class CarouselTest : public tktest::ToolkitTest {
protected:
    static constexpr float kRow = -200.0f;   // the cards' height in these tests

    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_pGameCore = core.get();
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1),
                  0);
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        InstallSounds();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        firework = std::make_unique<Embervane::CParticleEffect>(core.get());
        ASSERT_NE(firework->LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_02", 0, 11), 0);
        firework->Stop(2);
        g_ModuleEffects[kFxProsto2] = firework.get();
        hint = std::make_unique<CUniHint>(core.get());
        hint->Load();
        g_uniHint = hint.get();
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override
    {
        carousel.reset();
        items.clear();
        g_uniHint = nullptr;
        hint.reset();
        g_ModuleEffects[kFxProsto2] = nullptr;
        firework.reset();
        g_pPersonage = nullptr;
        personage.reset();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }

    SPersonageData& Data() { return personage->Data(); }

    // She meets exactly these requirement names: each set or taken away by the character's own calls,
    // the ones her shifts and purchases make.
    void MeetOnly(const std::vector<std::wstring>& names)
    {
        for (const auto& entry : g_RequirementIds)
            if (personage->HasFlagByName(entry.first) &&
                std::find(names.begin(), names.end(), entry.first) == names.end())
                personage->RemoveFlagByName(entry.first);
        for (const std::wstring& name : names) ASSERT_LT(personage->SetFlagByName(name), kFlagSlots);
    }

    CArticle* AddArticle(const std::wstring& name, const std::wstring& cost, std::vector<std::wstring> req = {})
    {
        auto a = std::make_unique<CArticle>();
        a->m_name = name;
        a->m_costText = cost;
        a->m_requirements = std::move(req);
        a->m_description = L"About " + name;
        a->m_itemId = static_cast<int>(items.size());
        items.push_back(std::move(a));
        return static_cast<CArticle*>(items.back().get());
    }
    CJob* AddJob(const std::wstring& name, int id, const std::wstring& wage, int gold = 0)
    {
        auto j = std::make_unique<CJob>();
        j->m_name = name;
        j->m_itemId = id;
        j->m_wageText = wage;
        j->m_gold = gold;
        j->m_satisfiedReq = L"ExpertWaiter";
        items.push_back(std::move(j));
        return static_cast<CJob*>(items.back().get());
    }
    std::vector<ICardSubject*> ItemPointers() const
    {
        std::vector<ICardSubject*> out;
        for (const auto& i : items) out.push_back(i.get());
        return out;
    }

    // A carousel of n plain articles on the offer layout.
    CCarousel& MakeCarousel(int n, SCarouselOwner* owner = nullptr)
    {
        for (int i = static_cast<int>(items.size()); i < n; ++i) AddArticle(L"Offer " + std::to_wstring(i), L"$" + std::to_wstring(100 * (i + 1)));
        carousel = std::make_unique<CCarousel>(core.get(), owner);
        carousel->Load(CCarousel::kOfferLayout, ItemPointers(), kRow);
        return *carousel;
    }

    // One game frame: input, cursor, then the carousel.
    void Frame(float dt = 0.02f)
    {
        NextFrame(dt);
        carousel->Update(dt, cursor.get());
    }
    void Frames(int n, float dt = 0.02f)
    {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Interface point (x, z) as screen pixels.
    void MoveToPoint(float x, float z) { MoveTo(x + 512.0f, 384.0f - z); }

    // How many times a sound of that name was started since the last ClearSounds.
    size_t Played(const std::string& name) const
    {
        return rwtest::SamplesPlayed(*core, name);
    }
    void ClearSounds() { static_cast<qelgame::CSilentSoundBackend*>(core->GetSound()->GetBackend())->ClearCalls(); }

    size_t LogCount(const std::wstring& part) const { return rwtest::CountLogSince(logStart, std::nullopt, part); }

    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<Embervane::CParticleEffect> firework;
    std::unique_ptr<CUniHint> hint;
    std::vector<std::unique_ptr<CItem>> items;
    std::unique_ptr<CCarousel> carousel;
    size_t logStart = 0;

private:
    // Every sound the cards play, each as its own short silent file.
    void InstallSounds()
    {
        std::string list = "<Sounds>\n";
        for (const char* name : {"Vm_Salyut", "Prok_Kartochki", "Kartochka", "Error_Pokypki", "Konec_dnya",
                                 "Sovershenie_pokypki"}) {
            rwtest::WriteSilentWav(dir / (std::string(name) + ".wav"));
            list += std::string("<Sound Name=\"") + name + "\" File=\"" + name + ".wav\" Channel=\"0\" Loop=\"0\"/>\n";
        }
        list += "</Sounds>\n";
        const std::wstring path = Write("sounds.xml", list);
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        ASSERT_EQ(core->GetSound()->LoadSoundList(path), 6);
    }
};

} // namespace carousel_test
