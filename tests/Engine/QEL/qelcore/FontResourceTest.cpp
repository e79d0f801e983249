// SPDX-License-Identifier: GPL-3.0-or-later
// A font file that FreeType cannot read turns its texts into boxes: one
// warning names the file, however many sizes the texts ask for.
#include <gtest/gtest.h>

#include "LogCount.h"
#include "TempTree.h"
#include "qelcore/FontResource.h"
#include "qelcore/StringUtil.h"

namespace {

TEST(FontResource, AnUnreadableFontFileIsOneWarningNamingIt) {
    coretest::TempTree tree;
    const std::string ttf = tree.Write("Broken.ttf", std::string(4096, '\x5A')).string();
    tree.Write("Broken.metrik.xml", "<FontMetrik Name=\"Broken\" Height=\"24\" File=\"" + ttf + "\"/>");
    std::wstring error;
    auto font = qelcore::CFontResource::Load(nullptr, L"Broken", L"", L"", (tree.Root() / "Broken.metrik.xml").wstring(),
                                             true, {}, error);
    ASSERT_TRUE(font) << qelcore::WideToUtf8(error);
    const size_t start = qelcore::GetLogEntries().size();
    for (int height : {12, 24, 24, 40}) ASSERT_TRUE(font->GetSource(height, false)) << "boxes, not nothing";
    EXPECT_EQ(rwtest::CountLogSince(start, qelcore::LogLevel::Warning, L"Broken.ttf"), 1u);
    EXPECT_EQ(rwtest::CountLogSince(start, qelcore::LogLevel::Warning, (tree.Root() / "Broken.ttf").wstring()), 1u)
        << "the row names the file where it lies";
}

} // namespace
