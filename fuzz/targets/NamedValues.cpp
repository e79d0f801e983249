// SPDX-License-Identifier: GPL-3.0-or-later
// The named-value streams a profile carries: load, save, load.
#include "FuzzTargets.h"

#include "BinaryStream.h"
#include "SaveInfo.h"

namespace rwfuzz {

int FuzzNamedValues(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    SBackSaveInfo info;
    CBinaryReader in(bytes);
    if (!info.Load(in)) return 0;
    CBinaryWriter out;
    if (!info.Save(out)) return 0;
    SBackSaveInfo back;
    CBinaryReader again(out.Data());
    if (!back.Load(again)) Broken("saved named values do not load");
    return 0;
}

} // namespace rwfuzz
