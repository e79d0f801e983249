// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "HintPlacement.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

// Both pointers come from the core given here. A null core leaves the render system null, and the
// methods that reach the core check it on each use: Text returns an empty string, AimAt and
// PlaceAuto fall back to a 1024 x 768 interface, and TakeClickOverBox does nothing.
CHintMenu::CHintMenu(qelgame::CGameCore* core) : m_core(core), m_render(core ? core->GetRender() : nullptr) {}

// Destruction goes through Release, so the box and the two arrows the menu owns are deleted here
// and their pointers set to null.
CHintMenu::~CHintMenu() { Release(); }

// Empties the queue, the hint table and the selection, and deletes the owned box and arrows,
// nulling each pointer so a second call deletes nothing twice. The default entry, arrow width, bob
// settings and text section are left as they are; Reset clears those before a Load.
void CHintMenu::Release() {
    m_queue.clear();
    m_hints.clear();
    m_selected.clear();
    delete m_box;
    m_box = nullptr;
    delete m_arrowStatic;
    m_arrowStatic = nullptr;
    delete m_arrowAnim;
    m_arrowAnim = nullptr;
    m_boxPlaced = m_arrowShown = false;
}

// Points into the map; the address stays valid while entries are only added, and is lost when
// Release or Load clears the table.
const SHintMenuEntry* CHintMenu::GetEntry(const std::wstring& name) const {
    auto it = m_hints.find(name);
    return it == m_hints.end() ? nullptr : &it->second;
}

// The old selection is cleared first, so an unknown name leaves none selected and a following
// ShowHint queues nothing (Queue returns 0 on an empty selection).
bool CHintMenu::FindHint(const std::wstring& name) {
    m_selected.clear();
    if (!m_hints.count(name)) return false;
    m_selected = name;
    return true;
}

// The int flags are stored as unsigned. Horizontal and vertical take the codes SHintRequest lists
// (0/1/2 and 0/4/8). The name, state and alpha are filled in by Queue.
int CHintMenu::ShowHint(const qelmath::Vec3& target, int clearQueue, int useArrow, int autoPlace, float distance,
                        float fadeSpeed, int horizontal, int vertical) {
    SHintRequest request;
    request.target = target;
    request.useArrow = static_cast<unsigned>(useArrow);
    request.autoPlace = static_cast<unsigned>(autoPlace);
    request.distance = distance;
    request.fadeSpeed = fadeSpeed;
    request.horizontal = static_cast<unsigned>(horizontal);
    request.vertical = static_cast<unsigned>(vertical);
    return Queue(std::move(request), clearQueue);
}

// The aim's tip gives x and z, and depth gives y. useArrow and autoPlace are set, but Place checks
// aimed first, so ChooseSide is not run and the aim's own side and distance are used as they are.
int CHintMenu::ShowAimedHint(const hintplace::SAim& aim, float depth, int clearQueue, float fadeSpeed) {
    SHintRequest request;
    request.target = qelmath::Vec3(aim.tip.x, depth, aim.tip.z);
    request.useArrow = 1;
    request.autoPlace = 1;
    request.aimed = true;
    request.distance = aim.distance;
    request.fadeSpeed = fadeSpeed;
    request.horizontal = static_cast<unsigned>(aim.horizontal);
    request.vertical = static_cast<unsigned>(aim.vertical);
    return Queue(std::move(request), clearQueue);
}

int CHintMenu::Queue(SHintRequest request, int clearQueue) {
    // Without a loaded box or a selected hint nothing is queued and the result is 0.
    if (!m_box || m_selected.empty()) return 0;
    // With clearQueue the new request replaces every pending one, including the one on screen.
    // Otherwise it waits at the back until those ahead are removed.
    if (clearQueue) m_queue.clear();
    request.name = m_selected;
    request.state = HINT_NEW;
    request.alpha = 0.0f;
    m_queue.push_back(std::move(request));
    // No input on the frame the hint is asked for: the click that asked must not close it.
    return Update(0.0f, 0);
}

