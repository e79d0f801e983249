// SPDX-License-Identifier: GPL-3.0-or-later
// The input script: parsing, errors with line numbers, playback by pump count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <csignal>

#include "RecordingWindowEvents.h"
#include "backend/headless/HeadlessWindowBackend.h"
#include "qelcore/InputScript.h"
#include "qelcore/InputSystem.h"

using namespace qelcore;
using Type = SWindowEvent::Type;

namespace {

// One expected event: fields that a line kind does not set are zero or empty. This lets every
// field be compared for every kind; a key line, for instance, must leave x, y and text at 0, 0 and
// "".
struct SExpect {
    Type type;
    int code;
    bool down;
    int x, y;
    std::string text;
};

// Each line is parsed as a whole script at frame 3. Its events must all come out of EventsAt(3),
// in order, so "tap" and "click" each yield a down event followed by an up event.
TEST(InputScript, EachLineKind) {
    struct SCase {
        const char* line;
        std::vector<SExpect> events;
    };
    // Key names and numbers give the same codes: LCONTROL is 0x1D, F11 is 0x57, "41" is decimal
    // for 0x29 and "0x9D" is hex. Tabs and runs of spaces between words are accepted. A text line
    // keeps its inner double space and its UTF-8 bytes unchanged.
    const SCase cases[] = {
        {"3 key down LCONTROL", {{Type::Key, 0x1D, true, 0, 0, ""}}},
        {"3 key up 0x9D", {{Type::Key, 0x9D, false, 0, 0, ""}}},
        {"3 key tap F11", {{Type::Key, 0x57, true, 0, 0, ""}, {Type::Key, 0x57, false, 0, 0, ""}}},
        {"3   key\tdown   41", {{Type::Key, 0x29, true, 0, 0, ""}}},
        {"3 mouse 100 700", {{Type::MouseMoveInterface, 0, false, 100, 700, ""}}},
        {"3 button down 0", {{Type::MouseButton, 0, true, 0, 0, ""}}},
        {"3 button click 1",
         {{Type::MouseButton, 1, true, 0, 0, ""}, {Type::MouseButton, 1, false, 0, 0, ""}}},
        {"3 wheel -2", {{Type::MouseWheel, -2, false, 0, 0, ""}}},
        {"3 text Hello  world \xD0\x9F", {{Type::Text, 0, false, 0, 0, "Hello  world \xD0\x9F"}}},
        {"3 close", {{Type::Close, 0, false, 0, 0, ""}}},
        {"3 focus lost", {{Type::FocusLost, 0, false, 0, 0, ""}}},
        {"3 focus gained", {{Type::FocusGained, 0, false, 0, 0, ""}}},
        {"3 minimize", {{Type::Minimized, 0, false, 0, 0, ""}}},
        {"3 restore", {{Type::Restored, 0, false, 0, 0, ""}}},
        {"3 signal TERM", {{Type::Signal, SIGTERM, false, 0, 0, ""}}},
        {"3 signal INT", {{Type::Signal, SIGINT, false, 0, 0, ""}}},
        {"3 signal HUP", {{Type::Signal, SIGHUP, false, 0, 0, ""}}},
        {"3 destroy", {{Type::Destroy, 0, false, 0, 0, ""}}},
    };
    for (const auto& c : cases) {
        CInputScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(c.line, &error)) << c.line << ": " << error;
        auto events = script.EventsAt(3);
        ASSERT_EQ(events.size(), c.events.size()) << c.line;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].type, c.events[i].type) << c.line;
            EXPECT_EQ(events[i].code, c.events[i].code) << c.line;
            EXPECT_EQ(events[i].down, c.events[i].down) << c.line;
            EXPECT_EQ(events[i].x, c.events[i].x) << c.line;
            EXPECT_EQ(events[i].y, c.events[i].y) << c.line;
            EXPECT_EQ(events[i].text, c.events[i].text) << c.line;
        }
        // The neighbouring pumps stay empty, so an event is delivered only at the frame its line
        // names.
        EXPECT_TRUE(script.EventsAt(2).empty()) << c.line;
        EXPECT_TRUE(script.EventsAt(4).empty()) << c.line;
    }
}

