// SPDX-License-Identifier: GPL-3.0-or-later
// The model container (.QELM, .QELT): parsed, every object looked up by name.
#include "FuzzTargets.h"

#include "qelgame/ModelFile.h"

namespace rwfuzz {

int FuzzModel(const uint8_t* data, size_t size) {
    qelgame::CModelFile file;
    if (!file.Parse(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    for (size_t i = 0; i < file.Count(); ++i)
        if (file.Find(file.At(i)->name) == nullptr) Broken("a model object is not found by its name");
    return 0;
}

} // namespace rwfuzz
