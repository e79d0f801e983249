// SPDX-License-Identifier: GPL-3.0-or-later
// The kitchen: eating a packet, the refusals, the fridge levels and the fade.
#include "ColorObj.h"
#include "HomeFixture.h"
#include "HomeObjects.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace home_test {

// Tests for the kitchen screen of the home. A packet clicked in the fridge is eaten, which fills
// satiety, raises happiness, empties the slot and lowers the kitchen food count. A full character,
// a missing fridge or a click while the kitchen is still fading in leaves everything as it was.
// The tests also check the slot layout of each fridge level against its trigger models, and where
// the counters, the table, the fridge, BACK and the status bars are drawn. HomeWithFridge puts the
// data in place before EnterHome and OpenKitchen, and only then does ClickPacket aim at the packet
// positions.
class KitchenTest : public HomeTest {
protected:
    // A 5001 fridge with packets in its first two slots, the kitchen faded in.
    CHomeInterface* HomeWithFridge(int fridge = 5001)
    {
        // The fridge model is set before FridgeSlots is asked for its slots, because the slot
        // array returned depends on the model.
        Fields().FridgeModel() = fridge;
        int n = 0;
        int32_t* slots = Fields().FridgeSlots(fridge, &n);
        // FridgeSlots can return null, for example for the -1 "no fridge" model, and then no
        // packets are stocked.
        if (slots) slots[0] = slots[1] = 2;
        Data().kitchenFoodCount = 2;
        CHomeInterface* home = EnterHome();
        OpenKitchen(home);
        // One render after opening, so that the packets are drawn where PacketPosition says before
        // any click.
        home->Render();
        return home;
    }
    void ClickPacket(int level, int k)
    {
        // PacketPosition gives scene x and z. ClickAt maps them to a click on screen.
        const qelmath::Vec3 at = g_pKitchen->PacketPosition(level, k);
        ClickAt(at.x, at.z);
    }
};

TEST_F(KitchenTest, ClickingAPacketEatsItUnlessTheCharacterIsFull)
{
    // In every eaten case satiety ends at 100, from 99 or from 50. Happiness rises by 10, so 50
    // goes to 60, and it is held at 100.
    struct SCase { float satiety; int count; float happiness, satietyAfter; int countAfter; bool eaten; } const cases[] = {
        {99.0f, 2, 60.0f, 100.0f, 1, true},
        {50.0f, 0, 60.0f, 100.0f, 0, true},     // a count that was never kept stays at 0
        {95.0f, 2, 100.0f, 100.0f, 1, true},    // happiness 95 + 10 kept within 100
        {100.0f, 2, 50.0f, 100.0f, 2, false},   // not hungry: the packet stays
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.satiety);
        HomeWithFridge();
        Data().satiety = c.satiety;
        Data().kitchenFoodCount = c.count;
        // Only the 95 case starts happiness at 95, so that it shows the clamp at 100. Every other
        // case starts it at 50.
        Data().happiness = c.satiety == 95.0f ? 95.0f : 50.0f;
        ClearSounds();
        ClickPacket(0, 0);
        EXPECT_FLOAT_EQ(Data().satiety, c.satietyAfter);
        EXPECT_FLOAT_EQ(Data().happiness, c.happiness);
        EXPECT_EQ(Data().kitchenFoodCount, c.countAfter);
        // Only slot 0 is clicked. It empties when eaten and keeps its 2 when refused. Slot 1 is
        // never touched.
        EXPECT_EQ(Data().fridge4[0], c.eaten ? 0 : 2);
        EXPECT_EQ(Data().fridge4[1], 2);
        EXPECT_EQ(Played("Vm_eat"), c.eaten ? 1u : 0u);
        // A refusal shows exactly one message box, YouAreNotHungry. A packet that is eaten shows
        // none.
        EXPECT_EQ(Boxes(), c.eaten ? std::vector<std::wstring>{} : std::vector<std::wstring>{L"YouAreNotHungry"});
        DeleteMessageBoxes();
        // Both place lists are emptied, so the next case enters a new home instead of one left
        // over from this case.
        g_Places.clear();
        places.clear();
    }
}

TEST_F(KitchenTest, WithoutAFridgeNothingCanBeEaten)
{
    // Satiety is set before the home is entered. If it stays 50 after four clicks, nothing was
    // eaten from any of the first four slots.
    Data().satiety = 50.0f;
    HomeWithFridge(-1);
    for (int k = 0; k < 4; ++k) ClickPacket(0, k);
    EXPECT_FLOAT_EQ(Data().satiety, 50.0f);
}

TEST_F(KitchenTest, AClickDuringTheFadeInDoesNothing)
{
    Fields().FridgeModel() = 5001;
    Data().fridge4[0] = 1;
    Data().satiety = 50.0f;
    CHomeInterface* home = EnterHome();
    Click(home->Button(CHomeInterface::kEat));   // two frames of fade: 0.28 at most
    home->Render();
    // Alpha still at or below 0.9 proves the fade has not finished, so the click that follows
    // lands during the fade-in.
    ASSERT_LE(g_pKitchen->PacketModel(1)->GetAlpha(), 0.9f);
    const qelmath::Vec3 at = g_pKitchen->PacketPosition(0, 0);
    // Scene coordinates are centred and screen y grows downwards. A packet at x 0, z 0 is clicked
    // at pixel (512, 384).
    core->GetInput()->OnMouseMove(static_cast<int>(at.x + 512), static_cast<int>(384 - at.z));
    core->GetInput()->OnMouseButton(0, true);
    core->GetInput()->OnMouseButton(0, false);
    // One frame is run so the queued press and release are handled.
    Frame();
    EXPECT_FLOAT_EQ(Data().satiety, 50.0f);
    EXPECT_EQ(Data().fridge4[0], 1);
}

