#pragma once
// Steps of the goods a player keeps once bought (housewares, pets, jewels,
// things, vehicles, yachts).
class CArticle;
class CItem;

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
