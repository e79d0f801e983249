// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens the offers report to: the trophies window takes a trophy's
// progress, the feed the offers are connected to takes the lines.
#include "OfferReports.h"

class COfferScreens final : public IOfferReports {
public:
    void SetTrophy(int trophy, float percent) override;
    void PostFeed(int messageType, const std::wstring& itemName, const std::wstring& location, const CItem& item,
                  const std::wstring& statsName, const std::wstring& statsValue) override;
};