TEST_F(KitchenTest, EachFridgeLevelKeepsItsPacketsAtItsTriggersInsideTheFridge)
{
    static const wchar_t* const kFormats[3] = {L"holodilnik_01_pod_paket_%.2d_T", L"holodilnik_02_pod_paket_%.2d_T",
                                               L"holodilnik_03_pod_paket_%.2d_T"};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        static constexpr int kSlots[3] = {4, 8, 15};
        // Levels 0, 1 and 2 hold 4, 8 and 15 packets.
        ASSERT_EQ(CKitchen::PacketSlots(level), kSlots[level]);
        auto* fridge = g_pKitchen->GetChild(L"OwnRefregerator" + std::to_wstring(level));
        ASSERT_NE(fridge, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(fridge->GetRect(l, b, r, t));
        std::vector<qelmath::Vec3> seen;
        for (int k = 0; k < CKitchen::PacketSlots(level); ++k) {
            wchar_t name[64];
            // Trigger names are numbered from 1 with two digits, so slot 0 loads the trigger
            // ending in _01_T.
            std::swprintf(name, 64, kFormats[level], k + 1);
            qelgame::CTriangleObject3D trigger(core.get());
            ASSERT_GT(trigger.LoadModel(CKitchen::kTriggerFile, name, 9, 0), 0) << k;
            const qelmath::Vec3 at = g_pKitchen->PacketPosition(level, k);
            EXPECT_FLOAT_EQ(at.x, trigger.GetPosition3D().x);
            EXPECT_FLOAT_EQ(at.z, trigger.GetPosition3D().z);
            // A packet is 50 wide and 44 deep, centred on its position. The whole box must lie
            // inside the fridge's rectangle.
            EXPECT_TRUE(at.x - 25 >= l && at.x + 25 <= r && at.z - 22 >= b && at.z + 22 <= t) << k;
            for (const qelmath::Vec3& other : seen)
                EXPECT_TRUE(std::abs(other.x - at.x) >= 50 || std::abs(other.z - at.z) >= 44) << k;
            seen.push_back(at);
        }
    }
}

TEST_F(KitchenTest, ALevelTwoFridgeEatsFromItsEighthSlot)
{
    // Model 5002 is fridge level 1, whose slots are the fridge8 array. Index 7 is the eighth slot.
    Fields().FridgeModel() = 5002;
    Data().fridge8[7] = 3;
    Data().kitchenFoodCount = 1;
    Data().satiety = 40.0f;
    CHomeInterface* home = EnterHome();
    OpenKitchen(home);
    home->Render();
    ClickPacket(1, 7);
    EXPECT_EQ(Data().fridge8[7], 0);
    // One packet was counted, so eating it takes the kitchen food count down to 0.
    EXPECT_EQ(Data().kitchenFoodCount, 0);
}

// The table stands on the floor in front of the counters, a strip of floor between them (a table touching
// the counters' foot looks pushed through them), clear of the fridge of every level, of BACK and of the
// status bars drawn over the kitchen.
TEST_F(KitchenTest, TheTableStandsInFrontOfTheCountersClearOfTheFridgeBackAndTheBars)
{
    // The status bars are loaded so that HudBoxes has bars to measure. ReleaseObjects at the end
    // frees them again.
    CPlaceInterface::LoadBars(core.get());
    HomeWithFridge(5003);
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    ASSERT_TRUE(g_KitchenStuffObjects.count(1001) && g_KitchenStuffObjects.count(2001));
    const rwtest::SDrawnBox counters = rwtest::DrawnBox(dev, [] { g_KitchenStuffObjects.at(1001)->Render(); });
    const rwtest::SDrawnBox table = rwtest::DrawnBox(dev, [] { g_KitchenStuffObjects.at(2001)->Render(); });
    // The table's t must be more than 8 less than the counters' b. That gap is the strip of floor
    // the comment above asks for.
    EXPECT_LT(table.t, counters.b - 8.0f) << table << " through the counters " << counters;
    EXPECT_TRUE(table.OnScreen()) << table;
    qelgame::CGUIBaseObject* back = g_pKitchen->GetChild(L"BBack");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(table.Overlaps(rwtest::DrawnBox(dev, [back] { back->Render(); }))) << table;
    // Every fridge level is checked, not only the 5003 fridge entered here, so no level can be
    // placed under the table or the counters.
    for (int level = 0; level < CKitchen::kFridgeLevels; ++level) {
        qelgame::CGUIBaseObject* fridge = g_pKitchen->GetChild(L"OwnRefregerator" + std::to_wstring(level));
        ASSERT_NE(fridge, nullptr);
        const rwtest::SDrawnBox box = rwtest::DrawnBox(dev, [fridge] { fridge->Render(); });
        EXPECT_FALSE(table.Overlaps(box)) << table << " over the fridge " << level << " " << box;
        EXPECT_FALSE(counters.Overlaps(box)) << counters << " over the fridge " << level << " " << box;
    }
    for (const rwtest::SDrawnBox& box : HudBoxes(dev))
        EXPECT_FALSE(counters.Overlaps(box)) << counters << " under a status bar or the money " << box;
    CPlaceInterface::ReleaseObjects();
}

} // namespace home_test
