// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks layout files against the child names the code looks up: every
// layout (an XML file whose root element is "Form") must load with the
// current engine, and every name listed for it must be a child.
// The name list is text, one layout a line (docs/formats.md):
//   Data\Interface\DemoForm.xml: BOk BCancel Slider
// Blank lines and lines starting with '#' are ignored.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qelgame {

class CGameCore;

class CLayoutChecker {
public:
    explicit CLayoutChecker(CGameCore* core) : m_core(core) {}
    // False (and a problem) when the file cannot be read or a line is malformed.
    bool LoadNameList(const std::filesystem::path& file);
    // Checks every layout under the folder; layout paths are taken relative to root.
    void CheckFolder(const std::filesystem::path& root, const std::filesystem::path& folder);
    // Checks one layout: it loads, and has the names.
    void CheckLayout(const std::filesystem::path& file, const std::vector<std::wstring>& names);
    // Listed layouts that no CheckFolder call met.
    void ReportUnvisited();

    const std::vector<std::wstring>& Problems() const { return m_problems; }
    int LayoutsChecked() const { return m_checked; }
    static bool IsLayoutFile(const std::filesystem::path& file);
    // "Data\Interface\A.xml" and "data/interface/a.xml" give the same key.
    static std::wstring Key(const std::wstring& path);

private:
    CGameCore* m_core;
    std::map<std::wstring, std::vector<std::wstring>> m_names;
    std::map<std::wstring, bool> m_visited;
    std::vector<std::wstring> m_problems;
    int m_checked = 0;
};

} // namespace qelgame
