// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/InputScriptPlayer.h"

#include <algorithm>

#include "qelcore/DrawnControls.h"
#include "qelcore/Log.h"

namespace qelcore {
namespace {

using EKind = SScriptLine::EKind;

std::wstring LinePrefix(const SScriptLine& line) {
    return L"Input script: line " + std::to_wstring(line.number) + L": ";
}

} // namespace

CInputScriptPlayer::CInputScriptPlayer(std::unique_ptr<CInputScript> script)
    : m_script(std::move(script)), m_mark(GetLogRowCount()) {
    const auto& lines = m_script->Lines();
    m_chainStart = lines.size();
    // The lines before the first chained one (the first wait) go to m_fixed; with no wait
    // m_chainStart is Lines().size() and PlayChain has nothing to play.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].chained) {
            m_chainStart = i;
            break;
        }
        m_fixed.push_back(i);
    }
    // Fixed lines may go back in frames, so they are played in frame order; equal frames keep file
    // order.
    std::stable_sort(m_fixed.begin(), m_fixed.end(),
                     [&lines](size_t a, size_t b) { return lines[a].frame < lines[b].frame; });
    m_nextChained = m_chainStart;
}

void CInputScriptPlayer::Play(long pump, IInputScriptHost& host) {
    if (m_finished) return;
    const auto& lines = m_script->Lines();
    // <= rather than ==: when a pump number is skipped, the lines due in it still run in the next
    // call.
    for (; m_nextFixed < m_fixed.size() && lines[m_fixed[m_nextFixed]].frame <= pump; ++m_nextFixed) {
        const size_t index = m_fixed[m_nextFixed];
        // The line above the first wait-log starts its watch.
        if (index + 1 == m_chainStart) m_mark = GetLogRowCount();
        Deliver(lines[index], host);
    }
    PlayChain(pump, host);
}

void CInputScriptPlayer::PlayChain(long pump, IInputScriptHost& host) {
    const auto& lines = m_script->Lines();
    for (; m_nextChained < lines.size(); ++m_nextChained) {
        const SScriptLine& line = lines[m_nextChained];
        // The first wait keeps its absolute frame; each later line is due n pumps after m_base, so
        // a wait met at pump 40 makes "+3" due at 43.
        const long due = m_nextChained == m_chainStart ? line.frame : m_base + line.frame;
        // Several due lines can run in one pump, such as a wait that is met and a +0 line after
        // it.
        if (pump < due) return;
        if (line.kind == EKind::WaitLog) {
            uint64_t row = 0;
            if (!FindLogRowSince(m_mark, line.arg, &row)) {
                m_mark = std::max(m_mark, row);   // rows searched once cannot match later
                return;
            }
            // The next wait-log searches only past the matching row, so one row cannot satisfy two
            // wait-logs in a row.
            m_mark = row + 1;
            ++m_delivered;
        } else if (line.kind == EKind::WaitControl) {
            if (!ControlAtRest(line.arg, host)) return;
            m_controlSeen = false;
            m_mark = GetLogRowCount();
            ++m_delivered;
        } else {
            // A wait-log after this line counts only rows filed from now on.
            m_mark = GetLogRowCount();
            Deliver(line, host);
        }
        // Only the chain sets m_base: the pump this line took effect in, which the next +n counts
        // from.
        m_base = pump;
    }
}

// Drawn, enabled, and where it was drawn in the frame before: a control still
// sliding in is not yet where a click would land.
bool CInputScriptPlayer::ControlAtRest(const std::wstring& name, IInputScriptHost& host) {
    const SDrawnControl* control = host.FindDrawnControl(name);
    if (!control || !control->enabled) {
        m_controlSeen = false;
        return false;
    }
    // Two pumps in a row must find the control at the same place: found at x 100 in pump 20 and
    // again in pump 21, it is at rest in 21, not in 20.
    const bool rest = m_controlSeen && control->x == m_controlX && control->z == m_controlZ;
    m_controlSeen = true;
    m_controlX = control->x;
    m_controlZ = control->z;
    return rest;
}

