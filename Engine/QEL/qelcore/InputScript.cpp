// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/InputScript.h"

#include <csignal>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qelcore/KeyTables.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

using Type = SWindowEvent::Type;

// Accepts only a string that from_chars reads to its very end: "12x", " 12" and "+12" all fail,
// which is why ParseFrame strips the '+' of a relative frame itself.
bool ParseLong(const std::string& s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// The range check keeps the cast to int from overflowing; "2000000" is refused like a word that is
// not a number.
bool ParseInt(const std::string& s, int& out) {
    long v = 0;
    if (!ParseLong(s, v) || v < -1000000 || v > 1000000) return false;
    out = int(v);
    return true;
}

SWindowEvent Make(Type type, int code = 0, bool down = false) {
    SWindowEvent e;
    e.type = type;
    e.code = code;
    e.down = down;
    return e;
}

// Reads a down|up|tap (or click) verb with its code into one or two events.
bool PressEvents(Type type, const std::string& verb, int code, std::vector<SWindowEvent>& out) {
    // tap and click both give a down and then an up in the same frame; the callers refuse
    // whichever one does not fit their verb. An unknown verb adds nothing.
    if (verb == "down") {
        out.push_back(Make(type, code, true));
    } else if (verb == "up") {
        out.push_back(Make(type, code, false));
    } else if (verb == "tap" || verb == "click") {
        out.push_back(Make(type, code, true));
        out.push_back(Make(type, code, false));
    } else {
        return false;
    }
    return true;
}

// The text after the verb and one space, verbatim; empty when none.
std::string RestOfLine(const std::string& line, size_t verbEnd) {
    // verbEnd is the offset just past the verb and exactly one separator is skipped, so in "5 text
    // hi" the text is " hi", leading space kept.
    return verbEnd + 1 < line.size() ? line.substr(verbEnd + 1) : std::string();
}

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The verb's arguments after the frame: event lines into events, the others
// into kind and argument. An empty string or the reason.
std::string ParseVerb(const std::string& line, std::istringstream& in, SScriptLine& out) {
    std::string verb;
    in >> verb;
    // When the verb ends the line, the stream is at its end and tellg gives -1, so the line's
    // length is used and RestOfLine finds no text. In "5 text Hello" the verb ends at offset 6 and
    // the text starts at 7.
    const size_t verbEnd = size_t(in.tellg() < 0 ? std::streamoff(line.size()) : std::streamoff(in.tellg()));
    std::vector<SWindowEvent>& events = out.events;
    if (verb == "text" || verb == "wait-log") {
        std::string rest = RestOfLine(line, verbEnd);
        if (rest.empty()) return verb + " needs a text";
        if (verb == "text") {
            SWindowEvent e = Make(Type::Text);
            e.text = rest;
            events.push_back(e);
        } else {
            out.kind = SScriptLine::EKind::WaitLog;
            out.arg = Utf8ToWide(rest);
        }
        return {};
    }
    if (verb == "click" || verb == "point" || verb == "absent" || verb == "wait-control" || verb == "screenshot" ||
        verb == "mark") {
        // Control names and labels must be one word; a screenshot file name is only checked for
        // being empty, so it may contain spaces.
        std::string rest = Trimmed(RestOfLine(line, verbEnd));
        if (verb == "screenshot") {
            if (rest.empty()) return "screenshot needs a file name";
            out.kind = SScriptLine::EKind::Screenshot;
        } else if (verb == "mark") {
            if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) return "mark needs a label";
            out.kind = SScriptLine::EKind::Mark;
        } else {
            if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) return verb + " needs a control name";
            out.kind = verb == "click"    ? SScriptLine::EKind::Click
                       : verb == "point"  ? SScriptLine::EKind::Point
                       : verb == "absent" ? SScriptLine::EKind::Absent
                                          : SScriptLine::EKind::WaitControl;
        }
        out.arg = Utf8ToWide(rest);
        return {};
    }
    // The remaining words are split on white space, and each verb below demands an exact count, so
    // one extra word makes the line an error.
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    auto count = [&](size_t n) { return args.size() == n; };
    if (verb == "key") {
        if (!count(2)) return "key needs down|up|tap and a key";
        int dik = DikFromName(args[1]);
        if (dik < 0) return "unknown key '" + args[1] + "'";
        // PressEvents accepts click, so it is refused here afterwards; the events it already
        // pushed do not matter, because Parse drops everything on an error.
        if (!PressEvents(Type::Key, args[0], dik, events) || args[0] == "click") return "key needs down|up|tap";
    } else if (verb == "button") {
        int n = 0;
        if (!count(2) || !ParseInt(args[1], n) || n < 0 || n > 7) return "button needs down|up|click and 0..7";
        if (!PressEvents(Type::MouseButton, args[0], n, events) || args[0] == "tap")
            return "button needs down|up|click";
    } else if (verb == "mouse") {
        SWindowEvent e = Make(Type::MouseMoveInterface);
        if (!count(2) || !ParseInt(args[0], e.x) || !ParseInt(args[1], e.y)) return "mouse needs x and y";
        events.push_back(e);
    } else if (verb == "wheel") {
        SWindowEvent e = Make(Type::MouseWheel);
        if (!count(1) || !ParseInt(args[0], e.code)) return "wheel needs a number of notches";
        events.push_back(e);
    } else if (verb == "close" && count(0)) {
        events.push_back(Make(Type::Close));
    } else if (verb == "minimize" && count(0)) {
        events.push_back(Make(Type::Minimized));
    } else if (verb == "restore" && count(0)) {
        events.push_back(Make(Type::Restored));
    } else if (verb == "destroy" && count(0)) {
        events.push_back(Make(Type::Destroy));
    } else if (verb == "signal" && count(1) && (args[0] == "TERM" || args[0] == "INT" || args[0] == "HUP")) {
        SWindowEvent e = Make(Type::Signal);
        e.code = args[0] == "TERM" ? SIGTERM : args[0] == "INT" ? SIGINT : SIGHUP;
        events.push_back(e);
    } else if (verb == "focus" && count(1) && (args[0] == "lost" || args[0] == "gained")) {
        events.push_back(Make(args[0] == "lost" ? Type::FocusLost : Type::FocusGained));
    } else {
        return "unknown event '" + verb + "'";
    }
    return {};
}

