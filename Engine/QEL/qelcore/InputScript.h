// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted input by frame number (the window pump's count), for tests and
// demos. One line each (docs/engine.md, "Input script"):
//   <frame> key down|up|tap <key>     key: DirectInput name or code (LCONTROL, 0x1D, 29)
//   <frame> mouse <x> <y>             interface pixels, 1024x768, origin top-left
//   <frame> button down|up|click <n>  0 left, 1 right, 2 middle
//   <frame> wheel <notches>
//   <frame> text <UTF-8 text to the end of the line>
//   <frame> close | focus lost|gained | minimize | restore
//   <frame> click <ControlName>       the top-most control of that name drawn in the previous frame
//   <frame> absent <ControlName>      an error when a control of that name was drawn in the previous frame
//   <frame> screenshot <file.png>     relative to the script file's folder
//   <frame> wait-log <text>           later lines wait for a log row containing the text
//   <frame> wait-control <Name>       later lines wait until that control is drawn enabled and at rest
//   <frame> mark <label>              labels the frames from this one on in the frame times (QEL_FRAME_TIMES)
// <frame> is a number from 1 or +n: n frames after the line above took
// effect. From the first wait (wait-log or wait-control) on only +n is accepted. Blank lines and
// lines starting with '#' are ignored. CInputScriptPlayer plays a script.
#include <string>
#include <vector>
#include "qelcore/WindowBackend.h"

namespace qelcore {

struct SScriptEvent {
    long frame = 0;
    SWindowEvent event;
};

struct SScriptLine {
    enum class EKind { Events, Click, Point, Absent, Screenshot, WaitLog, WaitControl, Mark };
    bool IsWait() const { return kind == EKind::WaitLog || kind == EKind::WaitControl; }
    // Leaves something behind: a picture, or a label in the frame times.
    bool Writes() const { return kind == EKind::Screenshot || kind == EKind::Mark; }
    int number = 0;                    // in the file, from 1
    EKind kind = EKind::Events;
    // Before the first wait-log the line's frame; from it on (chained lines)
    // n of +n, except for the first wait-log itself, which keeps its frame.
    long frame = 0;
    bool chained = false;
    std::vector<SWindowEvent> events;  // EKind::Events
    std::wstring arg;                  // control name, screenshot path, log text or mark label
};

class CInputScript {
public:
    // Replaces the lines; on failure keeps none and tells "line N: why".
    bool Parse(const std::string& text, std::string* error);
    // Parses the file; relative screenshot paths are taken from its folder.
    bool LoadFile(const std::string& path, std::string* error);
    // Every line, in file order.
    const std::vector<SScriptLine>& Lines() const { return m_lines; }
    // The events of the plain event lines before the first wait-log, by frame.
    std::vector<SWindowEvent> EventsAt(long frame) const;
    const std::vector<SScriptEvent>& Events() const { return m_events; }

private:
    std::vector<SScriptLine> m_lines;
    std::vector<SScriptEvent> m_events;  // sorted by frame, stable
    std::string m_folder;                // the file's folder, for screenshot paths
};

} // namespace qelcore