TEST(InputScript, ErrorsNameTheLineAndLeaveNoEvents) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 key down A", "line 1: frame"},
        {"x key down A", "line 1: frame"},
        {"-4 close", "line 1: frame"},
        {"# fine\n2 key down NOPE", "line 2: unknown key 'NOPE'"},
        {"2 key press A", "line 1: key needs down|up|tap"},
        {"2 key click A", "line 1: key needs down|up|tap"},
        {"2 key down", "line 1: key needs"},
        {"2 button down 9", "line 1: button needs"},
        {"2 button tap 0", "line 1: button needs down|up|click"},
        {"2 mouse 10", "line 1: mouse needs x and y"},
        {"2 mouse 10 y", "line 1: mouse needs x and y"},
        {"2 wheel", "line 1: wheel needs"},
        {"2 text", "line 1: text needs a text"},
        {"2 close now", "line 1: unknown event 'close'"},
        {"2 focus maybe", "line 1: unknown event 'focus'"},
        {"2 signal KILL", "line 1: unknown event 'signal'"},
        {"2 destroy now", "line 1: unknown event 'destroy'"},
        {"1 close\n\n3 jump", "line 3: unknown event 'jump'"},
        {"1 wait-log x\n5 key tap A", "line 2: only +n frames after a wait-log"},
        {"1 wait-log x\n+1 wait-log y\n\n7 close", "line 4: only +n frames after a wait-log"},
        {"+-1 close", "line 1: frame"},
        {"+ close", "line 1: frame"},
        {"2 click", "line 1: click needs a control name"},
        {"2 click Two Names", "line 1: click needs a control name"},
        {"2 screenshot", "line 1: screenshot needs a file name"},
        {"2 screenshot   ", "line 1: screenshot needs a file name"},
        {"2 wait-log", "line 1: wait-log needs a text"},
        {"2 mark", "line 1: mark needs a label"},
        {"2 mark two words", "line 1: mark needs a label"},
        {"2 wait-control", "line 1: wait-control needs a control name"},
        {"2 wait-control Two Names", "line 1: wait-control needs a control name"},
        {"1 wait-control BOk\n5 key tap A", "line 2: only +n frames after a wait-log"},
    };
    for (auto [text, expected] : cases) {
        CInputScript script;
        // A valid script is parsed first, so the checks below show that a failed Parse clears the
        // lines and events from the earlier Parse. Starting from an empty object would not show
        // this.
        ASSERT_TRUE(script.Parse("1 close", nullptr));
        std::string error;
        EXPECT_FALSE(script.Parse(text, &error)) << text;
        // rfind(expected, 0) == 0 means the error begins with the expected text, so the message
        // may add more after that prefix.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << text << " gave " << error;
        EXPECT_TRUE(script.Events().empty()) << text;
        EXPECT_TRUE(script.Lines().empty()) << text;
    }
}

// Lines for frames 2 and 5 are interleaved. Within one frame, events keep file order: the mouse
// move comes before the text, and the key down before the key up. The trailing CR of each CRLF
// line ending is dropped.
TEST(InputScript, CommentsBlankLinesCrLfAndOrderWithinAFrame) {
    CInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# header\r\n\r\n  # indented comment\r\n5 key down A\r\n"
                             "2 mouse 1 2\r\n5 key up A\r\n2 text ab\r\n",
                             &error))
        << error;
    auto two = script.EventsAt(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].type, Type::MouseMoveInterface);
    EXPECT_EQ(two[1].text, "ab");  // no carriage return kept
    auto five = script.EventsAt(5);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_TRUE(five[0].down);
    EXPECT_FALSE(five[1].down);
}