// closeAll drops every request and hides the box at once. Otherwise only the first request is
// affected: a positive fadeSpeed starts a fade-out from its current alpha, and Update removes it
// at zero; zero or less removes it now. Either way the box counts as unplaced, so the next request
// is placed by a later Update.
void CHintMenu::SetVisible(int closeAll, float fadeSpeed) {
    if (closeAll) {
        m_queue.clear();
        if (m_box) m_box->SetVisible(0);
    } else if (!m_queue.empty()) {
        if (fadeSpeed > 0.0f) {
            m_queue.front().fadeSpeed = fadeSpeed;
            m_queue.front().state = HINT_FADING_OUT;
        } else {
            m_queue.erase(m_queue.begin());
            if (m_box) m_box->SetVisible(0);
        }
    }
    m_boxPlaced = false;
}

// The box is drawn only while it is placed, or in its closing form while the first request fades
// out; a request still in HINT_NEW draws nothing and returns 0. Example: a placed box with both
// arrows shown returns 3.
int CHintMenu::Render() {
    if (m_queue.empty() || !m_box) return 0;
    int drawn = 0;
    if (m_boxPlaced) {
        m_box->Render();
        ++drawn;
    } else if (m_queue.front().state == HINT_FADING_OUT) {
        m_box->RenderClosing();
        ++drawn;
    } else {
        return 0;
    }
    if (m_arrowShown) {
        // The comma expression counts an arrow only when that object exists.
        if (m_arrowStatic) m_arrowStatic->Render(), ++drawn;
        if (m_arrowAnim) m_arrowAnim->Render(), ++drawn;
    }
    return drawn;
}

// Forwards to each owned object that exists; the result is always 0.
int CHintMenu::ReInit() {
    if (m_box) m_box->ReInit();
    if (m_arrowStatic) m_arrowStatic->ReInit();
    if (m_arrowAnim) m_arrowAnim->ReInit();
    return 0;
}

int CHintMenu::GetObject() const { return m_box ? m_box->GetCheck() : 0; }

// PointArrow and MoveArrow set both arrows to the same point, so either object gives the same
// spot; a zero vector when neither was loaded.
qelmath::Vec3 CHintMenu::GetArrowPosition() const {
    if (m_arrowStatic) return m_arrowStatic->GetPosition3D();
    if (m_arrowAnim) return m_arrowAnim->GetPosition3D();
    return {};
}

// Reading Data\Interface\HintMenu.xml: the message box, the default entry,
// the hints and the arrow.
namespace {

// The model file the box's controls use: the arrow's model lives there too
// unless the arrow names its own file.
std::wstring BoxModelFile(const TiXmlElement* box) {
    // Empty when the box element has no BaseProperty child; Load then passes an empty file name to
    // LoadArrow.
    const TiXmlElement* base = qelxml::FirstChildElementUpper(box, L"BaseProperty");
    return base ? qelxml::AttrText(base, L"Default_FileName_Model") : std::wstring();
}

} // namespace

// Clears, on top of Release, what Load reads from the file. The default entry returns to
// SHintMenuEntry's values (maxLengthText 400, maxLengthTitle 300) and the bob is off, so nothing
// from an earlier file survives a reload. The core and the cursor are kept.
void CHintMenu::Reset() {
    Release();
    m_default = SHintMenuEntry{};
    m_arrowWidth = 0.0f;
    m_arrowModel = {};
    m_moveOn = false;
    m_moveDelta = m_moveSpeed = m_phase = 0.0f;
    m_direction = m_base = qelmath::Vec3();
    m_arrowAnimName.clear();
    m_textSection.clear();
}

// When the MessageBox element gave a Section, keys are looked up in that section, otherwise by key
// alone. Because ReadEntry resolves its *Name* attributes here, Load reads the box (and its
// section) before any entry.
std::wstring CHintMenu::Text(const std::wstring& key) const {
    const qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (!texts) return {};
    return m_textSection.empty() ? texts->GetText(key) : texts->GetText(m_textSection, key);
}

