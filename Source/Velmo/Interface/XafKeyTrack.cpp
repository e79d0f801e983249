// SPDX-License-Identifier: GPL-3.0-or-later
#include "XafKeyTrack.h"

#include <algorithm>
#include <cmath>

CXafKeyTrack::EOutOfRange CXafKeyTrack::ParseOutOfRange(const std::wstring& name)
{
    // Names match exactly and are case-sensitive, so "Loop" falls through to constant.
    if (name == L"loop" || name == L"cycle") return kLoop;
    if (name == L"oscillate") return kOscillate;
    if (name == L"linear") return kLinear;
    if (name == L"relativeRepeat") return kRelativeRepeat;
    return kConstant;
}

// The stable sort keeps the file order of keys that share a frame; the value count is clamped to
// 1..3.
CXafKeyTrack::CXafKeyTrack(std::vector<SMaxAnimKey> keys, int values, EOutOfRange before, EOutOfRange after)
    : m_keys(std::move(keys)), m_values(std::clamp(values, 1, 3)), m_before(before), m_after(after)
{
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const SMaxAnimKey& a, const SMaxAnimKey& b) { return a.frame < b.frame; });
    // A single key (or keys on one frame) has nothing to repeat: it holds.
    if (m_keys.size() < 2 || m_keys.front().frame == m_keys.back().frame) m_before = m_after = kConstant;
}

// The search starts at the second key and takes the first key at or after the frame, pairing it
// with the key before. Keys 0:0 and 10:5 at frame 4 give f = 0.4 and the value 2.
void CXafKeyTrack::Inside(float frame, float* out) const
{
    const SMaxAnimKey* hi = &m_keys.back();
    const SMaxAnimKey* lo = hi;
    for (size_t i = 1; i < m_keys.size(); ++i)
        if (frame <= static_cast<float>(m_keys[i].frame)) {
            lo = &m_keys[i - 1];
            hi = &m_keys[i];
            break;
        }
    const float span = static_cast<float>(hi->frame - lo->frame);
    // Two keys on the same frame give span 0 and f = 1, so the later key wins. A frame past every
    // key leaves lo and hi on the last key.
    const float f = span > 0.0f ? (frame - static_cast<float>(lo->frame)) / span : 1.0f;
    for (int k = 0; k < m_values; ++k) out[k] = (1.0f - f) * lo->v[k] + f * hi->v[k];
}

void CXafKeyTrack::ValueAt(float frame, float* out) const
{
    // There must be at least one key; Fill checks this before calling.
    const float first = static_cast<float>(m_keys.front().frame);
    const float last = static_cast<float>(m_keys.back().frame);
    if (frame >= first && frame <= last) {
        Inside(frame, out);
        return;
    }
    const bool before = frame < first;
    const EOutOfRange kind = before ? m_before : m_after;
    // The period is never zero below: the constructor forces constant whenever first and last
    // share a frame.
    const float period = last - first;
    const SMaxAnimKey& end = before ? m_keys.front() : m_keys.back();
    switch (kind) {
    case kConstant:
        for (int k = 0; k < m_values; ++k) out[k] = end.v[k];
        return;
    case kLinear: {
        // Extrapolation follows the slope of the end segment: keys 0:0 and 10:5 at frame 14 give 5
        // + 0.5 × 4 = 7.
        const SMaxAnimKey& a = before ? m_keys[0] : m_keys[m_keys.size() - 2];
        const SMaxAnimKey& b = before ? m_keys[1] : m_keys.back();
        const float span = static_cast<float>(b.frame - a.frame);
        for (int k = 0; k < m_values; ++k) {
            const float slope = span > 0.0f ? (b.v[k] - a.v[k]) / span : 0.0f;
            out[k] = end.v[k] + slope * (frame - static_cast<float>(end.frame));
        }
        return;
    }
    case kOscillate: {
        // The time is folded into a double period. With keys 0..10, frame 14 gives g = 14 and
        // reads frame 6; frame -3 gives g = 17 and reads frame 3.
        float g = std::fmod(frame - first, 2.0f * period);
        if (g < 0.0f) g += 2.0f * period;
        Inside(g <= period ? first + g : last - (g - period), out);
        return;
    }
    case kLoop:
    case kRelativeRepeat: {
        // With keys 0..10, frame 25 is 2 cycles on and reads frame 5; frame -3 is -1 cycle and
        // reads frame 7. Relative repeat adds cycles times the first-to-last change.
        const float cycles = std::floor((frame - first) / period);
        Inside(frame - cycles * period, out);
        if (kind == kRelativeRepeat)
            for (int k = 0; k < m_values; ++k)
                out[k] += cycles * (m_keys.back().v[k] - m_keys.front().v[k]);
        return;
    }
    }
}

bool CXafKeyTrack::Fill(int frameCount, std::vector<float>& out) const
{
    if (m_keys.empty() || frameCount <= 0) return false;
    // The output is frame-major: frame f's values start at f × m_values.
    out.assign(static_cast<size_t>(frameCount) * static_cast<size_t>(m_values), 0.0f);
    for (int f = 0; f < frameCount; ++f)
        ValueAt(static_cast<float>(f), &out[static_cast<size_t>(f) * static_cast<size_t>(m_values)]);
    return true;
}
