#pragma once
// Small steps the article kinds share: the card checks before a purchase, the
// trophy and feed reports, and keyed texts of one section.
#include <string>

class CArticle;
class CItem;
class CItemHints;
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

// Posts a feed message of a type about the item when the feed listens and the
// item has a card; statsName/statsValue go with the course messages.
void PostOfferFeed(const CItem& item, int type, const std::wstring& itemName, const std::wstring& location,
                   const std::wstring& statsName = {}, const std::wstring& statsValue = {});

// Every card of the carousel holding the item's card checks its requirements
// again, so offers that needed this one become available.
void RefreshCarouselRequirements(const CItem& item);

// The floating money figure over the HUD's money label.
void ShowMoneyDigit(int amount);

// The text of key in one section (the item's core, else the game's); empty when none.
std::wstring KeyedText(qelgame::CGameCore* core, const wchar_t* section, const std::wstring& key);

// Name, price and a happiness line, then the requirements: the hint of the
// visits, the aircraft and the food packages.
void BuildPriceAndHappinessHint(const CArticle& article, CItemHints& hints);
