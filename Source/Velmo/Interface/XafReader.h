// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads one node of an XAF export (root "MaxAnimation"): its samples become
// the frames' placement, its controllers (and those of its parent node) the
// frames' alpha, texture offsets, scale and vertex positions.
#include <string>
#include <vector>

#include "MaxAnimData.h"

class TiXmlElement;

class CXafReader {
public:
    // rest: the target mesh's rest positions for vertex keys (null: vertex keys
    // are skipped). False when the text is no XAF, the node is missing or a sample
    // is unreadable; data then keeps what it had.
    static bool Read(const std::string& utf8, const std::wstring& node, const std::vector<qelmath::Vec3>* rest,
                     SMaxAnimData& data);

private:
    static bool ReadSamples(const TiXmlElement* node, SMaxAnimData& data);
    static void ReadControllers(const TiXmlElement* node, const std::vector<qelmath::Vec3>* rest,
                                SMaxAnimData& data);
    static void ReadValueKeys(const TiXmlElement* controller, int kind, SMaxAnimData& data);
    static void ReadVertexKeys(const TiXmlElement* controller, const std::vector<qelmath::Vec3>& rest,
                               SMaxAnimData& data);
};