// The order matters. The box comes first, because a failure there stops loading with no hints. The
// defaults come before the Text elements, since each hint starts as a copy of them. The arrow
// comes last. Only a missing file, root or MessageBox, or a box that fails to load, returns false;
// a bad arrow is just logged.
bool CHintMenu::Load(const std::wstring& path) {
    Reset();
    qelcore::LogInfo(qelcore::FormatWide(L"Load info hint menu for xml %s", path.c_str()));
    std::wstring resolved = path;
    if (m_core && m_core->GetFileSystem()) {
        auto found = m_core->GetFileSystem()->Resolve(path, qelfile::PATH_XML);
        // A path the file system cannot resolve is used as given.
        if (!found.empty()) resolved = qelcore::ToWide(found);
    }
    qelxml::CXmlDocument doc;
    if (!doc.Load(resolved) || !doc.Root()) return false;
    TiXmlElement* root = doc.Root();
    TiXmlElement* box = qelxml::FirstChildElementUpper(root, L"MessageBox");
    if (!box) {
        qelcore::LogError(L"No find teg <MessageBox> for xml hint menu");
        return false;
    }
    if (!LoadMessageBox(box)) {
        qelcore::LogError(L"Load message box for hint menu.");
        return false;
    }
    if (const TiXmlElement* defaults = qelxml::FirstChildElementUpper(root, L"DefaultProperty"))
        ReadEntry(defaults, m_default);
    for (const TiXmlElement* e = qelxml::IterateChildrenElementUpper(root, L"Text", nullptr); e;
         e = qelxml::IterateChildrenElementUpper(root, L"Text", e)) {
        // Text elements without a Name are skipped.
        if (!qelxml::HasAttr(e, L"Name")) continue;
        const std::wstring name = qelxml::AttrText(e, L"Name");
        if (m_hints.count(name)) continue;   // the first definition stands
        SHintMenuEntry entry = m_default;
        // The text is cleared so a Value on the default entry never shows in a hint that lacks
        // one. The title, buttons and check settings are inherited.
        entry.text.clear();
        ReadEntry(e, entry);
        m_hints.emplace(name, std::move(entry));
    }
    if (const TiXmlElement* arrow = qelxml::FirstChildElementUpper(root, L"Arrow")) {
        const TiXmlElement* object = qelxml::FirstChildElementUpper(arrow, L"Object3D");
        std::wstring file = object ? qelxml::AttrText(object, L"FileModel") : std::wstring();
        // An Object3D without FileModel (or no Object3D at all) takes the model file of the box's
        // controls.
        if (file.empty()) file = BoxModelFile(box);
        LoadArrow(arrow, file);
    }
    return true;
}

bool CHintMenu::LoadMessageBox(TiXmlElement* element) {
    m_box = new qelgame::CGUIMessageBox(m_core);
    // On a negative result the box is deleted and left null, so Queue, Update and Render do
    // nothing afterwards.
    if (m_box->Load(element, 3) < 0) {
        delete m_box;
        m_box = nullptr;
        return false;
    }
    m_textSection = qelxml::AttrText(element, L"Section");
    m_box->SetVisible(0);   // nothing is shown until a hint is asked for
    return true;
}

// Only attributes that are present overwrite the entry, and a literal attribute wins over its text
// key (Value over NameText, Title over NameTitle). The numeric fallbacks are the entry's current
// values, so a hint keeps the defaults it was copied from.
void CHintMenu::ReadEntry(const TiXmlElement* e, SHintMenuEntry& entry) const {
    using namespace qelxml;
    if (HasAttr(e, L"Value")) entry.text = AttrText(e, L"Value");
    else if (HasAttr(e, L"NameText")) entry.text = Text(AttrText(e, L"NameText"));
    if (HasAttr(e, L"Title")) entry.title = AttrText(e, L"Title");
    else if (HasAttr(e, L"NameTitle")) entry.title = Text(AttrText(e, L"NameTitle"));
    if (HasAttr(e, L"ButtonOk")) entry.buttonOk = AttrText(e, L"ButtonOk");
    if (HasAttr(e, L"ButtonCancel")) entry.buttonCancel = AttrText(e, L"ButtonCancel");
    if (HasAttr(e, L"ButtonClose")) entry.buttonClose = AttrText(e, L"ButtonClose");
    bool checkGiven = true;
    if (HasAttr(e, L"CheckText")) entry.checkText = AttrText(e, L"CheckText");
    else if (HasAttr(e, L"CheckNameText")) entry.checkText = Text(AttrText(e, L"CheckNameText"));
    else checkGiven = false;
    // An empty check text turns off a check box the default entry gave.
    if (checkGiven) entry.hasCheck = entry.checkText.empty() ? 0 : 1;
    entry.maxLengthText = AttrFloat(e, L"MaxLenghtText", entry.maxLengthText);
    entry.maxLengthTitle = AttrFloat(e, L"MaxLenghtTitle", entry.maxLengthTitle);
    entry.wrapText = AttrInt(e, L"PerenosText", entry.wrapText);
    entry.wrapTitle = AttrInt(e, L"PerenosTitle", entry.wrapTitle);
}

