// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offer reports for the model's tests, installed while they live: the trophies
// and feed lines the offers report, in order.
#include <string>
#include <utility>
#include <vector>

#include "InstalledFake.h"
#include "OfferReports.h"

namespace rwtest {

struct SFeedPost {
    int type;
    std::wstring item, location, statsName, statsValue;
    const CItem* source;
};

class CFakeOfferReports final : public TInstalledFake<IOfferReports> {
public:
    void SetTrophy(int trophy, float percent) override { trophies.emplace_back(trophy, percent); }
    void PostFeed(int type, const std::wstring& itemName, const std::wstring& location, const CItem& item,
                  const std::wstring& statsName, const std::wstring& statsValue) override {
        feed.push_back({type, itemName, location, statsName, statsValue, &item});
    }

    std::vector<std::pair<int, float>> trophies;
    std::vector<SFeedPost> feed;
};

} // namespace rwtest
