// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's objects drawn back to front: a depth key per object, taken
// by the object's exact type, and the draw pass over the sorted order.
#include <vector>

namespace qelgame { class CBaseObject; }

class CMapDrawOrder {
public:
    // Fills order with the indices of objects, ascending by depth (ExchangeSort.h).
    void Sort(const std::vector<qelgame::CBaseObject*>& objects, std::vector<int>& order);
    // Draws the objects the map shows from the deepest to the nearest; nothing while
    // the order does not match the objects.
    static void Draw(const std::vector<qelgame::CBaseObject*>& objects, const std::vector<int>& order);

private:
    std::vector<float> m_keys;   // kept between frames: the map sorts every frame
};