// The static and animated arrows are optional and independent. Each is created and then deleted
// again, with an error logged, when its name is empty or its load returns 0. The animation file is
// loaded into the library before the animation is looked up by name.
void CHintMenu::LoadArrow(const TiXmlElement* arrow, const std::wstring& modelFile) {
    using qelcore::LogError;
    using namespace qelxml;
    if (const TiXmlElement* object = FirstChildElementUpper(arrow, L"Object3D")) {
        const std::wstring name = AttrText(object, L"NameModel");
        m_arrowStatic = new qelgame::CStaticObject3D(m_core);
        if (name.empty() || m_arrowStatic->LoadModel(modelFile, name, 11, 2) == 0) {
            LogError(qelcore::FormatWide(L"Load arrow %s for hint menu", name.c_str()));
            delete m_arrowStatic;
            m_arrowStatic = nullptr;
        }
    }
    if (const TiXmlElement* anim = FirstChildElementUpper(arrow, L"Animation3D")) {
        m_arrowAnimName = AttrText(anim, L"NameAnim");
        qelgame::CAnimModelManager* library = m_core ? m_core->GetAnimModelManager() : nullptr;
        const std::wstring file = AttrText(anim, L"FileAnim");
        if (library && !file.empty()) library->LoadAnimations(file);
        m_arrowAnim = new qelgame::CModelAnimation3D(m_core);
        if (m_arrowAnimName.empty() || m_arrowAnim->LoadAnimation(m_arrowAnimName) == 0) {
            LogError(qelcore::FormatWide(L"Load arrow animation %s for hint menu", m_arrowAnimName.c_str()));
            delete m_arrowAnim;
            m_arrowAnim = nullptr;
        }
    }
    if (m_arrowStatic) {
        // The tip is the model's origin, its body along +x.
        qelmath::Vec3 low, high;
        m_arrowStatic->GetAABBox(low, high, 0);
        // Length is the farthest +x extent (never below 0) and the half-width is the larger |z|.
        // Example: low z -6, high x 40 and high z 5 give {40, 6}. With only an animated arrow
        // m_arrowModel stays empty, and GetArrowShape falls back to the width.
        m_arrowModel = {std::max(high.x, 0.0f), std::max(std::fabs(low.z), std::fabs(high.z))};
    }
    // A Width attribute wins, then the static arrow's bounding width, then the animated one's.
    // Without any of these the width stays 0.
    if (HasAttr(arrow, L"Width")) m_arrowWidth = AttrFloat(arrow, L"Width");
    else if (m_arrowStatic) m_arrowWidth = m_arrowStatic->GetBoundingWidth();
    else if (m_arrowAnim) m_arrowWidth = m_arrowAnim->GetBoundingWidth();
    if (const TiXmlElement* move = FirstChildElementUpper(arrow, L"Move")) {
        m_moveDelta = AttrFloat(move, L"Delta", 0.0f);
        m_moveSpeed = AttrFloat(move, L"Speed", 0.0f);
        // The bob is on only for a non-zero Delta; a Speed alone does not start it.
        m_moveOn = m_moveDelta != 0.0f;
    }
}

// The life of the first queued hint: new, fading in, shown, fading out.
bool CHintMenu::ApplySelectedTexts(const std::wstring& name) {
    // Fails only when the name is no longer in the table, and Update then drops the request. The
    // box is reset and made visible before the new texts go in. The float maximum lengths are
    // truncated to int.
    const SHintMenuEntry* entry = GetEntry(name);
    if (!entry) return false;
    m_box->Reset();
    m_box->SetVisible(1);
    m_box->SetText(entry->text, entry->wrapText, static_cast<int>(entry->maxLengthText));
    m_box->SetTitle(entry->title, entry->wrapTitle, static_cast<int>(entry->maxLengthTitle));
    m_box->SetButtonsText(entry->buttonOk, entry->buttonCancel, entry->buttonClose);
    m_box->SetCheckText(entry->checkText, entry->hasCheck);
    // The box is shared by every hint: a tick left from the last one must not
    // answer for this one.
    if (auto* check = m_box->GetChildAs<qelgame::CGUICheckBox>(L"Check")) check->SetCheck(0);
    return true;
}

