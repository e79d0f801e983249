// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small steps the article kinds share: the card checks before a purchase, the
// trophy and feed reports, keyed texts of one section, the SatisfiedReq flag,
// happiness gains and the trade-in of kept goods.
#include <string>

class CArticle;
class CItem;
class CItemHints;
struct SPersonageData;
namespace qelgame { class CGameCore; }

// The card checks. Each answers -1 when the purchase may go on, else the
// purchase's result. A: an owned card refuses with "YouAlreadyAcquiredThisItem"
// (0); an unqualified one ends quietly with 1. B: anything but an available
// card refuses with "YouAlreadyAcquiredThisItem" (0).
int CardCheckA(const CItem& item);
int CardCheckB(const CItem& item);

// Marks the item's card (when it has one) with a state.
void SetCardState(const CItem& item, int state);

// Reports a trophy's progress to the trophies window; without one it is
// written into the character's record.
void ReportTrophy(int trophy, float percent);
// The same for a character's own measure: the trophies window takes it when the
// record is the player's; otherwise it goes into that record.
void ReportTrophy(SPersonageData& record, int trophy, float percent);

// Posts a feed message of a type about the item when the feed listens and the
// item has a card; statsName/statsValue go with the course messages.
void PostOfferFeed(const CItem& item, int type, const std::wstring& itemName, const std::wstring& location,
                   const std::wstring& statsName = {}, const std::wstring& statsValue = {});

// Every card of the carousel holding the item's card checks its requirements
// again, so offers that needed this one become available.
void RefreshCarouselRequirements(const CItem& item);

// The purchase message names what was bought ("You have just bought a glider."); an
// item without a name with its article gets the plain one.
void ShowBoughtMessage(const CItem& item);

// The floating money figure over the HUD's money label.
void ShowMoneyDigit(int amount);

// The text of key in one section (the item's core, else the game's); empty when none.
std::wstring KeyedText(qelgame::CGameCore* core, const wchar_t* section, const std::wstring& key);

// Name, price and a happiness line, then the requirements: the hint of the
// visits, the aircraft and the food packages.
void BuildPriceAndHappinessHint(const CArticle& article, CItemHints& hints);

// What writing an item's SatisfiedReq flag did.
enum class EReqFlag {
    NoKey,     // the item grants nothing
    Written,   // the flag is set now (also when it was set before)
    Full,      // no free flag entry: nothing written
    Unknown,   // the name is not a requirement (logged by the name table)
};

// Sets the item's SatisfiedReq flag once: a repeated purchase does not add a
// second copy, so removing the flag by name clears it for good.
EReqFlag AddSatisfiedReqFlag(const CItem& item);

// Gives back an earlier good of the same carousel: the first owned card of the
// carousel holding this item's card becomes available again and 30 % of its
// price, as stored for ownedType, is paid back with a floating digit.
void TradeIn(const CItem& item, int ownedType);

// Adds the article's happiness (no clamp) and moves the HUD bars to it.
void GainHappiness(const CArticle& article);

// The value kept for an owned good worth 30 % of its price.
float TradeInValue(int cost);
