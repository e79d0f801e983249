// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tooltip panel of the game screens: a framed box of text lines, some with
// a tick or a cross telling whether a requirement is met. Callers build lines,
// Show them, place the panel and Hide it when the cursor leaves.
#include <memory>
#include <vector>

#include "HintFrame.h"
#include "HintRecord.h"

namespace qelgame {
class CGameCore;
class CGUILabel;
class CMouseCursor;
} // namespace qelgame

class CUniHint {
public:
    static constexpr int kPoolSize = 20;
    // The column at the panel's right edge where the ticks and crosses stand, and the
    // room a marked line's words keep from it.
    static constexpr float kMarkColumn = 14.0f;
    static constexpr float kMarkGap = 10.0f;
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\UniHint.xml";

    // A pooled line label with its place in the panel.
    struct SLine {
        qelgame::CGUILabel* label = nullptr;   // owned
        float offsetX = 0.0f;
        float offsetZ = 0.0f;
        float height = 0.0f;   // text height + 5
        int mark = 0;
        int advance = 0;
        int alignment = 0;
    };

    explicit CUniHint(qelgame::CGameCore* core) : m_core(core) {}
    ~CUniHint();
    CUniHint(const CUniHint&) = delete;
    CUniHint& operator=(const CUniHint&) = delete;

    void Load();
    // Takes every record (null ones are skipped) and frees it.
    void Show(int count, ...);
    void Show(std::vector<SHintRecord*> records);
    void Hide();
    // Gone at once, without the fade: for a screen that takes the hint's place.
    void Drop();
    void SetPosition(float x, float y, int mode);   // mode 0 keeps the panel on screen
    qelmath::Vec3 GetPosition3D() const { return {m_x, 200.0f, m_y}; }
    void Update(float dt, qelgame::CMouseCursor* cursor = nullptr);
    void Render();
    void ReInit();

    const std::vector<SLine*>& Lines() const { return m_used; }
    // The rectangle a shown line's text takes (interface units, its label centred on
    // its place); false for an empty line or one that is not there.
    bool LineRect(size_t index, float& left, float& bottom, float& right, float& top) const;
    float GetFrameHeight() const { return m_contentHeight > m_minHeight ? m_contentHeight : m_minHeight; }
    CHintFrame& Frame() { return m_frame; }
    // The panel's width for the lines shown: the asked-for width, or wider where one word is.
    float GetFrameWidth() const { return m_frameWidth; }

    float m_maxWidth = 300.0f;
    float m_minHeight = 24.0f;
    float m_contentHeight = 0.0f;
    float m_alpha = 0.0f;
    int m_shown = 0;
    int m_hiding = 0;
    int m_noBackground = 0;   // set by owners that draw their own background
    float m_x = 0.0f;
    float m_y = 0.0f;

private:
    void LoadPool(std::vector<SLine>& pool, void* element);
    void AddLine(const SHintRecord& record);
    void RelayoutRows();
    void RelayoutColumns();
    void PlaceLabels();
    qelmath::Vec3 MarkPoint(const SLine& line) const;

    qelgame::CGameCore* m_core;
    CHintFrame m_frame;
    std::vector<SLine> m_pools[2];
    int m_next[2] = {0, 0};
    std::vector<SLine*> m_used;
    bool m_poolWarned = false;
    float m_frameWidth = 300.0f;
};

extern CUniHint* g_uniHint;   // the game's one panel; null until the core creates it
// Makes and loads the game's panel (the main initialisation), and frees it.
void CreateUniHint(qelgame::CGameCore* core);
void DeleteUniHint();