// Where frames stand while the lines are read in file order.
struct SFrameState {
    long last = 1;        // the frame of the line above (+n with no line above counts from 1)
    bool chained = false; // a wait line was read: only +n from here on
};

// The frame token of one line, resolved against the line above.
std::string ParseFrame(const std::string& token, SScriptLine& line, SFrameState& state) {
    // Absolute frames start at 1 and relative ones at +0, which means the same frame as the line
    // above; "-3" and "+-3" fail the lower bound.
    const bool relative = !token.empty() && token[0] == '+';
    long n = 0;
    if (!ParseLong(relative ? token.substr(1) : token, n) || n < (relative ? 0 : 1))
        return "frame must be a number from 1 or +n";
    if (state.chained) {
        if (!relative) return "only +n frames after a wait-log";
        line.chained = true;
        line.frame = n;
        return {};
    }
    // A line never takes effect before the line above did when it waits on it.
    line.frame = relative ? state.last + n : n;
    if (line.IsWait()) {
        // A wait written at frame 4 after a line at 10 is moved to 10, and from this line on every
        // later line is chained and needs +n.
        line.frame = std::max(line.frame, state.last);
        line.chained = state.chained = true;
    }
    state.last = line.frame;
    return {};
}

} // namespace

bool CInputScript::Parse(const std::string& text, std::string* error) {
    std::vector<SScriptLine> lines;
    std::vector<SScriptEvent> events;
    SFrameState frames;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        const std::string content = raw.substr(first);
        std::istringstream words(content);
        std::string frameText;
        words >> frameText;
        SScriptLine line;
        line.number = number;
        // The verb is parsed before the frame because ParseFrame needs line.kind to know whether
        // the line is a wait.
        std::string why = ParseVerb(content, words, line);
        if (why.empty()) why = ParseFrame(frameText, line, frames);
        if (!why.empty()) {
            // Nothing of a partly read script is kept: both lists are emptied and the first bad
            // line's number and reason are reported.
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            m_lines.clear();
            m_events.clear();
            return false;
        }
        // m_folder is set only by LoadFile; while it is empty, and for absolute paths, the path
        // stays as written.
        if (line.kind == SScriptLine::EKind::Screenshot && !m_folder.empty()) {
            std::filesystem::path file = WideToUtf8(line.arg);
            if (file.is_relative()) line.arg = Utf8ToWide((std::filesystem::path(m_folder) / file).string());
        }
        // Only event lines before the first wait go into m_events; chained lines and the other
        // kinds are played from m_lines by CInputScriptPlayer.
        if (line.kind == SScriptLine::EKind::Events && !line.chained)
            for (const auto& e : line.events) events.push_back({line.frame, e});
        lines.push_back(std::move(line));
    }
    // Absolute frames can go backwards, so the events are sorted; being stable, the sort keeps
    // file order within a frame, so "5 key down A" still comes before "5 key up A".
    std::stable_sort(events.begin(), events.end(),
                     [](const SScriptEvent& a, const SScriptEvent& b) { return a.frame < b.frame; });
    m_lines = std::move(lines);
    m_events = std::move(events);
    return true;
}

bool CInputScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open " + path;
        m_lines.clear();
        m_events.clear();
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    m_folder = std::filesystem::path(path).parent_path().string();
    return Parse(text.str(), error);
}

// lower_bound relies on m_events being sorted by frame; the loop then takes every event of exactly
// that frame in file order, and a frame with none gives an empty vector.
std::vector<SWindowEvent> CInputScript::EventsAt(long frame) const {
    auto lower = std::lower_bound(m_events.begin(), m_events.end(), frame,
                                  [](const SScriptEvent& e, long f) { return e.frame < f; });
    std::vector<SWindowEvent> out;
    for (auto it = lower; it != m_events.end() && it->frame == frame; ++it) out.push_back(it->event);
    return out;
}

} // namespace qelcore
