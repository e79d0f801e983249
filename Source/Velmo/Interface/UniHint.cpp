// SPDX-License-Identifier: GPL-3.0-or-later
#include "UniHint.h"

#include <algorithm>
#include <cstdarg>
#include <cwctype>

#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Room left on each side of a word that widened the panel.
constexpr float kWordMargin = 8.0f;
} // namespace

// The game's one panel, set by CreateUniHint and cleared by DeleteUniHint; other code reaches it
// only through this pointer.
CUniHint* g_uniHint = nullptr;

void CreateUniHint(qelgame::CGameCore* core)
{
    // Freeing any earlier panel first lets CreateUniHint run again without leaking it; deleting a
    // null pointer does nothing.
    delete g_uniHint;
    g_uniHint = new CUniHint(core);
    // Load must run before any Show: it fills both label pools, and AddLine only draws from those
    // pools.
    g_uniHint->Load();
}

void DeleteUniHint()
{
    delete g_uniHint;
    g_uniHint = nullptr;
}

CUniHint::~CUniHint()
{
    // Each SLine owns its label through a raw pointer, so every pooled label in both pools is
    // freed here.
    for (auto& pool : m_pools)
        for (SLine& line : pool) delete line.label;
}

void CUniHint::LoadPool(std::vector<SLine>& pool, void* elementPtr)
{
    auto* element = static_cast<TiXmlElement*>(elementPtr);
    // Old labels are freed before the pool is refilled, so a second Load does not leak the first
    // set.
    for (SLine& line : pool) delete line.label;
    // Every slot starts as SLine{} with a null label. With no element it stays that way, and
    // AddLine then drops every line of that style.
    pool.assign(kPoolSize, SLine{});
    if (!element) return;
    for (SLine& line : pool) {
        line.label = new qelgame::CGUILabel(m_core);
        // A nonzero result from Load counts as failure here; that slot stays null and AddLine
        // skips over it.
        if (line.label->Load(element, 0) != 0) {
            delete line.label;
            line.label = nullptr;
        }
    }
}

