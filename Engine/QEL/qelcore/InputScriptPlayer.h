// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays an input script pump by pump. Lines before the first wait-log run at
// their frames; from the first wait-log on each line runs n frames after the
// line above took effect, and a wait-log takes effect in the pump that sees a
// log row containing its text filed since the line above took effect; a
// wait-control in the pump that finds its control enabled at the place it had
// one pump before (come to rest). A click finds its control among those drawn
// in the previous frame. Finish tells
// what never happened and gives the program's exit code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "qelcore/InputScript.h"

namespace qelcore {

struct SDrawnControl;

// What the player acts through (the window system in the program).
class IInputScriptHost {
public:
    virtual ~IInputScriptHost() = default;
    virtual void DeliverEvent(const SWindowEvent& event) = 0;
    // The top-most control of that name drawn in the previous frame; null when none.
    virtual const SDrawnControl* FindDrawnControl(const std::wstring& name) = 0;
    // Saves the frame presented next; false when nothing can save it.
    virtual bool RequestScreenshot(const std::wstring& path) = 0;
    // Labels the frames from this one on in the frame times; nothing when none are recorded.
    virtual void MarkFrameTimes(const std::wstring& /*label*/) {}
};

class CInputScriptPlayer {
public:
    static constexpr int kFailedExitCode = 3;

    // Log rows filed from now on count for a first wait-log.
    explicit CInputScriptPlayer(std::unique_ptr<CInputScript> script);
    // Runs what is due in this pump (pumps count from 1, one call each).
    void Play(long pump, IInputScriptHost& host);
    // Once: an error row for a pending wait line, one warning row for lines
    // never delivered. frameLimit: the frame limit that ended the run (-1 when
    // something else did); a line that writes (a screenshot, a mark) never
    // delivered then gets an error row too. 0, or kFailedExitCode when a click
    // found no control, a wait line was still pending or the limit cut off a
    // line that writes. Later calls give the same.
    int Finish(long frameLimit = -1);
    bool HasFailed() const { return m_failed; }

private:
    void Deliver(const SScriptLine& line, IInputScriptHost& host);
    void Click(const SScriptLine& line, IInputScriptHost& host);
    // The mouse to the centre of the control's pick rectangle (a click on a disabled one is
    // warned of); false when none of that name was drawn.
    bool Point(const SScriptLine& line, IInputScriptHost& host, bool clicking);
    void PlayChain(long pump, IInputScriptHost& host);
    bool ControlAtRest(const std::wstring& name, IInputScriptHost& host);
    // The first line that writes and was never delivered; null when none.
    const SScriptLine* FirstUnwritten() const;

    std::unique_ptr<CInputScript> m_script;
    std::vector<size_t> m_fixed;     // lines before the first wait-log, by frame (stable)
    size_t m_nextFixed = 0;
    size_t m_chainStart = 0;         // the first wait-log's index (Lines().size() when none)
    size_t m_nextChained = 0;
    long m_base = 0;                 // the frame the line above took effect in
    uint64_t m_mark = 0;             // log rows from this one on count for a wait-log
    bool m_controlSeen = false;      // a wait-control's control was found in the pump before
    float m_controlX = 0.0f, m_controlZ = 0.0f;
    size_t m_delivered = 0;
    bool m_failed = false;
    bool m_finished = false;
};

} // namespace qelcore