// The box and both arrows get the same alpha, so they fade together.
void CHintMenu::SetOpacity(float alpha) {
    m_box->SetAlpha(alpha);
    if (m_arrowStatic) m_arrowStatic->SetAlpha(alpha);
    if (m_arrowAnim) m_arrowAnim->SetAlpha(alpha);
}

void CHintMenu::MoveArrow(float dt) {
    if (m_arrowAnim) m_arrowAnim->Update(dt, nullptr);
    if (m_moveOn) {
        m_phase += m_moveSpeed * dt;
        // The phase counts cycles and is wrapped into [0, 1). Example: 0.9 plus speed 2 times dt
        // 0.6 gives 2.1, which becomes 0.1; a negative speed taking it to -0.2 gives 0.8.
        if (m_phase >= 1.0f || m_phase < 0.0f) m_phase -= std::floor(m_phase);   // long frames wrap too
    }
    const float delta = m_moveOn ? m_moveDelta : 0.0f;
    // The reach runs from 0 to delta: half of delta at phase 0, delta at 0.25, and 0 at 0.75.
    // PointArrow put m_base one delta behind the target along m_direction, so full reach puts the
    // tip on the target. Without a bob the arrow rests at m_base.
    const float reach = 0.5f * (std::sin(2.0f * std::numbers::pi_v<float> * m_phase) + 1.0f) * delta;
    const qelmath::Vec3 at = m_base + m_direction * reach;
    if (m_arrowStatic) m_arrowStatic->SetPosition3D(at);
    if (m_arrowAnim) m_arrowAnim->SetPosition3D(at);
}

// Needs a non-empty queue. The next request, if any, stays in HINT_NEW until the following Update
// places it.
void CHintMenu::DropFirst() {
    m_queue.erase(m_queue.begin());
    m_box->SetVisible(0);
    m_boxPlaced = false;
}

int CHintMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    // Only a non-null cursor replaces the stored one. A null cursor runs the frame without input
    // but keeps the last cursor for the box.
    if (cursor) m_cursor = cursor;
    return Update(dt, cursor ? 1 : 0);
}

// A click that ends over the box is the box's alone: the screen's controls,
// updated later in the frame, must not see its release, so that none under the
// box clicks. Only that release is spent: keys of the same frame still count.
void CHintMenu::TakeClickOverBox() {
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    const qelgame::CMouseCursor* cursor = m_cursor;
    // Only the release of mouse button 0 is checked. The cursor's position on the interface plane
    // is compared with the box rectangle, edges included.
    if (!input || !cursor || !input->IsButton(0, qelcore::INPUT_RELEASED)) return;
    float left = 0, bottom = 0, right = 0, top = 0;
    const qelmath::Vec3 at = cursor->GetPosition3D(1);
    if (m_box->GetRect(left, bottom, right, top) && at.x >= left && at.x <= right && at.z >= bottom && at.z <= top)
        input->ConsumeButtonRelease(0);
}

// Each call moves only the first request by one step; the others wait. A NaN, infinite or negative
// dt counts as 0, so a fade never runs backwards.
int CHintMenu::Update(float dt, int inputFlag) {
    if (!m_box) return 0;
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    int result = 0;
    if (!m_queue.empty()) {
        SHintRequest& request = m_queue.front();
        bool removed = false;
        switch (request.state) {
        case HINT_NEW:
            // Texts and placement happen in the same call. If they fail, the request is dropped
            // with result 0, and the next one is handled on the following call.
            if (!ApplySelectedTexts(request.name) || !Place(request)) {
                DropFirst();
                removed = true;
                break;
            }
            // Example: fadeSpeed 2 at 60 frames per second adds 1/30 per frame, reaching full
            // opacity after 30 frames (0.5 s). A fadeSpeed of 0 shows the hint fully at once.
            request.state = request.fadeSpeed > 0.0f ? HINT_FADING_IN : HINT_SHOWN;
            request.alpha = request.fadeSpeed > 0.0f ? 0.0f : 1.0f;
            break;
        case HINT_FADING_IN:
            request.alpha += request.fadeSpeed * dt;
            if (request.alpha >= 1.0f) {
                request.alpha = 1.0f;
                request.state = HINT_SHOWN;
            }
            break;
        case HINT_FADING_OUT:
            // The fade-out starts from the alpha the request had, so a hint closed halfway through
            // its fade-in takes less time. At zero, the opacity is forced to 0 and the request is
            // removed.
            request.alpha -= request.fadeSpeed * dt;
            if (request.alpha <= 0.0f) {
                SetOpacity(0.0f);
                DropFirst();
                removed = true;
            }
            break;
        default:
            break;
        }
        if (!removed) {
            SetOpacity(request.alpha);
            if (m_boxPlaced && m_arrowShown) MoveArrow(dt);
            // The box gets updates and input only while fully shown, so clicks during a fade never
            // reach it. The box's cursor is refreshed before each of its updates.
            if (request.state == HINT_SHOWN) {
                m_box->SetCursor(m_cursor);
                result = m_box->Update(dt, inputFlag);
                if (inputFlag) TakeClickOverBox();
                if (result < 0) {
                    // Closed: a fading hint fades out; one without fading waits for SetVisible.
                    m_boxPlaced = false;
                    if (request.fadeSpeed > 0.0f) request.state = HINT_FADING_OUT;
                }
            }
        }
    }
    // With the queue empty, IsBoxPlaced and IsArrowShown report false and Render draws nothing.
    if (m_queue.empty()) m_boxPlaced = m_arrowShown = false;
    return result;
}

