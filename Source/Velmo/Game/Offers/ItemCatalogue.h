// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a place's goods catalogue (Data\Velmo\XMLs\Stuff\<Place>.xml): the
// root's GroupName names the text section of the offers' names; each child of
// the root is one offer, made of the same class as the prototype.
#include <memory>
#include <string>
#include <vector>

#include "Item.h"

namespace qelgame { class CGameCore; }

// A new, empty item of the prototype's class; null for a class the reader does not make.
std::unique_ptr<CItem> CreateItemLike(const CItem& prototype);

// Appends one item per offer element, in file order, each loaded with core.
// The prototype is consumed on every path. A file that does not open yields
// nothing; a root without GroupName or a prototype of an unknown class is
// refused (logged) without creating items. Returns the number appended.
int LoadGoods(std::vector<std::unique_ptr<CItem>>& items, const std::wstring& path,
              std::unique_ptr<CItem> prototype, qelgame::CGameCore* core);
