// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where offers report what a purchase, a job or a visit achieved: a trophy's
// progress and a line in the message feed. The screens install themselves when
// the module starts; with none installed a trophy's progress goes straight into
// the player's record and feed lines go nowhere, as with no such screens.
#include "Installed.h"

#include <string>

class CItem;

class CAbsentOfferReports;

class IOfferReports : public TInstalled<IOfferReports, CAbsentOfferReports> {
public:
    virtual ~IOfferReports() = default;

    // A trophy's progress in percent.
    virtual void SetTrophy(int trophy, float percent) = 0;
    // A feed line of a type about an item (its card gives the icon); with a
    // skill name and gain for a completed course, both empty otherwise.
    virtual void PostFeed(int messageType, const std::wstring& itemName, const std::wstring& location,
                          const CItem& item, const std::wstring& statsName, const std::wstring& statsValue) = 0;
};

// No trophies window and no feed: the progress is still kept in the record.
class CAbsentOfferReports final : public IOfferReports {
public:
    void SetTrophy(int trophy, float percent) override;
    void PostFeed(int, const std::wstring&, const std::wstring&, const CItem&, const std::wstring&,
                  const std::wstring&) override {}
};
