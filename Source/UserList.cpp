// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "GameApp.h"
#include "UserName.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace fs = std::filesystem;

namespace {

// The list's lookups and RemoveUser all match names through this one test, so they agree on which
// two names are the same user.
bool SameName(const std::wstring& a, const std::wstring& b) { return qelcore::EqualsNoCaseAscii(a, b); }

// Sorted by name ignoring case, so that "the first user" does not depend on
// the order the file system lists the folder in.
bool ListedBefore(const fs::path& a, const fs::path& b) {
    const std::wstring la = qelcore::ToLowerAscii(qelcore::ToWide(a.filename()));
    const std::wstring lb = qelcore::ToLowerAscii(qelcore::ToWide(b.filename()));
    // Ties on the lowered names fall back to the exact file names, so "Bob.dat" and "bob.dat"
    // still sort in one fixed order and the same one of them wins on every load.
    return la != lb ? la < lb : a.filename() < b.filename();
}

} // namespace

// An empty folder falls back to g_UserFolder as it stands when the list is made.
CUserList::CUserList(std::wstring folder) : m_folder(folder.empty() ? g_UserFolder : std::move(folder)) {
    m_users.reserve(20);
}

// In-memory changes reach disk without an explicit SaveAll; a user dropped by RemoveUser is no
// longer listed and so is not written back.
CUserList::~CUserList() { SaveAll(); }

std::wstring CUserList::UserFilePath(const std::wstring& name) const {
    return UserFileIn(m_folder, L"Users", name, L".dat");
}

std::wstring CUserList::SaveFilePath(const std::wstring& name) const {
    return UserFileIn(m_folder, L"Save", name, L".sav");
}

bool LoadUserFile(const std::wstring& path, SUserRecord& out) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    CBinaryReader in(bytes);
    return out.Load(in);
}

void CUserList::LoadAll() {
    m_users.clear();
    const fs::path users = qelcore::FromWide(m_folder) / "Users";
    std::error_code ec;
    // A missing Users folder is created and the list stays empty, since there is nothing to read
    // yet.
    if (!fs::is_directory(users, ec)) {
        fs::create_directories(users, ec);
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(users, ec)) {
        if (entry.is_directory(ec)) continue;
        // The extension is compared lowered, so ".DAT" files load too; subfolders are skipped.
        if (qelcore::ToLowerAscii(qelcore::ToWide(entry.path().extension())) == L".dat") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), ListedBefore);
    for (const fs::path& file : files) {
        SUserRecord record;
        if (!LoadUserFile(qelcore::ToWide(file), record)) continue;
        // In memory a user is known by the name its file is written under.
        record.name = CleanUserName(record.name);
        if (record.name.empty()) continue;
        // Two files of one name (differing in case) are one user: the first listed wins.
        SUserRecord seen;
        // Find copies the match into seen, which is thrown away; only the index tells a duplicate.
        if (Find(record.name, seen) >= 0) continue;
        m_users.push_back(std::move(record));
    }
}

// A linear scan: the match is copied into out and its index returned, which SaveUser uses to
// replace the entry in place.
int CUserList::Find(const std::wstring& name, SUserRecord& out) const {
    for (size_t i = 0; i < m_users.size(); ++i)
        if (SameName(m_users[i].name, name)) {
            out = m_users[i];
            return static_cast<int>(i);
        }
    return -1;
}

bool CUserList::GetAt(int index, SUserRecord& out) const {
    if (index < 0 || static_cast<size_t>(index) >= m_users.size()) return false;
    out = m_users[static_cast<size_t>(index)];
    return true;
}

bool CUserList::SaveUser(const SUserRecord& given) {
    SUserRecord record = given;
    record.name = CleanUserName(given.name);
    if (record.name.empty()) return false;
    SUserRecord old;
    const int at = Find(record.name, old);
    if (at >= 0) m_users[static_cast<size_t>(at)] = record;
    else AddUser(record);
    // The list is updated before the write, so on a false return the in-memory copy already holds
    // the new record.
    if (!WriteUserFile(record)) return false;
    // The same user typed in another case: its old file would load as a second user.
    if (at >= 0 && old.name != record.name) {
        std::error_code ec;
        fs::remove(qelcore::FromWide(UserFilePath(CleanUserName(old.name))), ec);
        qelcore::InvalidatePathCache();
    }
    return true;
}

// The record is appended even when its cleaned name is empty; only the save-file step needs a
// name. A save file already under that name is deleted, so the new user starts without it; when
// the Save folder has to be made there is none to delete.
void CUserList::AddUser(const SUserRecord& record) {
    m_users.push_back(record);
    const std::wstring name = CleanUserName(record.name);
    if (name.empty()) return;
    const fs::path save = qelcore::FromWide(m_folder) / "Save";
    std::error_code ec;
    if (!fs::is_directory(save, ec)) {
        fs::create_directories(save, ec);
        return;
    }
    fs::remove(qelcore::FromWide(SaveFilePath(name)), ec);
    qelcore::InvalidatePathCache();
}

bool CUserList::WriteUserFile(const SUserRecord& given) const {
    SUserRecord record = given;
    record.name = CleanUserName(given.name);
    if (record.name.empty()) return false;
    CBinaryWriter out;
    if (!record.Save(out)) return false;
    std::error_code ec;
    // Made on demand, so the write does not depend on LoadAll having created the folder.
    fs::create_directories(qelcore::FromWide(m_folder) / "Users", ec);
    const bool ok = qelcore::WriteFileAtomic(qelcore::FromWide(UserFilePath(record.name)), out.Data().data(),
                                             out.Data().size());
    qelcore::InvalidatePathCache();
    return ok;
}

// A listed user's own spelling picks the file; an unlisted name falls back to the cleaned
// argument, so a file with no list entry can still be deleted.
bool CUserList::RemoveUser(const std::wstring& name) {
    std::wstring fileName = CleanUserName(name);
    const auto listed = std::find_if(m_users.begin(), m_users.end(),
                                     [&name](const SUserRecord& u) { return SameName(u.name, name); });
    if (listed != m_users.end()) {
        fileName = CleanUserName(listed->name);
        m_users.erase(listed);
    }
    if (fileName.empty()) return false;
    // The file may carry the name in another letter case.
    const fs::path file = qelcore::ResolvePath(UserFilePath(fileName));
    std::error_code ec;
    const bool removed = !file.empty() && fs::remove(file, ec) && !ec;
    qelcore::InvalidatePathCache();
    return removed;
}

void CUserList::SaveAll() const {
    // Each write's result is ignored: one user that fails does not stop the others.
    for (const SUserRecord& user : m_users) WriteUserFile(user);
}