void CUniHint::Load()
{
    m_frame.Load(m_core);
    qelxml::CXmlDocument doc;
    // The root counts only when the file loads and its name, upper-cased below, is UNIHINT, so
    // "UniHint" or "unihint" also pass.
    TiXmlElement* root = doc.Load(kLayoutFile) ? doc.Root() : nullptr;
    if (root) {
        std::wstring name = qelxml::ElementName(root);
        for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
        if (name != L"UNIHINT") root = nullptr;
    }
    // On a missing or wrong file the error is logged and both pools are still reset to empty
    // slots. MaxWidth and MinHeight then keep their previous values.
    if (!root) {
        qelcore::InitError(L"%s don't loaded.", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        LoadPool(m_pools[0], nullptr);
        LoadPool(m_pools[1], nullptr);
    } else {
        m_maxWidth = qelxml::AttrFloat(root, L"MaxWidth", 300.0f);
        m_minHeight = qelxml::AttrFloat(root, L"MinHeight", 24.0f);
        // "Label" fills the pool for style 0 and "Label2" the pool for style 1; AddLine picks the
        // pool by record style.
        LoadPool(m_pools[0], qelxml::FirstChildElementUpper(root, L"Label"));
        LoadPool(m_pools[1], qelxml::FirstChildElementUpper(root, L"Label2"));
    }
    m_shown = 0;
    m_hiding = 0;
}

// The caller must pass exactly count arguments, each an SHintRecord pointer. They go to the vector
// overload, which takes ownership of them.
void CUniHint::Show(int count, ...)
{
    std::vector<SHintRecord*> records;
    va_list args;
    va_start(args, count);
    for (int i = 0; i < count; ++i) records.push_back(va_arg(args, SHintRecord*));
    va_end(args);
    Show(std::move(records));
}

void CUniHint::Show(std::vector<SHintRecord*> records)
{
    // Each Show starts over: it clears the shown lines, the cursors into both pools and the
    // one-time warning. The width returns to m_maxWidth before any line widens it. Pooled labels
    // are reused, not freed.
    m_contentHeight = 0.0f;
    m_used.clear();
    m_next[0] = m_next[1] = 0;
    m_poolWarned = false;
    m_frameWidth = m_maxWidth;
    for (SHintRecord* record : records) {
        if (!record) continue;
        AddLine(*record);
        // A record is freed right after its line is built, so callers must not touch it after
        // Show.
        delete record;
    }
    m_shown = 1;
    // Alpha restarts at 0, so even a panel already on screen fades in again, and any fade-out in
    // progress is cancelled.
    m_alpha = 0.0f;
    m_hiding = 0;
}

void CUniHint::AddLine(const SHintRecord& r)
{
    // Any style other than 1 falls back to pool 0.
    const int style = r.style == 1 ? 1 : 0;
    std::vector<SLine>& pool = m_pools[style];
    // Lines come from catalogue data: past the pool they are dropped, not overrun.
    while (m_next[style] < static_cast<int>(pool.size()) && !pool[static_cast<size_t>(m_next[style])].label)
        ++m_next[style];
    // The cursor passes empty slots before this check, so failed labels shrink the usable pool.
    // The warning is logged at most once per Show.
    if (m_next[style] >= static_cast<int>(pool.size())) {
        if (!m_poolWarned) {
            qelcore::LogWarning(L"Hint lines beyond the label pool are dropped");
            m_poolWarned = true;
        }
        return;
    }
    // The post-increment claims this slot, so the next line of the same style starts its search
    // one slot later.
    SLine& line = pool[static_cast<size_t>(m_next[style]++)];
    // Our labels measure in interface units, so the screen factors cancel out. A marked line
    // wraps short of the mark column and its gap, so that no word runs under the mark.
    const bool marked = r.mark == 1 || r.mark == 2;
    // For example, r.width 400 with m_maxWidth 300 on a marked line wraps at 300 - (14 + 10) =
    // 276; an unmarked line asking for 200 wraps at 200.
    const float wrap = std::min(r.width, m_maxWidth) - (marked ? kMarkColumn + kMarkGap : 0.0f);
    line.label->SetWrap(true);
    line.label->SetWrapWidth(wrap);
    // A name is never cut inside a word: a word wider than the panel widens it instead.
    line.label->SetWrapKeepsWords(true);
    line.label->SetText(r.text);
    const qelmath::Vec2 size = line.label->GetTextSize();
    line.mark = r.mark;
    line.advance = r.advance;
    line.alignment = r.alignment;
    // The row height is the measured text height plus 5; RelayoutRows stacks rows by this value.
    line.height = size.y + 5.0f;
    // A line with advance 0 adds no height, because it shares the previous row.
    if (r.advance) m_contentHeight += line.height;
    // Every offset places the text's centre, so each line is drawn centred on its place: the
    // panel's labels have no box of their own to align in.
    line.label->SetTextAlign(qelcore::TF_CENTER | qelcore::TF_VCENTER);
    // For example, wrap 276 with a 290-wide word gives 290 + 24 + 16 = 330. The width only grows
    // within one Show.
    if (size.x > wrap) m_frameWidth = std::max(m_frameWidth, size.x + (m_maxWidth - wrap) + 2.0f * kWordMargin);
    m_used.push_back(&line);
    // Both layouts read m_contentHeight and m_frameWidth, which each new line can change, so every
    // shown line is placed again after each addition.
    RelayoutRows();
    RelayoutColumns();
}

// Offsets give the text centre relative to the panel centre. With frame 300 and text 100:
// alignment 0 gives -100 (flush left); alignment 1 gives 100, or 76 when marked; any other
// alignment gives 0, or -12 when marked.
void CUniHint::RelayoutColumns()
{
    for (SLine* line : m_used) {
        const float half = line->label->GetTextWidth() / 2.0f;
        const bool marked = line->mark == 1 || line->mark == 2;
        if (line->alignment == 0)
            line->offsetX = half - m_frameWidth / 2.0f;
        else if (line->alignment == 1 && marked)
            line->offsetX = m_frameWidth / 2.0f - (kMarkColumn + kMarkGap + half);
        else if (line->alignment == 1)
            line->offsetX = m_frameWidth / 2.0f - half;
        else
            line->offsetX = marked ? -(kMarkColumn + kMarkGap) / 2.0f : 0.0f;
    }
}

void CUniHint::RelayoutRows()
{
    // The first line is forced to advance so that a later non-advancing line always has a row
    // above it to share.
    if (m_used.empty()) return;
    m_used.front()->advance = 1;
    float sum = 0.0f, previous = 0.0f;
    for (SLine* line : m_used) {
        const float h = line->height;
        // With two 20-high rows (content 40) this gives -10 and 10. A third, non-advancing line of
        // height 20 gets 10 + 40 - 20 - 20 = 10, so it lands on row two.
        line->offsetZ = h / 2.0f + sum - m_contentHeight / 2.0f;
        if (!line->advance) line->offsetZ -= previous;
        if (line->advance) {
            sum += h;
            previous = h;
        }
    }
}

void CUniHint::Hide()
{
    // Hide only starts the fade-out; Update clears m_shown once alpha reaches 0.
    if (m_shown) m_hiding = 1;
}

void CUniHint::Drop()
{
    // Drop clears everything at once, so Render draws nothing on the next frame.
    m_shown = 0;
    m_hiding = 0;
    m_alpha = 0.0f;
}

void CUniHint::SetPosition(float x, float y, int mode)
{
    if (mode == 0) {
        // Mode 0 keeps the frame plus a 24 margin inside ±512 by ±384. With frame width 300, limX
        // is 338, so an x of 400 becomes 338.
        const float limX = 512.0f - (m_frameWidth / 2.0f + 24.0f);
        const float limY = 384.0f - (m_contentHeight / 2.0f + 24.0f);
        x = std::clamp(x, -limX, limX);
        y = std::clamp(y, -limY, limY);
    }
    m_x = x;
    m_y = y;
}

// The panel's y maps to the labels' z. offsetZ is subtracted so that rows further down get a
// smaller z; the depth is fixed at 201.
void CUniHint::PlaceLabels()
{
    // Rows run downward from the top of the panel.
    for (SLine* line : m_used) line->label->SetPosition3D(m_x + line->offsetX, 201.0f, m_y - line->offsetZ);
}

bool CUniHint::LineRect(size_t index, float& left, float& bottom, float& right, float& top) const
{
    // The index counts shown lines in the order they were added, not pool slots.
    if (index >= m_used.size()) return false;
    const SLine* line = m_used[index];
    if (!line || !line->label || line->label->GetText().empty()) return false;
    const float halfW = line->label->GetTextWidth() / 2.0f, halfH = line->label->GetTextHeight() / 2.0f;
    // The rectangle is centred on the same point PlaceLabels gives the label, so it matches the
    // drawn text.
    const float x = m_x + line->offsetX, z = m_y - line->offsetZ;
    left = x - halfW;
    right = x + halfW;
    bottom = z - halfH;
    top = z + halfH;
    return true;
}

qelmath::Vec3 CUniHint::MarkPoint(const SLine& line) const
{
    // Marks stand at the centre of the mark column: with frame 300 the x is m_x + 150 - 7 = m_x +
    // 143, on the row's z, at depth 202.
    return {m_x + m_frameWidth / 2.0f - kMarkColumn / 2.0f, 202.0f, m_y - line.offsetZ};
}

void CUniHint::Update(float dt, qelgame::CMouseCursor* /*cursor*/)
{
    if (!m_shown) return;
    // While showing, the frame and labels follow m_x and m_y every frame. Alpha rises 4 per
    // second, reaching 1 within 0.25 s.
    if (!m_hiding) {
        m_frame.Place(m_x, m_y, m_frameWidth, GetFrameHeight(), 1.75f);
        PlaceLabels();
        if (m_alpha < 1.0f) m_alpha = std::min(1.0f, m_alpha + 4.0f * dt);
    } else if (m_alpha > 0.0f) {
        m_alpha -= 4.0f * dt;
        if (m_alpha <= 0.0f) {
            m_alpha = 0.0f;
            m_shown = 0;
        }
    }
    m_frame.SetAlpha(m_alpha);
    // Alpha is applied to every line each frame, so the text fades together with the frame.
    for (SLine* line : m_used) line->label->SetAlpha(m_alpha);
}

void CUniHint::Render()
{
    if (!m_shown) return;
    // m_noBackground skips only the frame; lines and marks are still drawn.
    if (!m_noBackground) m_frame.RenderPieces();
    for (SLine* line : m_used) {
        line->label->Render();
        // Mark 1 draws the tick and mark 2 the cross. All lines share these two objects, so each
        // one is moved just before it renders.
        qelgame::CStaticObject3D* mark = line->mark == 1 ? m_frame.m_tick : line->mark == 2 ? m_frame.m_cross : nullptr;
        if (!mark) continue;
        mark->SetPosition3D(MarkPoint(*line));
        mark->Render();
    }
}

void CUniHint::ReInit()
{
    // Only the labels that loaded are reinitialised; empty slots stay null.
    for (auto& pool : m_pools)
        for (SLine& line : pool)
            if (line.label) line.label->ReInit();
}
