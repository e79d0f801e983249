// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city's way graph: the points the character walks between and the
// length of each link, as the city map file stores them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Vector3.h"

class CWayGraph {
public:
    static constexpr float kNoLink = 9999999.0f;
    static constexpr float kPointHeight = 200.0f;

    CWayGraph() = default;
    // n points at the origin, no links.
    explicit CWayGraph(int n);

    int Count() const { return static_cast<int>(m_points.size()); }
    bool IsPoint(int index) const { return index >= 0 && index < Count(); }
    // Point and Distance take indices that IsPoint accepts.
    const CVector3& Point(int index) const { return m_points[static_cast<size_t>(index)]; }
    float Distance(int from, int to) const { return m_rows[static_cast<size_t>(from)][to]; }
    // Row pointers of the distance matrix, one per point.
    const float* const* Rows() const { return m_rows.data(); }

    void SetPoint(int index, float x, float z);
    // One direction only; Link sets both with the points' distance.
    void SetDistance(int from, int to, float length);
    void Link(int a, int b);

    // Reads the city map file. A missing file gives an empty graph silently;
    // a file that cannot hold the graph it announces gives an empty graph and
    // a warning. The way-point indices that follow the graph go to
    // placeIndices, at most maxPlaces of them; nothing is read there when
    // maxPlaces is 0. Returns true when a graph was read.
    bool Load(std::wstring_view path, size_t maxPlaces, std::vector<int>* placeIndices);
    bool LoadFromBytes(const std::string& bytes, size_t maxPlaces, std::vector<int>* placeIndices);
    // The file image of this graph followed by the place indices.
    std::string ToBytes(const std::vector<int>& placeIndices) const;

private:
    void Resize(int n);

    std::vector<CVector3> m_points;
    std::vector<float> m_matrix;         // n x n, row by row
    std::vector<const float*> m_rows;    // into m_matrix
};

// Shortest path from start to end over n points whose link lengths are
// rows[i][j] (0 and 9999999.0 are no link). Appends the path to `path`
// destination first, start last, and returns true; appends nothing and
// returns false when there is none, when start equals end, or when either
// index lies outside 0..n-1.
bool FindShortestPath(int start, int end, std::vector<uint32_t>& path, const float* const* rows, int n);

// The city's graph the walk uses: the city map's (CMainFrame::ReadWayGraph);
// not owned; null before the map is loaded and after it is released.
extern CWayGraph* g_pWayGraph;
