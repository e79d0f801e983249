// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named hints in a message box placed beside a point of the interface plane,
// optionally with an arrow that bobs towards the point. Requests queue up;
// the first one is shown, faded in and out, and removed when it closes.
// Layout: Data\Interface\HintMenu.xml (docs/menus.md).
#include <map>
#include <string>
#include <vector>
#include "HintMenuEntry.h"
#include "HintPlacement.h"
#include "qelmath/Vec.h"

class TiXmlElement;
namespace qelgame {
class CGameCore;
class CGUIMessageBox;
class CStaticObject3D;
class CModelAnimation3D;
class CMouseCursor;
} // namespace qelgame
namespace qelcore { class CRenderSystem; }

class CHintMenu {
public:
    explicit CHintMenu(qelgame::CGameCore* core);
    ~CHintMenu();
    CHintMenu(const CHintMenu&) = delete;
    CHintMenu& operator=(const CHintMenu&) = delete;

    bool Load(const std::wstring& path);
    // Selects the hint of that name; an unknown name leaves none selected.
    bool FindHint(const std::wstring& name);
    // Queues the selected hint and runs an update without time; its result.
    int ShowHint(const qelmath::Vec3& target, int clearQueue, int useArrow, int autoPlace, float distance,
                 float fadeSpeed, int horizontal, int vertical);
    // How a hint names a rectangle of the interface plane with this box and
    // arrow: the box beside it, off the keepFree rectangles where it can be
    // (HintPlacement: AimAtRect).
    hintplace::SAim AimAt(const hintplace::SRect& target, std::span<const hintplace::SRect> keepFree = {}) const;
    // Queues the selected hint so aimed: the arrow on the aim's point, turned
    // to its side, the box the aim's distance back. The result as ShowHint's.
    int ShowAimedHint(const hintplace::SAim& aim, float depth, int clearQueue, float fadeSpeed);
    // Advances the first request. The message box's result while it is shown:
    // negative (CGUIMessageBox::kClosed, -2) once it closed, else 0.
    int Update(float dt, int inputFlag);
    // The same; a cursor gives input and becomes the box's cursor.
    int Update(float dt, qelgame::CMouseCursor* cursor);
    void SetVisible(int closeAll, float fadeSpeed);
    // Draws the box and the arrow; the number of objects drawn.
    int Render();
    int ReInit();
    void Release();
    // Whether the shown box's check box is ticked (0 without a box).
    int GetObject() const;
    // The cursor the box takes its clicks from until a frame passes its own.
    void SetCursor(qelgame::CMouseCursor* cursor) { m_cursor = cursor; }

    // What the menu holds, for its callers and tests.
    qelgame::CGUIMessageBox* GetMessageBox() const { return m_box; }
    qelgame::CStaticObject3D* GetStaticArrow() const { return m_arrowStatic; }
    qelgame::CModelAnimation3D* GetAnimatedArrow() const { return m_arrowAnim; }
    const std::wstring& GetArrowAnimationName() const { return m_arrowAnimName; }
    const SHintMenuEntry* GetEntry(const std::wstring& name) const;
    const SHintMenuEntry& GetDefaultEntry() const { return m_default; }
    size_t GetHintCount() const { return m_hints.size(); }
    const std::wstring& GetSelectedHint() const { return m_selected; }
    const std::vector<SHintRequest>& GetQueue() const { return m_queue; }
    const std::wstring& GetTextSection() const { return m_textSection; }
    bool IsBoxPlaced() const { return m_boxPlaced; }
    bool IsArrowShown() const { return m_arrowShown; }
    float GetArrowWidth() const { return m_arrowWidth; }
    // The ground the arrow covers from its tip back, its bob included.
    hintplace::SArrowShape GetArrowShape() const;
    bool IsArrowMoving() const { return m_moveOn; }
    float GetMoveDelta() const { return m_moveDelta; }
    float GetMoveSpeed() const { return m_moveSpeed; }
    float GetBobPhase() const { return m_phase; }
    const qelmath::Vec3& GetArrowDirection() const { return m_direction; }
    const qelmath::Vec3& GetArrowBase() const { return m_base; }
    // Where the arrow stands (the first arrow object that exists).
    qelmath::Vec3 GetArrowPosition() const;

private:
    // Loading.
    void Reset();
    bool LoadMessageBox(TiXmlElement* element);
    void ReadEntry(const TiXmlElement* element, SHintMenuEntry& entry) const;
    void LoadArrow(const TiXmlElement* arrow, const std::wstring& modelFile);
    std::wstring Text(const std::wstring& key) const;
    // Queues a request for the selected hint and places it at once.
    int Queue(SHintRequest request, int clearQueue);
    // The first request's life.
    bool ApplySelectedTexts(const std::wstring& name);
    void SetOpacity(float alpha);
    void MoveArrow(float dt);
    void DropFirst();
    void TakeClickOverBox();
    // Placing the box and the arrow.
    bool Place(const SHintRequest& request);
    void PlaceExplicit(const SHintRequest& request);
    void PlaceAuto(const SHintRequest& request);
    void PlaceAimed(const SHintRequest& request);
    bool HasArrow() const { return m_arrowStatic || m_arrowAnim; }
    void PointArrow(const qelmath::Vec3& target, float angle, bool turned);
    void PutBox(const qelmath::Vec3& place, int horizontal, int vertical);
    bool BoxSize(float& width, float& height) const;

    qelgame::CGameCore* m_core;
    qelcore::CRenderSystem* m_render = nullptr;
    qelgame::CMouseCursor* m_cursor = nullptr;
    qelgame::CGUIMessageBox* m_box = nullptr;                 // owned
    qelgame::CStaticObject3D* m_arrowStatic = nullptr;        // owned
    qelgame::CModelAnimation3D* m_arrowAnim = nullptr;        // owned
    std::wstring m_arrowAnimName;
    std::wstring m_textSection;   // the box's own text section; empty: by key alone
    bool m_moveOn = false;
    float m_moveSpeed = 0.0f;
    float m_moveDelta = 0.0f;
    qelmath::Vec3 m_direction;    // from the arrow's rest towards the target
    qelmath::Vec3 m_base;
    float m_phase = 0.0f;
    float m_arrowWidth = 0.0f;
    hintplace::SArrowShape m_arrowModel;   // the model's body from its tip, without the bob
    std::map<std::wstring, SHintMenuEntry> m_hints;
    SHintMenuEntry m_default;
    std::wstring m_selected;
    std::vector<SHintRequest> m_queue;
    bool m_arrowShown = false;
    bool m_boxPlaced = false;
};
