#include "qelcore/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "qelcore/KeyTables.h"

namespace qelcore {
namespace {

using Type = SWindowEvent::Type;

bool ParseLong(const std::string& s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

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

// One non-empty, non-comment line into events; an empty string or the reason.
std::string ParseLine(const std::string& line, long& frame, std::vector<SWindowEvent>& out) {
    std::istringstream in(line);
    std::string frameText, verb;
    in >> frameText >> verb;
    if (!ParseLong(frameText, frame) || frame < 1) return "frame must be a number from 1";
    std::vector<std::string> args;
    if (verb == "text") {
        // The text is the rest of the line after one separating space, kept verbatim.
        size_t at = line.find("text", frameText.size()) + 4;
        if (at + 1 >= line.size()) return "text needs a text";
        SWindowEvent e = Make(Type::Text);
        e.text = line.substr(at + 1);
        out.push_back(e);
        return {};
    }
    for (std::string a; in >> a;) args.push_back(a);
    auto count = [&](size_t n) { return args.size() == n; };
    if (verb == "key") {
        if (!count(2)) return "key needs down|up|tap and a key";
        int dik = DikFromName(args[1]);
        if (dik < 0) return "unknown key '" + args[1] + "'";
        if (!PressEvents(Type::Key, args[0], dik, out) || args[0] == "click") return "key needs down|up|tap";
    } else if (verb == "button") {
        int n = 0;
        if (!count(2) || !ParseInt(args[1], n) || n < 0 || n > 7) return "button needs down|up|click and 0..7";
        if (!PressEvents(Type::MouseButton, args[0], n, out) || args[0] == "tap")
            return "button needs down|up|click";
    } else if (verb == "mouse") {
        SWindowEvent e = Make(Type::MouseMoveInterface);
        if (!count(2) || !ParseInt(args[0], e.x) || !ParseInt(args[1], e.y)) return "mouse needs x and y";
        out.push_back(e);
    } else if (verb == "wheel") {
        SWindowEvent e = Make(Type::MouseWheel);
        if (!count(1) || !ParseInt(args[0], e.code)) return "wheel needs a number of notches";
        out.push_back(e);
    } else if (verb == "close" && count(0)) {
        out.push_back(Make(Type::Close));
    } else if (verb == "minimize" && count(0)) {
        out.push_back(Make(Type::Minimized));
    } else if (verb == "restore" && count(0)) {
        out.push_back(Make(Type::Restored));
    } else if (verb == "focus" && count(1) && (args[0] == "lost" || args[0] == "gained")) {
        out.push_back(Make(args[0] == "lost" ? Type::FocusLost : Type::FocusGained));
    } else {
        return "unknown event '" + verb + "'";
    }
    return {};
}

} // namespace

bool CInputScript::Parse(const std::string& text, std::string* error) {
    std::vector<SScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        long frame = 0;
        std::vector<SWindowEvent> lineEvents;
        std::string why = ParseLine(line.substr(first), frame, lineEvents);
        if (!why.empty()) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            m_events.clear();
            return false;
        }
        for (auto& e : lineEvents) events.push_back({frame, std::move(e)});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const SScriptEvent& a, const SScriptEvent& b) { return a.frame < b.frame; });
    m_events = std::move(events);
    return true;
}

bool CInputScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open " + path;
        m_events.clear();
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

std::vector<SWindowEvent> CInputScript::EventsAt(long frame) const {
    auto lower = std::lower_bound(m_events.begin(), m_events.end(), frame,
                                  [](const SScriptEvent& e, long f) { return e.frame < f; });
    std::vector<SWindowEvent> out;
    for (auto it = lower; it != m_events.end() && it->frame == frame; ++it) out.push_back(it->event);
    return out;
}

} // namespace qelcore
