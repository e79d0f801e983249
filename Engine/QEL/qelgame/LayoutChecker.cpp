// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/LayoutChecker.h"
#include <algorithm>
#include <fstream>
#include <sstream>
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIForm.h"

namespace qelgame {

namespace fs = std::filesystem;

// Backslashes become slashes, A-Z is lowercased, and leading "./" is stripped repeatedly, so
// ".\UI\Main.XML" becomes "ui/main.xml".
std::wstring CLayoutChecker::Key(const std::wstring& path) {
    std::wstring k = path;
    for (auto& c : k) {
        if (c == L'\\') c = L'/';
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    while (k.rfind(L"./", 0) == 0) k.erase(0, 2);
    return k;
}

// Trims only spaces, tabs and CR. A blank line becomes empty.
static std::wstring Trim(const std::wstring& s) {
    size_t a = s.find_first_not_of(L" \t\r");
    size_t b = s.find_last_not_of(L" \t\r");
    return a == std::wstring::npos ? std::wstring() : s.substr(a, b - a + 1);
}

// Each line reads "<layout>.xml: name name ...", and lines starting with # are skipped. Only
// ".xml:" or ".XML:" is found, so a line with ".Xml:" is reported as bad. The key keeps ".xml"
// (colon + 4), and the names after the colon split on whitespace. A layout listed twice collects
// the names of both lines.
bool CLayoutChecker::LoadNameList(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        m_problems.push_back(L"name list " + qelcore::ToWide(file) + L" can't be read");
        return false;
    }
    std::string raw;
    int lineNo = 0;
    bool ok = true;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::wstring line = Trim(qelcore::ToWide(fs::path(raw)));
        if (line.empty() || line[0] == L'#') continue;
        size_t colon = line.find(L".xml:");
        if (colon == std::wstring::npos) colon = line.find(L".XML:");
        if (colon == std::wstring::npos) {
            m_problems.push_back(L"name list line " + std::to_wstring(lineNo) + L": no \"<layout>.xml:\"");
            ok = false;
            continue;
        }
        std::wstring key = Key(Trim(line.substr(0, colon + 4)));
        std::wistringstream names(line.substr(colon + 5));
        std::wstring name;
        auto& list = m_names[key];
        while (names >> name) list.push_back(name);
        m_visited.emplace(key, false);
    }
    return ok;
}

// The extension test ignores case through Key. The file must also parse with a root element named
// Form.
bool CLayoutChecker::IsLayoutFile(const fs::path& file) {
    std::wstring ext = qelcore::ToWide(file.extension());
    if (Key(ext) != L".xml") return false;
    qelxml::CXmlDocument doc;
    return doc.Load(qelcore::ToWide(file)) && doc.Root() && qelxml::ElementName(doc.Root()) == L"Form";
}

// Each file counts in m_checked, even one that fails to load.
void CLayoutChecker::CheckLayout(const fs::path& file, const std::vector<std::wstring>& names) {
    ++m_checked;
    CGUIForm form(m_core);
    if (form.Load(qelcore::ToWide(file), 3) < 0) {
        m_problems.push_back(qelcore::ToWide(file) + L": does not load");
        return;
    }
    for (const auto& name : names)
        if (!form.GetChild(name)) m_problems.push_back(qelcore::ToWide(file) + L": no child \"" + name + L"\"");
}

// A directory error ends the walk without a report. Sorting keeps the report order stable. Keys
// are relative to root, so listed paths must be too. Unlisted layouts are still loaded, with no
// names to check.
void CLayoutChecker::CheckFolder(const fs::path& root, const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && IsLayoutFile(it->path())) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::wstring key = Key(qelcore::ToWide(fs::relative(f, root)));
        auto it = m_names.find(key);
        if (it != m_names.end()) m_visited[key] = true;
        CheckLayout(f, it != m_names.end() ? it->second : std::vector<std::wstring>{});
    }
}

// Meant to run after the folders are checked. Only listed layouts never matched are reported.
void CLayoutChecker::ReportUnvisited() {
    for (const auto& [key, seen] : m_visited)
        if (!seen) m_problems.push_back(key + L": listed but not found (or not a layout)");
}

} // namespace qelgame
