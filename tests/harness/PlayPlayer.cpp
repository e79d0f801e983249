#include "PlayPlayer.h"

#include <iterator>

#include "GameIni.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "UserList.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace rwtest {

bool WritePlayPlayer(const std::filesystem::path& folder, const std::wstring& name,
                     const std::function<void(SPersonageData&)>& setup) {
    const std::wstring where = qelcore::ToWide(folder);
    CPersonage personage(nullptr, nullptr);
    SPersonageData& d = personage.Data();
    qelcore::WriteUtf16Field(name, d.name, std::size(d.name));
    // A woman of the first body with the first head, as the creation windows make her.
    d.gender = 0;
    CPersonageFields fields(d);
    fields.LookId() = 1;
    for (int f = 0; f < CPersonageFields::kHeadFieldCount; ++f) fields.HeadField(f) = 1;
    for (int c = 0; c < CPersonageFields::kBodyColorCount; ++c) std::fill_n(fields.BodyColor(c), 4, 1.0f);
    fields.NewsSeen() = 1;
    fields.OpenAllGates();
    if (setup) setup(d);
    personage.SyncImageLook();
    const bool saved = personage.SaveToFile(CPersonage::SaveFilePath(name, where)) == 1;
    personage.Release();

    SUserRecord user;
    user.name = name;
    CUserList users(where);
    const bool profile = users.SaveUser(user);
    qelcore::InvalidatePathCache();
    return saved && profile && IniWriteString(where + L"/game.ini", L"Game", L"PlayerName", name);
}

std::unique_ptr<CPersonage> ReadPlayerSave(const std::filesystem::path& folder, const std::wstring& name) {
    auto personage = std::make_unique<CPersonage>(nullptr, nullptr);
    qelcore::InvalidatePathCache();
    if (personage->LoadFromFile(CPersonage::SaveFilePath(name, qelcore::ToWide(folder)), 0) != 1) return nullptr;
    return personage;
}

} // namespace rwtest
