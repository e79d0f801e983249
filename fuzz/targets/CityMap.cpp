// SPDX-License-Identifier: GPL-3.0-or-later
// city.map: the way graph and the place indices read, written back, and paths
// found between its points.
#include "FuzzTargets.h"

#include "WayGraph.h"

namespace rwfuzz {

int FuzzCityMap(const uint8_t* data, size_t size) {
    CWayGraph graph(0);
    std::vector<int> places;
    if (!graph.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size), 64, &places)) return 0;
    CWayGraph again(0);
    std::vector<int> placesAgain;
    if (!again.LoadFromBytes(graph.ToBytes(places), 64, &placesAgain) || again.Count() != graph.Count())
        Broken("a written city map does not read back");
    std::vector<uint32_t> path;
    const int n = graph.Count();
    for (int start = 0; start < n && start < 4; ++start)
        FindShortestPath(start, n - 1 - start, path, graph.Rows(), n);
    for (int index : places)
        if (index >= 0 && index < n) FindShortestPath(0, index, path, graph.Rows(), n);
    return 0;
}

} // namespace rwfuzz
