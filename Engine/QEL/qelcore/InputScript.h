#pragma once
// Scripted input by frame number (the window pump's count), for tests and
// demos. One event a line:
//   <frame> key down|up|tap <key>     key: DirectInput name or code (LCONTROL, 0x1D, 29)
//   <frame> mouse <x> <y>             interface pixels, 1024x768, origin top-left
//   <frame> button down|up|click <n>  0 left, 1 right, 2 middle
//   <frame> wheel <notches>
//   <frame> text <UTF-8 text to the end of the line>
//   <frame> close | focus lost|gained | minimize | restore
// Blank lines and lines starting with '#' are ignored. Frames start at 1.
#include <string>
#include <vector>
#include "qelcore/WindowBackend.h"

namespace qelcore {

struct SScriptEvent {
    long frame = 0;
    SWindowEvent event;
};

class CInputScript {
public:
    // Replaces the events; on failure keeps none and tells "line N: why".
    bool Parse(const std::string& text, std::string* error);
    bool LoadFile(const std::string& path, std::string* error);
    // The events of one frame, in file order.
    std::vector<SWindowEvent> EventsAt(long frame) const;
    const std::vector<SScriptEvent>& Events() const { return m_events; }

private:
    std::vector<SScriptEvent> m_events;  // sorted by frame, stable
};

} // namespace qelcore
