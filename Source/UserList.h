// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players of this installation: one profile file per user in the Users
// folder of the per-user folder. Names match ignoring the letter case of A..Z.
#include <string>
#include <vector>

#include "UserRecord.h"

class CUserList {
public:
    // folder: the per-user folder (the working folder); empty: g_UserFolder.
    explicit CUserList(std::wstring folder = {});
    ~CUserList();   // writes every user's file
    CUserList(const CUserList&) = delete;
    CUserList& operator=(const CUserList&) = delete;

    // The profiles on disk, in file-name order ignoring case.
    void LoadAll();
    int Find(const std::wstring& name, SUserRecord& out) const;   // -1 when absent
    bool GetAt(int index, SUserRecord& out) const;
    // Adds or replaces the user (the name is cleaned first) and writes its file.
    bool SaveUser(const SUserRecord& record);
    void AddUser(const SUserRecord& record);
    bool WriteUserFile(const SUserRecord& record) const;
    void SaveAll() const;
    // Drops the user (letter case of A..Z ignored) and deletes its profile
    // file, so that neither the list nor SaveAll brings it back. True when the
    // file was deleted; false when there was none or it stayed.
    bool RemoveUser(const std::wstring& name);
    size_t Count() const { return m_users.size(); }

    // Users\<name>.dat and Save\<name>.sav of the name's cleaned form; empty
    // (with an error row) when no file may be made from it.
    std::wstring UserFilePath(const std::wstring& name) const;
    std::wstring SaveFilePath(const std::wstring& name) const;

private:
    std::wstring m_folder;
    std::vector<SUserRecord> m_users;
};

// Reads one profile file; false when it cannot be read or is not a profile.
bool LoadUserFile(const std::wstring& path, SUserRecord& out);