// The folder name carries the process id so that runs in parallel do not share it. TearDown
// removes the folder with everything written into it.
class InputScriptPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() / ("rw_script_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    // Every call writes the same input.txt, replacing the previous script, and returns its path
    // for QEL_INPUT_SCRIPT or LoadFile.
    std::string Write(const std::string& text) {
        auto path = m_folder / "input.txt";
        std::ofstream(path) << text;
        return path.string();
    }
    std::filesystem::path m_folder;
};

// The script is read from QEL_INPUT_SCRIPT during window.Init. From then on, each
// PeekMessageWindow call is one pump, and input.Update makes that pump's events visible to the
// queries.
TEST_F(InputScriptPlayback, EventsArriveAtTheirPumpThroughTheWindowSystem) {
    CScopedEnv script("QEL_INPUT_SCRIPT", Write("2 key down RETURN\n2 mouse 100 200\n"
                                                "3 key up RETURN\n3 button click 0\n4 close\n"));
    CWindowSystem window(std::make_unique<CHeadlessWindowBackend>());
    CInputSystem input;
    window.SetInput(&input);
    CRecordingWindowEvents owner(&window);
    int fullScreen = 0;
    ASSERT_EQ(window.Init(L"t", L"t", 101, 800, 600, fullScreen, &owner, nullptr), 0);
    ASSERT_EQ(input.Init(window.GetHWnd()), 0);
    ASSERT_EQ(input.Acquire(), 0);

    // Counting starts at 1 with the first pump after Init, which is why a script's frame 0 is
    // refused.
    ASSERT_EQ(window.PeekMessageWindow(), 0);  // pump 1: nothing scripted
    input.Update();
    EXPECT_FALSE(input.IsKey(dik::RETURN, 1 | 2));
    ASSERT_EQ(window.PeekMessageWindow(), 0);  // pump 2
    input.Update();
    EXPECT_TRUE(input.IsKey(dik::RETURN, 1));
    EXPECT_EQ(input.GetMouseX(), 100);
    EXPECT_EQ(input.GetMouseY(), 200);
    ASSERT_EQ(window.PeekMessageWindow(), 0);  // pump 3
    input.Update();
    EXPECT_TRUE(input.IsKey(dik::RETURN, 4));
    EXPECT_TRUE(input.IsButton(0, 1));
    EXPECT_TRUE(input.IsButton(0, 4));
    EXPECT_EQ(owner.Count("close"), 0);
    // The scripted close is handed to the owner's event handler at pump 4. The window does not
    // mark itself for deletion.
    ASSERT_EQ(window.PeekMessageWindow(), 0);  // pump 4: the close reaches the owner
    EXPECT_EQ(owner.Count("close"), 1);
    EXPECT_FALSE(window.IsDelete());           // the game decides what a close means
}

// Two cases, a missing file and a file that fails to parse, behave alike. Init returns a negative
// value and creates no window handle, and FinishInputScript then reports 3.
TEST_F(InputScriptPlayback, AScriptThatCannotBeReadFailsInit) {
    const std::string cases[] = {(m_folder / "missing.txt").string(), Write("1 key down NOKEY\n")};
    for (const auto& path : cases) {
        CScopedEnv script("QEL_INPUT_SCRIPT", path);
        CWindowSystem window(std::make_unique<CHeadlessWindowBackend>());
        int fullScreen = 0;
        EXPECT_LT(window.Init(L"t", L"t", 101, 800, 600, fullScreen, nullptr, nullptr), 0) << path;
        EXPECT_EQ(window.GetHWnd(), nullptr);
        EXPECT_EQ(window.FinishInputScript(), 3) << path;  // the program's exit code
    }
}

} // namespace

namespace {

using EKind = SScriptLine::EKind;

// A "+n" frame counts from the frame of the line above; on the first line it counts from 1. Trace:
// +0 gives 1, then 5, +2 gives 7, then 3, +0 gives 3. Frames may go backwards, and EventsAt
// gathers every line that lands on the same frame.
TEST(InputScript, RelativeFramesCountFromTheLineAbove) {
    CInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("+0 key down A\n5 key up A\n+2 mouse 1 2\n3 close\n+0 wheel 1\n", &error)) << error;
    const long expected[] = {1, 5, 7, 3, 3};
    ASSERT_EQ(script.Lines().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(script.Lines()[i].frame, expected[i]) << i;
        EXPECT_FALSE(script.Lines()[i].chained) << i;
    }
    EXPECT_EQ(script.EventsAt(7).size(), 1u);
    EXPECT_EQ(script.EventsAt(3).size(), 2u);  // close and wheel
}