// Where the hint box and its arrow go: beside the target on the side asked
// for, or on the side where the box fits the screen.
using namespace hintplace;
using qelmath::Vec3;

namespace {
Vec3 Normalised(const Vec3& v) {
    const float len = v.Length();
    // A zero vector comes back unchanged instead of being divided by zero. The arrow direction is
    // then zero, and the box is put on the target.
    return len > 0.0f ? v * (1.0f / len) : v;
}
} // namespace

// The arrow is hidden first, and each placer decides whether to show it. Aimed requests win over
// autoPlace. With a box the result is always true.
bool CHintMenu::Place(const SHintRequest& request) {
    if (!m_box) return false;
    m_arrowShown = false;
    if (request.aimed) PlaceAimed(request);
    else if (request.autoPlace) PlaceAuto(request);
    else PlaceExplicit(request);
    m_boxPlaced = true;
    return true;
}

// The sizes come from the box's rectangle on the interface plane; without a rectangle they are 0
// and the result is false.
bool CHintMenu::BoxSize(float& width, float& height) const {
    float left = 0, bottom = 0, right = 0, top = 0;
    width = height = 0.0f;
    if (!m_box->GetRect(left, bottom, right, top)) return false;
    width = right - left;
    height = top - bottom;
    return true;
}

void CHintMenu::PutBox(const Vec3& place, int horizontal, int vertical) {
    float left = 0, bottom = 0, right = 0, top = 0;
    const Vec3 at = m_box->GetPosition3D();
    if (!m_box->GetRect(left, bottom, right, top)) {
        m_box->SetPosition3D(place);
        return;
    }
    const Vec3 anchor = AnchorOf(left, bottom, right, top, horizontal, vertical);
    // The box moves by place minus its anchor, added to its current position, so the anchor lands
    // on place while y comes from place. Example: if AnchorOf gives (100, 0) for a box at (0, 0)
    // and place is (300, 20), the box moves to (200, 20).
    m_box->SetPosition3D(at.x + place.x - anchor.x, place.y, at.z + place.z - anchor.z);
}

// Both arrows are reset, turned only for automatic and aimed placement, and put on the target. The
// direction is the reverse of the model's facing after the turn (the static arrow's first), and
// the base lies one move delta back from the target. A named animation loops on the animated
// arrow.
void CHintMenu::PointArrow(const Vec3& target, float angle, bool turned) {
    // The arrow points along the facing of its model; without one there is nothing to point.
    const qelgame::CBaseStaticObject* model = m_arrowStatic ? static_cast<qelgame::CBaseStaticObject*>(m_arrowStatic)
                                                            : m_arrowAnim;
    if (!model) return;
    qelgame::CBaseStaticObject* arrows[2] = {m_arrowStatic, m_arrowAnim};
    for (auto* arrow : arrows) {
        if (!arrow) continue;
        arrow->ResetRotation();
        if (turned) arrow->SetAngleAxisY(ModelTurnForArrow(angle));
        arrow->SetPosition3D(target);
    }
    m_direction = Normalised(model->GetFacing() * -1.0f);
    m_base = target - m_direction * m_moveDelta;
    if (m_arrowAnim && !m_arrowAnimName.empty()) m_arrowAnim->PlayBlendLoop(m_arrowAnimName);
}

