// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player file: the character saved under its own name, with the message
// feed copied into the record, and loaded for the current user, with the
// user's options (display mode, volumes) applied after a good read.
#include <string>

namespace qelgame {
class CGameCore; class CTextManager;
}
class CMessList;

class CPlayerFile {
public:
    explicit CPlayerFile(qelgame::CGameCore* core) : m_core(core) {}

    // Writes the character to its file. 1 when written; 0 when there is no
    // character, its name is empty, or the write failed (the old file stays).
    int Save(CMessList* feed);
    // The current user's character from its file, or new when the user has no
    // save, when none exists. A save that is there but cannot be read makes no
    // character: the user is dropped (the new-player window follows), and one
    // that cannot be opened is told. Always 1.
    int Load(CMessList* feed);
    // The screens that still show the last character follow the current one:
    // its vehicle on the map, every place's offer row back at rest.
    static void ShowNewCharacter();
    // The folder of the character's save file; empty without a character or a name.
    static std::wstring SaveFolder();
    // The message box's title and text for a save that failed (k_messbox); the
    // folder goes below the text. English without a text manager.
    static void SaveFailedTexts(qelgame::CTextManager* texts, std::wstring& title, std::wstring& text);
    // The message box that says the save failed and names the folder, and the error row.
    static void TellSaveFailed(qelgame::CGameCore* core, const std::wstring& folder);
    // The message box over the main menu for a save that was not read: title
    // t_title_SaveRefused, the text of textKey (k_messbox) with {name}, and
    // where the file lies on the line below.
    static void TellSaveNotRead(qelgame::CGameCore* core, const wchar_t* textKey, const std::wstring& name,
                                const std::wstring& where);

private:
    // Reads a valid save over the new character; 1 on a good read.
    int ReadSaveFile(const std::wstring& path);
    // The profile's display mode, volumes and mode choice, after a good read.
    void ApplyUserOptions();

    qelgame::CGameCore* m_core;
};
