// SPDX-License-Identifier: GPL-3.0-or-later
// The screens of a visited place after the display device was made again: the
// game's re-initialisation reaches the place screen, the furniture store and
// the home, so their labels take their layout's fonts anew.
#include "FurnitureStoreInterface.h"
#include "HomeInterface.h"
#include "PlacesFixture.h"
#include "StoreInterface.h"

namespace places_test {

namespace {

// The first label of the form's layout.
qelgame::CGUILabel* FirstLabel(const qelgame::CGUIForm& form)
{
    for (size_t i = 0; i < form.GetChildCount(); ++i)
        if (auto* label = dynamic_cast<qelgame::CGUILabel*>(form.GetChildAt(i)); label && label->HasFont())
            return label;
    return nullptr;
}

struct SReInitCase {
    const char* name;
    int type;
};

const SReInitCase kReInitCases[] = {
    {"Restaurant", 6},
    {"FurnitureStore", CStoreInterface::kFurnitureStore},
    {"Home", 1},
};

} // namespace

TEST_F(PlaceTest, TheDevicesReInitReachesEveryScreenOfAVisitedPlace)
{
    for (const SReInitCase& c : kReInitCases) {
        SCOPED_TRACE(c.name);
        if (IsHomeType(c.type)) {
            ASSERT_EQ(Data().homeType, c.type);   // the save's flat
        }
        CPlace* place = MakePlace(c.type);
        Enter(place);
        const qelgame::CGUIForm* screen = place->m_pHomeInterface
                                              ? static_cast<const qelgame::CGUIForm*>(place->m_pHomeInterface)
                                              : place->m_pPlaceInterface;
        ASSERT_NE(screen, nullptr);
        qelgame::CGUILabel* label = FirstLabel(*screen);
        ASSERT_NE(label, nullptr);
        const float scale = label->GetFont().GetScaleX();
        label->GetFont().SetScaleX(scale + 3.0f);   // what a lost device leaves: a font no longer the layout's
        CVelmo::ReInitWindows();
        EXPECT_FLOAT_EQ(label->GetFont().GetScaleX(), scale);
        place->OnLeave();
        Frames(60);
    }
}

} // namespace places_test
