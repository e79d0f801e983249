// SPDX-License-Identifier: GPL-3.0-or-later
// The profile .dat: load, then save and load until the bytes must stay the same,
// then the profile list over a folder holding it.
#include "FuzzTargets.h"

#include <filesystem>

#include "BinaryStream.h"
#include "UserList.h"
#include "UserRecord.h"
#include "qelcore/StringUtil.h"

namespace rwfuzz {

int FuzzProfile(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    SUserRecord first;
    CBinaryReader in(bytes);
    if (first.Load(in) && !first.name.empty()) {
        // A field read whole (no terminator) is written one unit shorter, so two
        // keys of a forged file may become one on the first save; from then on
        // a save must load and save to the same bytes.
        CBinaryWriter once;
        first.Save(once);
        SUserRecord second, third;
        CBinaryReader again(once.Data());
        if (!second.Load(again)) Broken("a saved profile does not load");
        CBinaryWriter twice;
        second.Save(twice);
        CBinaryReader more(twice.Data());
        if (!third.Load(more)) Broken("a saved profile does not load");
        CBinaryWriter thrice;
        third.Save(thrice);
        if (thrice.Data() != twice.Data()) Broken("a profile changes over a round trip");
    }
    // A fresh folder each time: the list writes its users back under their names.
    const std::string folder = ScratchFolder() + "/profiles";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    WriteScratch("profiles/Users/Fuzz.dat", {reinterpret_cast<const char*>(data), size});
    CUserList list(qelcore::Utf8ToWide(folder));
    list.LoadAll();
    SUserRecord user;
    for (int i = 0; list.GetAt(i, user); ++i) list.Find(user.name, user);
    return 0;   // the list's destructor writes the users back
}

} // namespace rwfuzz
