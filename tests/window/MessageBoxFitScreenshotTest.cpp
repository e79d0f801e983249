// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes that name a folder, drawn with the shipped layout and
// fonts on a real display: with a folder as long as a real per-user folder
// the message lies inside its place on the panel, below the title and above
// the OK button. Kept as build/messagebox_<n>.png. Without a display the test skips.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>

#include "GameDataWindow.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "PlayerFile.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/ModelFile.h"

namespace {

class MessageBoxFitScreenshot : public rwtest::CGameDataWindowTest {
protected:
    void SetUp() override {
        OpenGameData("message box fit");
        if (Ready()) CMessageBox::SetCore(core.get());
    }
    void TearDown() override {
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
    }
};

// A control's rectangle in interface pixels, y down: left, top, right, bottom.
struct SBox {
    float left, top, right, bottom;
};

SBox BoxOf(const qelgame::CGUIBaseObject& control) {
    float l = 0, b = 0, r = 0, t = 0;
    EXPECT_TRUE(control.GetRect(l, b, r, t));
    return {l + 512.0f, 384.0f - t, r + 512.0f, 384.0f - b};
}

SBox TextOf(qelgame::CGUILabel& label) {
    float rect[8];
    label.GetTextRect(rect);
    return {rect[0], rect[1], rect[2], rect[3]};
}

TEST_F(MessageBoxFitScreenshot, AMessageNamingALongFolderStaysInsideThePanel) {
    if (!Ready()) return;
    const std::wstring folder = L"/home/a-player-name/.local/share/risewell/VelmoSaves";
    // Each box through the very call the game makes for it.
    const struct { const char* name; std::function<void()> show; const wchar_t* lastWords; } cases[] = {
        {"save failed", [&] { CPlayerFile::TellSaveFailed(core.get(), folder); }, L"VelmoSaves"},
        {"save refused",
         [&] { CPlayerFile::TellSaveNotRead(core.get(), L"t_mess_SaveRefused", L"Bob", folder + L"/Bob.2.bad"); },
         L"Bob.2.bad"},
        {"save not opened",
         [&] { CPlayerFile::TellSaveNotRead(core.get(), L"t_mess_SaveUnopened", L"Bob", folder + L"/Bob.vlm"); },
         L"Bob.vlm"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        ASSERT_EQ(MessageBoxQueue().size(), 1u);
        for (int i = 0; i < 60; ++i) UpdateMessageBoxes(0.02f, nullptr);   // slid in and at rest
        CMessageBox& box = *MessageBoxQueue().front();
        ASSERT_TRUE(box.m_title && box.m_message && box.m_ok);
        Shoot([&] { RenderMessageBoxes(); }, "messagebox_" + std::to_string(++n) + ".png");

        const SBox place = BoxOf(*box.m_message), text = TextOf(*box.m_message);
        const SBox title = TextOf(*box.m_title), ok = BoxOf(*box.m_ok);
        constexpr float kSlack = 0.5f;
        EXPECT_GE(text.left, place.left - kSlack);
        EXPECT_LE(text.right, place.right + kSlack);
        EXPECT_GE(text.top, place.top - kSlack);
        EXPECT_LE(text.bottom, place.bottom + kSlack);
        // Clear of the title and of the button.
        EXPECT_LE(title.bottom, text.top);
        EXPECT_LT(text.bottom, ok.top);
        // The whole path is drawn, broken over lines where it must be: the lines end with it.
        std::wstring drawn;
        for (const std::wstring& line : box.m_message->GetLines()) drawn += line;
        const std::wstring path = folder + (std::wcscmp(c.lastWords, L"VelmoSaves") ? L"/" + std::wstring(c.lastWords) : L"");
        ASSERT_GE(drawn.size(), path.size());
        EXPECT_EQ(drawn.substr(drawn.size() - path.size()), path);
        DeleteMessageBoxes();
    }
}

} // namespace
