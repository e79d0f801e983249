// SPDX-License-Identifier: GPL-3.0-or-later
#include "WayGraph.h"

#include <cmath>

#include "BinaryStream.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"

CWayGraph* g_pWayGraph = nullptr;

namespace {

void WarnCityWays(const std::wstring& text) { qelcore::LogWarning(text); }

} // namespace

// A negative count gives an empty graph, because Resize casts the count to size_t.
CWayGraph::CWayGraph(int n) { Resize(n < 0 ? 0 : n); }

// Every point goes to the origin at kPointHeight, and every matrix cell, the diagonal included, is
// set to kNoLink. The row pointers are rebuilt last because they point into the matrix's new
// buffer, so pointers taken from Rows() before a Resize must not be used after it.
void CWayGraph::Resize(int n) {
    const size_t count = static_cast<size_t>(n);
    m_points.assign(count, CVector3(0.0f, kPointHeight, 0.0f));
    m_matrix.assign(count * count, kNoLink);
    m_rows.resize(count);
    for (size_t i = 0; i < count; ++i) m_rows[i] = m_matrix.data() + i * count;
}

void CWayGraph::SetPoint(int index, float x, float z) {
    if (IsPoint(index)) m_points[static_cast<size_t>(index)] = CVector3(x, kPointHeight, z);
}

void CWayGraph::SetDistance(int from, int to, float length) {
    // The matrix is row-major with from as the row: with 4 points, SetDistance(2, 1, length)
    // writes cell 2 x 4 + 1 = 9.
    if (IsPoint(from) && IsPoint(to)) m_matrix[static_cast<size_t>(from) * m_points.size() + to] = length;
}

void CWayGraph::Link(int a, int b) {
    // A point is never linked to itself, so the diagonal stays kNoLink.
    if (!IsPoint(a) || !IsPoint(b) || a == b) return;
    // Measured in double and rounded once, as the map generator measures: an unedited graph
    // saves to the same bytes it was read from.
    const CVector3 d = Point(a) - Point(b);
    const float length = static_cast<float>(std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                                                      static_cast<double>(d.z) * d.z));
    SetDistance(a, b, length);
    SetDistance(b, a, length);
}

// Any earlier graph and place indices are dropped first, so a failed load leaves both empty. An
// unreadable file is warned about and gives false; otherwise its bytes go to LoadFromBytes.
bool CWayGraph::Load(std::wstring_view path, size_t maxPlaces, std::vector<int>* placeIndices) {
    Resize(0);
    if (placeIndices) placeIndices->clear();
    std::vector<uint8_t> file;
    if (!ReadWholeFile(std::wstring(path), file)) {
        WarnCityWays(L"City ways: " + std::wstring(path) + L" cannot be read; the character cannot walk.");
        return false;
    }
    const std::string bytes(file.begin(), file.end());
    return LoadFromBytes(bytes, maxPlaces, placeIndices);
}

