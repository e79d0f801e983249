// The profile .dat: load, save, load again and save again to the same bytes,
// then the profile list over a folder holding it.
#include "FuzzTargets.h"

#include "qelcore/StringUtil.h"

#include "BinaryStream.h"
#include "UserList.h"
#include "UserRecord.h"

namespace rwfuzz {

int FuzzProfile(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    SUserRecord first;
    CBinaryReader in(bytes);
    if (first.Load(in)) {
        CBinaryWriter out;
        first.Save(out);
        SUserRecord second;
        CBinaryReader again(out.Data());
        if (!first.name.empty() && !second.Load(again)) Broken("a saved profile does not load");
        CBinaryWriter out2;
        second.Save(out2);
        if (!first.name.empty() && out2.Data() != out.Data()) Broken("a profile changes over a round trip");
    }
    const std::string folder = ScratchFolder() + "/profiles";
    WriteScratch("profiles/Users/Fuzz.dat", {reinterpret_cast<const char*>(data), size});
    CUserList list(qelcore::Utf8ToWide(folder));
    list.LoadAll();
    SUserRecord user;
    for (int i = 0; list.GetAt(i, user); ++i) list.Find(user.name, user);
    return 0;   // the list's destructor writes the users back
}

} // namespace rwfuzz
