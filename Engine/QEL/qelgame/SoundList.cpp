// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/SoundList.h"

#include <unordered_set>

#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"

namespace qelgame {
namespace {

// Warnings from list reading go to the sound log, not the general log.
void Warn(const std::wstring& text) { qelsound::AddSoundLog(qelcore::LogLevel::Warning, text); }

// The list's folder first, so the list and its sounds can move together.
std::filesystem::path FindSoundFile(const std::filesystem::path& listFolder,
                                    const std::unordered_set<std::string>& listed, const std::wstring& file) {
    // A bare file name found in `listed` is joined to the list's folder without any further
    // lookup; for example "track_menu.wav" becomes folder/track_menu.wav. Other relative names are
    // resolved under the list's folder first.
    std::filesystem::path rel = qelcore::NormalizePath(file);
    if (!listFolder.empty() && rel.is_relative()) {
        if (!rel.has_parent_path() && listed.count(rel.native())) return listFolder / rel;
        std::filesystem::path found = qelcore::ResolvePath(qelcore::ToWide(listFolder / rel));
        if (!found.empty()) return found;
    }
    // Absolute names, and relative names not found under the list's folder, are resolved as
    // written; an empty result means the file was not found.
    return qelcore::ResolvePath(file);
}

bool ReadEntry(const TiXmlElement* e, const std::filesystem::path& folder,
               const std::unordered_set<std::string>& listed, SSoundInfo& info) {
    info.name = qelxml::AttrText(e, L"Name");
    info.file = qelxml::AttrText(e, L"File");
    // Name and File are both required; an entry missing either is dropped and nothing is appended
    // for it.
    if (info.name.empty() || info.file.empty()) {
        Warn(L"Sound list entry without Name or File skipped: \"" + info.name + L"\".");
        return false;
    }
    info.channel = qelxml::AttrInt(e, L"Channel", 0);
    if (info.channel < 0 || info.channel > 3) {
        Warn(L"Sound " + info.name + L": channel " + std::to_wstring(info.channel) + L" is not 0..3, 0 used.");
        info.channel = 0;
    }
    // When Loop is absent, info.loop stays at -1.
    if (qelxml::HasAttr(e, L"Loop")) info.loop = qelxml::AttrBool(e, L"Loop") ? 1 : 0;
    info.volume = qelxml::AttrFloat(e, L"Volume", 1.0f);
    // The negated test also catches NaN. Values above 1 become 1 (1.5 gives 1); negatives and NaN
    // become 0.
    if (!(info.volume >= 0.0f && info.volume <= 1.0f)) {   // NaN lands here too
        Warn(L"Sound " + info.name + L": volume outside 0..1 clamped.");
        info.volume = info.volume > 1.0f ? 1.0f : 0.0f;
    }
    info.path = FindSoundFile(folder, listed, info.file);
    // A missing file only warns: the entry is still kept, with an empty path.
    if (info.path.empty()) Warn(L"Sound " + info.name + L": file not found: " + info.file);
    return true;
}

} // namespace

int ReadSoundList(const std::wstring& file, std::vector<SSoundInfo>& out,
                  const std::function<void()>& perItem, const qelfile::CFileSystem* files) {
    qelxml::CXmlDocument doc;
    if (!doc.Load(file)) {
        qelsound::AddSoundLog(qelcore::LogLevel::Error, L"Sound list not loaded: " + file);
        return -1;
    }
    TiXmlElement* root = doc.Root();
    // The root must be named Sounds, compared ignoring ASCII case.
    if (!root || !qelcore::EqualsNoCaseAscii(qelxml::ElementName(root), L"Sounds")) {
        qelsound::AddSoundLog(qelcore::LogLevel::Error, L"Not a sound list (root is not Sounds): " + file);
        return -1;
    }
    const std::filesystem::path folder = qelcore::ResolvePath(file).parent_path();
    // The folder is listed once for the list, by the file system: in a load
    // its lookups share that listing. A sound there as written needs no look
    // at the disk of its own.
    const qelfile::CFileSystem unconfigured;
    // With no file system given, a default-constructed local one lists the folder; it exists only
    // for this call.
    const std::unordered_set<std::string> listed = (files ? files : &unconfigured)->FolderNames(folder);
    int added = 0;
    for (TiXmlElement* e = qelxml::IterateChildrenElementUpper(root, L"Sound", nullptr); e;
         e = qelxml::IterateChildrenElementUpper(root, L"Sound", e)) {
        SSoundInfo info;
        if (ReadEntry(e, folder, listed, info)) {
            out.push_back(std::move(info));
            ++added;
        }
        // perItem runs for every Sound element, including skipped ones, so it counts elements
        // rather than `added`.
        if (perItem) perItem();
    }
    // Only entries appended by this call are counted; anything already in `out` is not.
    return added;
}

} // namespace qelgame