bool CWayGraph::LoadFromBytes(const std::string& bytes, size_t maxPlaces, std::vector<int>* placeIndices) {
    Resize(0);
    if (placeIndices) placeIndices->clear();
    CBinaryReader reader(bytes.data(), bytes.size());
    int32_t n = 0;
    reader.I32(n);
    if (n < 0) {
        WarnCityWays(qelcore::FormatWide(L"City ways: %i way points is not a count; the city has no ways.", n));
        return false;
    }
    // An empty file reads as no points, the same as a count of 0.
    if (n == 0) {
        WarnCityWays(L"City ways: the file has no way points; the character cannot walk.");
        return false;
    }
    // Checked before anything is allocated: a damaged count must not ask for gigabytes.
    // The points and the matrix take 4 x n x (n + 2) bytes.
    const uint64_t words = static_cast<uint64_t>(n) * (static_cast<uint64_t>(n) + 2);
    // Example: 3 points need 3 x 5 = 15 words, which is 60 bytes after the count; 59 bytes left
    // make 14 words, so the file is refused. The product fits in 64 bits for any int32 count.
    if (words > reader.Remaining() / 4) {
        WarnCityWays(qelcore::FormatWide(L"City ways: the file is too short for %i way points; the city has no ways.", n));
        return false;
    }
    Resize(n);
    // Only x and z are stored; every point's height comes back as kPointHeight.
    for (int i = 0; i < n; ++i) {
        float x = 0.0f, z = 0.0f;
        reader.F32(x);
        reader.F32(z);
        SetPoint(i, x, z);
    }
    int badLinks = 0;
    // The matrix is read straight into its cells as n x n floats, row by row. A length of 0 passes
    // the check below, and FindShortestPath then treats it as no link.
    for (float& length : m_matrix) {
        reader.F32(length);
        // A link the path search cannot add up (negative, infinite, not a number) is no link.
        if (!(length >= 0.0f && length <= kNoLink)) {
            length = kNoLink;
            ++badLinks;
        }
    }
    if (badLinks)
        WarnCityWays(qelcore::FormatWide(L"City ways: %i link lengths are not usable and were dropped.", badLinks));

    // Without a place list to fill, the graph alone counts as read and nothing after it is looked
    // at.
    if (maxPlaces == 0 || !placeIndices) return true;
    int32_t m = 0;
    reader.I32(m);
    // A negative count reads no indices. A count above maxPlaces is cut down, so with maxPlaces 20
    // a count of 25 reads the first 20 indices.
    if (m < 0 || static_cast<uint64_t>(m) > maxPlaces) {
        WarnCityWays(qelcore::FormatWide(L"City ways: %i place indices for %i places.", m, static_cast<int>(maxPlaces)));
        m = m < 0 ? 0 : static_cast<int32_t>(maxPlaces);
    }
    for (int32_t k = 0; k < m; ++k) {
        int32_t index = -1;
        if (!reader.I32(index)) break;   // later places keep their index
        // An index of -1 is kept as a place without a door; any other index outside the graph
        // becomes -1 with a warning.
        if (index != -1 && !IsPoint(index)) {
            WarnCityWays(qelcore::FormatWide(L"City ways: place %i names way point %i, which does not exist.", k, index));
            index = -1;
        }
        placeIndices->push_back(index);
    }
    return true;
}

// The layout is the one LoadFromBytes reads: the count, x and z of each point, the n x n matrix,
// then the place count and the place indices.
std::string CWayGraph::ToBytes(const std::vector<int>& placeIndices) const {
    CBinaryWriter out;
    out.I32(Count());
    for (const CVector3& p : m_points) {
        out.F32(p.x);
        out.F32(p.z);
    }
    for (float length : m_matrix) out.F32(length);
    out.I32(static_cast<int32_t>(placeIndices.size()));
    for (int index : placeIndices) out.I32(index);
    return std::string(out.Data().begin(), out.Data().end());
}

// Dijkstra's search over the dense matrix. Each round relaxes the links out of u, then settles the
// unvisited point with the least finite distance. The search stops when that point is end and
// fails when no point is left. Example: links 0-1 of 5, 1-2 of 3 and 0-2 of 10, from 0 to 2. Point
// 1 gets 5 and point 2 gets 10; 1 is settled; through it, 2 drops to 8 with previous 1. Then 2 is
// picked, and the walk back appends 2, 1, 0.
bool FindShortestPath(int start, int end, std::vector<uint32_t>& path, const float* const* rows, int n) {
    if (n < 1 || !rows || start < 0 || start >= n || end < 0 || end >= n) return false;
    const float kNoLink = CWayGraph::kNoLink;
    std::vector<float> distance(static_cast<size_t>(n), kNoLink);
    std::vector<int> visited(static_cast<size_t>(n), 0);
    std::vector<int> previous(static_cast<size_t>(n), 0);
    distance[start] = 0.0f;
    visited[start] = 1;
    for (int u = start;;) {
        for (int v = 0; v < n; ++v) {
            const float w = rows[u][v];
            // A kNoLink cell never passes the test below either, because distance[u] + kNoLink is
            // never less than kNoLink.
            if (w == 0.0f || visited[v]) continue;
            if (distance[u] + w < distance[v]) {
                distance[v] = distance[u] + w;
                previous[v] = u;
            }
        }
        int next = -1;
        for (int v = 0; v < n; ++v)
            if (!visited[v] && distance[v] < kNoLink && (next < 0 || distance[v] < distance[next])) next = v;
        // The start point is visited from the outset and is never picked here. So when start
        // equals end, the loop runs until nothing is left and returns false.
        if (next < 0) return false;
        if (next == end) break;
        visited[next] = 1;
        u = next;
    }
    // Each step back leads to a visited point, so the walk back reaches the start.
    for (int v = end; v != start; v = previous[v]) path.push_back(static_cast<uint32_t>(v));
    path.push_back(static_cast<uint32_t>(start));
    return true;
}

