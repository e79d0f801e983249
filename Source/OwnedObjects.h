// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screens keep lists of pointers to their object pointers. These release the
// objects through their (virtual) destructors and null the pointers.
#include <type_traits>
#include <vector>

template <class T>
void DeleteOwnedObjects(std::vector<T**>& list) {
    static_assert(std::has_virtual_destructor_v<T>, "owned objects are deleted through their base");
    for (T** slot : list) {
        if (slot && *slot) {
            delete *slot;
            *slot = nullptr;
        }
    }
}

// Deletes as above, then empties the list and frees its storage.
template <class T>
void ClearOwnedObjects(std::vector<T**>& list) {
    DeleteOwnedObjects(list);
    std::vector<T**>().swap(list);
}
