// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A car or other vehicle of the dealer: the player drives the last one bought
// and trades the earlier one in.
#include "Article.h"

class CVehicle : public CArticle {
public:
    static constexpr float kFastSpeed = 80.0f;

    CVehicle() : CArticle(kItemVehicle) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;
    // Makes a vehicle the character's current one; with a colour preview also marks its
    // colour record owned and keeps the preview's three colours there (the screens show it).
    static void MakeCurrent(int itemId, const CColorObj* preview);

    float m_speed = 0.0f;
    int m_carMark = 0;   // "Car" present
};

// The description of a vehicle or yacht built from its catalogue values: price,
// then speed (when withSpeed) and happiness, each only when its attribute is
// present; cut to the description's size.
std::wstring VehicleDescription(const TiXmlElement* element, qelgame::CGameCore* core, bool withSpeed);
