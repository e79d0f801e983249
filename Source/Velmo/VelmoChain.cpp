/*
 * Scans the links in order; a link without an active test is skipped, and one without run still
 * wins.
 */
#include "VelmoChain.h"

int RunFirstActive(const SChainLink* links, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (!links[i].active || !links[i].active()) continue;
        if (links[i].run) links[i].run();
        return static_cast<int>(i);
    }
    return -1;
}
