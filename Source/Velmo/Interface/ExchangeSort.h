// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw orders' sort: for each i, every other j with a greater key is
// swapped with i. The result is ascending by key; entries of equal key come
// out in the order the exchanges leave them, not in list order, and that
// decides which of two overlapping objects is drawn on top.
#include <cstddef>
#include <utility>
#include <vector>

// Sorts order by keys (both of one length; keys is sorted along with it).
template <class T>
void ExchangeSortAscending(std::vector<float>& keys, std::vector<T>& order) {
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (j != i && keys[j] > keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(order[i], order[j]);
            }
}