void CInputScriptPlayer::Deliver(const SScriptLine& line, IInputScriptHost& host) {
    // Finish compares this count with the number of lines.
    ++m_delivered;
    switch (line.kind) {
    case EKind::Events:
        for (const SWindowEvent& e : line.events) host.DeliverEvent(e);
        break;
    case EKind::Click:
        Click(line, host);
        break;
    case EKind::Point:
        Point(line, host, false);
        break;
    case EKind::Absent:
        // What a player could see or click is there: the state the script expected is not.
        if (host.FindDrawnControl(line.arg)) {
            LogError(LinePrefix(line) + L"control " + line.arg + L" is drawn");
            m_failed = true;
        }
        break;
    case EKind::Screenshot:
        // A screenshot that can't be taken logs an error but leaves m_failed unset, so the exit
        // code does not change.
        if (!host.RequestScreenshot(line.arg))
            LogError(LinePrefix(line) + L"screenshot " + line.arg + L" can't be taken");
        break;
    case EKind::Mark:
        host.MarkFrameTimes(line.arg);
        break;
    case EKind::WaitLog:
    case EKind::WaitControl:
        break;
    }
}

bool CInputScriptPlayer::Point(const SScriptLine& line, IInputScriptHost& host, bool clicking) {
    const SDrawnControl* control = host.FindDrawnControl(line.arg);
    if (!control) {
        LogError(LinePrefix(line) + L"no visible control " + line.arg);
        m_failed = true;
        return false;
    }
    if (clicking && !control->enabled) LogWarning(LinePrefix(line) + L"control " + line.arg + L" is disabled");
    // The centre of its pick rectangle in interface pixels.
    SWindowEvent move;
    move.type = SWindowEvent::Type::MouseMoveInterface;
    // To interface pixels from the top-left: x 0, z 0 gives 512, 384 and x -512, z 384 gives 0, 0;
    // the casts truncate.
    move.x = static_cast<int>(control->x + 512.0f);
    move.y = static_cast<int>(384.0f - control->z);
    host.DeliverEvent(move);
    return true;
}

void CInputScriptPlayer::Click(const SScriptLine& line, IInputScriptHost& host) {
    if (!Point(line, host, true)) return;
    // Then a left click there.
    SWindowEvent button;
    button.type = SWindowEvent::Type::MouseButton;
    // Button 0 is the left one; down and up go out in the same pump.
    button.code = 0;
    button.down = true;
    host.DeliverEvent(button);
    button.down = false;
    host.DeliverEvent(button);
}

const SScriptLine* CInputScriptPlayer::FirstUnwritten() const {
    const auto& lines = m_script->Lines();
    const SScriptLine* first = nullptr;
    auto note = [&first](const SScriptLine& line) {
        if (line.Writes() && (!first || line.number < first->number)) first = &line;
    };
    // The remaining fixed lines are in frame order, so the earliest line by file number is picked
    // across both ranges, not the first one met.
    for (size_t i = m_nextFixed; i < m_fixed.size(); ++i) note(lines[m_fixed[i]]);
    for (size_t i = m_nextChained; i < lines.size(); ++i) note(lines[i]);
    return first;
}

int CInputScriptPlayer::Finish(long frameLimit) {
    if (!m_finished) {
        m_finished = true;
        const auto& lines = m_script->Lines();
        // The first wait at or past m_nextChained is the one the chain stopped at; later waits are
        // not named.
        auto pending = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(m_nextChained), lines.end(),
                                    [](const SScriptLine& l) { return l.IsWait(); });
        if (pending != lines.end()) {
            const wchar_t* verb = pending->kind == EKind::WaitLog ? L"wait-log " : L"wait-control ";
            LogError(LinePrefix(*pending) + verb + pending->arg + L" still pending");
            m_failed = true;
        }
        // A run cut off by its frame limit before a screenshot or a mark has not
        // made what it was run for: a failure, not a run that simply ended.
        const SScriptLine* unwritten = frameLimit >= 0 ? FirstUnwritten() : nullptr;
        // With frameLimit -1 something else ended the run, and lines that never wrote are not an
        // error.
        if (unwritten) {
            const wchar_t* what = unwritten->kind == EKind::Screenshot ? L"screenshot " : L"mark ";
            LogError(LinePrefix(*unwritten) + what + unwritten->arg + L" never made: the frame limit (QEL_MAX_FRAMES " +
                         std::to_wstring(frameLimit) + L") ended the run first");
            m_failed = true;
        }
        // Lines never delivered only warn; they fail the run only through the two checks above.
        if (m_delivered < lines.size())
            LogWarning(L"Input script: " + std::to_wstring(lines.size() - m_delivered) +
                           L" line(s) never delivered");
    }
    return m_failed ? kFailedExitCode : 0;
}

} // namespace qelcore