// These kinds store their argument in arg and produce no events while parsing. The screenshot's
// "+1" after frame 4 gives 5. The wait-log at 9 is chained, and so is each line after it; their
// frames stay relative (+0 is 0, +12 is 12), since they count from when the wait ends. Control
// names are trimmed, but a wait-log keeps all text after its single separating space.
TEST(InputScript, ClickScreenshotAndWaitLogLines) {
    CInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("4 click BOk\n+1 screenshot shots/menu.png\n9 wait-log Game state 16 -> 8.\n"
                             "+0 click  BPlay \n+12 wait-log  two  spaces\n+1 point BCancel\n",
                             &error)) << error;
    const auto& lines = script.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].kind, EKind::Click);
    EXPECT_EQ(lines[0].arg, L"BOk");
    EXPECT_EQ(lines[1].kind, EKind::Screenshot);
    EXPECT_EQ(lines[1].arg, L"shots/menu.png");  // parsed from text: as written
    EXPECT_EQ(lines[1].frame, 5);
    EXPECT_EQ(lines[2].kind, EKind::WaitLog);
    EXPECT_EQ(lines[2].arg, L"Game state 16 -> 8.");
    EXPECT_EQ(lines[2].frame, 9);
    EXPECT_TRUE(lines[2].chained);
    EXPECT_EQ(lines[3].arg, L"BPlay");
    EXPECT_EQ(lines[3].frame, 0);                 // +0 after the wait-log
    EXPECT_TRUE(lines[3].chained);
    EXPECT_EQ(lines[4].arg, L" two  spaces");     // the text after one space, verbatim
    EXPECT_EQ(lines[4].frame, 12);
    EXPECT_TRUE(script.EventsAt(4).empty());      // a click is resolved when it is played
    EXPECT_EQ(lines[5].kind, EKind::Point);
    EXPECT_EQ(lines[5].arg, L"BCancel");
}

// A wait written for frame 5 after a line at frame 20 is moved to 20, so it cannot start before
// that line has been played. The "+1" line after the wait is chained to it.
TEST(InputScript, AWaitLogNeverStartsBeforeTheLineAboveTookEffect) {
    for (const char* wait : {"wait-log x", "wait-control BOk"}) {
        CInputScript script;
        ASSERT_TRUE(script.Parse(std::string("20 key tap A\n5 ") + wait + "\n+1 key tap B\n", nullptr)) << wait;
        EXPECT_EQ(script.Lines()[1].frame, 20) << wait;
        EXPECT_TRUE(script.Lines()[1].chained) << wait;
        EXPECT_TRUE(script.Lines()[2].chained) << wait;
    }
    CInputScript script;
    ASSERT_TRUE(script.Parse("1 wait-control  BOk \n", nullptr));
    EXPECT_EQ(script.Lines()[0].kind, EKind::WaitControl);
    EXPECT_EQ(script.Lines()[0].arg, L"BOk");
}

// LoadFile resolves relative screenshot paths against the script file's folder, so "a.png" lands
// next to input.txt. An absolute path is kept as written.
TEST_F(InputScriptPlayback, ScreenshotPathsAreTakenFromTheScriptFilesFolder) {
    CInputScript script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(Write("1 screenshot a.png\n2 screenshot sub/b.png\n3 screenshot /tmp/c.png\n"), &error))
        << error;
    EXPECT_EQ(script.Lines()[0].arg, (m_folder / "a.png").wstring());
    EXPECT_EQ(script.Lines()[1].arg, (m_folder / "sub/b.png").wstring());
    EXPECT_EQ(script.Lines()[2].arg, L"/tmp/c.png");
}

} // namespace