// With an arrow and a side other than centre/middle, the arrow goes unturned on the target and the
// box is anchored one arrow width back along the arrow. Centre/middle anchors the box on the
// target with no arrow. Without an arrow, the box is pulled back from the target by distance along
// the side's AlignmentVector.
void CHintMenu::PlaceExplicit(const SHintRequest& request) {
    const int h = static_cast<int>(request.horizontal), v = static_cast<int>(request.vertical);
    if (request.useArrow && HasArrow()) {
        m_arrowShown = !(h == kCentre && v == kMiddle);
        if (!m_arrowShown) {
            PutBox(request.target, h, v);
            return;
        }
        PointArrow(request.target, 0.0f, false);
        PutBox(request.target - m_direction * m_arrowWidth, h, v);
        return;
    }
    if (request.distance == 0.0f) PutBox(request.target, h, v);
    else PutBox(request.target - AlignmentVector(h, v) * request.distance, h, v);
}

hintplace::SAim CHintMenu::AimAt(const SRect& target, std::span<const SRect> keepFree) const {
    float bw = 0, bh = 0;
    // Without a box the box size counts as 0 x 0.
    if (m_box) BoxSize(bw, bh);
    const float w = m_core ? m_core->GetInterfaceW() : 1024.0f;
    const float h = m_core ? m_core->GetInterfaceH() : 768.0f;
    // The bob brings the tip back by the move delta: a margin past it keeps the tip inside.
    return AimAtRect(target, m_moveDelta + 8.0f, m_arrowWidth, bw, bh, SScreen{w / 2.0f, h / 2.0f}, keepFree,
                     GetArrowShape());
}

hintplace::SArrowShape CHintMenu::GetArrowShape() const {
    // Without a model the arrow is as long as its width says, a line.
    SArrowShape shape = m_arrowModel.length > 0.0f ? m_arrowModel : SArrowShape{m_arrowWidth, 0.0f};
    // The bob carries the tip back by up to the move delta. Example: a model of {40, 6} with delta
    // 6 gives {46, 6}; with no model, width 32 and delta 6 give {38, 0}.
    shape.length += m_moveDelta;
    return shape;
}

void CHintMenu::PlaceAimed(const SHintRequest& request) {
    const int h = static_cast<int>(request.horizontal), v = static_cast<int>(request.vertical);
    if (!HasArrow()) {
        PutBox(request.target - AlignmentVector(h, v) * request.distance, h, v);
        return;
    }
    m_arrowShown = true;
    PointArrow(request.target, ArrowAngle(h, v), true);
    // The box is at least an arrow width back. Example: width 48 and distance 30 give 48, and
    // distance 60 gives 60.
    PutBox(request.target - m_direction * std::max(m_arrowWidth, request.distance), h, v);
}

void CHintMenu::PlaceAuto(const SHintRequest& request) {
    float bw = 0, bh = 0;
    BoxSize(bw, bh);
    const float w = m_core ? m_core->GetInterfaceW() : 1024.0f;
    const float h = m_core ? m_core->GetInterfaceH() : 768.0f;
    const SScreen screen{w / 2.0f, h / 2.0f};
    Vec3 target = request.target;
    target.x = std::clamp(target.x, -screen.halfW, screen.halfW);
    // The target is clamped to the screen's half extents. Example: x 600 on a 1024-wide interface
    // becomes 512.
    target.z = std::clamp(target.z, -screen.halfH, screen.halfH);
    const bool arrow = request.useArrow && HasArrow();
    if (!arrow && request.distance == 0.0f) {
        PutBox(KeepCentredBoxOnScreen(target, bw, bh, screen), kCentre, kMiddle);
        return;
    }
    int horizontal = kCentre, vertical = kMiddle;
    // The gap ChooseSide fits is the arrow width when an arrow is used, else the distance. The
    // side it returns then both turns the arrow and anchors the box.
    ChooseSide(target.x, target.z, arrow ? m_arrowWidth : request.distance, bw, bh, screen, horizontal, vertical);
    if (!arrow) {
        PutBox(target - AlignmentVector(horizontal, vertical) * request.distance, horizontal, vertical);
        return;
    }
    m_arrowShown = true;
    PointArrow(target, ArrowAngle(horizontal, vertical), true);
    PutBox(target - m_direction * m_arrowWidth, horizontal, vertical);
}
