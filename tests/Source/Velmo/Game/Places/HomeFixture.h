// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places fixture with the home's catalogues, the one kitchen and the
// shared sparkle effect: a home place is made, owned and entered through the
// curtain; clicks go to screen pixels the way the player's do.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlacesFixture.h"
#include "Bar.h"
#include "BarRubber.h"
#include "BuyAppartmentWin.h"
#include "DrawnBoxes.h"
#include "Effect/ParticleEffect.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "PlaceInterface.h"
#include "PlaceStatusBars.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUIButton.h"

namespace home_test {

class HomeTest : public places_test::PlaceTest {
protected:
    void SetUp() override
    {
        PlaceTest::SetUp();
        g_pPlaceGameCore = core.get();
        CHomeInterface::LoadHomeStuff(core.get(), CHomeInterface::kStuffFile);
        CKitchen::LoadKitchenStuff(core.get(), CKitchen::kStuffFile);
        g_pKitchen = new CKitchen(core.get());
        g_pKitchen->LoadForm();
        sparkle = std::make_unique<Embervane::CParticleEffect>(core.get());
        if (sparkle->LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_01", 0, 11) == 1) {
            sparkle->Stop(2);
            g_ModuleEffects[kFxProsto1] = sparkle.get();
        }
    }
    void TearDown() override
    {
        g_ModuleEffects[kFxProsto1] = nullptr;
        sparkle.reset();
        g_Places.clear();
        places.clear();
        delete g_pKitchen;
        g_pKitchen = nullptr;
        CKitchen::ReleaseStuff();
        CHomeInterface::ReleaseHomeStuff();
        CHomeInterface::s_kitchenFade = 0.0f;
        PlaceTest::TearDown();
    }

    // The character's home of a type (bought first when she lives elsewhere), entered until its
    // panel has slid in. A tutorial character played on by hints has no home yet: the map's click
    // on the flat, which makes it hers, is not among the hints, so the flat is written hers.
    CHomeInterface* EnterHome(int type = 1)
    {
        if (Data().homeType < 0)
            Data().homeType = type;
        else if (Data().homeType != type)
            MoveInto(type);
        CPlace* place = MakePlace(type);
        Enter(place);
        return place->m_pHomeInterface;
    }
    // Press and release at a screen point (x right, z up, origin in the middle).
    void ClickAt(float x, float z)
    {
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
        Frame();
        core->GetInput()->OnMouseButton(0, true);
        Frame();
        core->GetInput()->OnMouseButton(0, false);
        Frame();
        core->GetInput()->OnMouseMove(512, 10);
        Frame();
    }
    // Eat: the panel slides out and the kitchen fades in.
    void OpenKitchen(CHomeInterface* home)
    {
        Click(home->Button(CHomeInterface::kEat));
        Frames(40);
    }

    // Where the four status bars and the money are drawn over a place screen (loaded first with
    // CPlaceInterface::LoadBars, as the game loads them).
    static std::vector<rwtest::SDrawnBox> HudBoxes(qelcore::CNullRenderDevice& dev)
    {
        std::vector<rwtest::SDrawnBox> boxes;
        CPlaceStatusBars& hud = CPlaceStatusBars::Shared();
        for (CBar* bar : std::initializer_list<CBar*>{hud.DayTime(), hud.Happiness(), hud.Fatigue(), hud.Satiety()}) {
            EXPECT_NE(bar, nullptr);
            if (bar) boxes.push_back(rwtest::DrawnBox(dev, [bar] { bar->Render(); }));
        }
        EXPECT_NE(hud.MoneyBack(), nullptr);
        if (hud.MoneyBack()) boxes.push_back(rwtest::DrawnBox(dev, [&hud] { hud.MoneyBack()->Render(); }));
        return boxes;
    }

    // Where each named control of a form is drawn, by name; a control missing or drawing nothing fails.
    static std::vector<std::pair<std::string, rwtest::SDrawnBox>> ControlBoxes(
        qelcore::CNullRenderDevice& dev, qelgame::CGUIForm& form, std::initializer_list<const wchar_t*> names)
    {
        std::vector<std::pair<std::string, rwtest::SDrawnBox>> boxes;
        for (const wchar_t* name : names) {
            qelgame::CGUIBaseObject* control = form.GetChild(name);
            EXPECT_NE(control, nullptr) << qelcore::WideToUtf8(name);
            if (!control) continue;
            boxes.emplace_back(qelcore::WideToUtf8(name), rwtest::DrawnBox(dev, [control] { control->Render(); }));
            EXPECT_FALSE(boxes.back().second.Empty()) << boxes.back().first;
        }
        return boxes;
    }

    std::unique_ptr<Embervane::CParticleEffect> sparkle;
};

} // namespace home_test
