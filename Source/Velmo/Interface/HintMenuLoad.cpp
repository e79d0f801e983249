// SPDX-License-Identifier: GPL-3.0-or-later
// Reading Data\Interface\HintMenu.xml: the message box, the default entry,
// the hints and the arrow.
#include "HintMenu.h"

#include <algorithm>
#include <cmath>

#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace {

// The model file the box's controls use: the arrow's model lives there too
// unless the arrow names its own file.
std::wstring BoxModelFile(const TiXmlElement* box) {
    // Empty when the box element has no BaseProperty child.
    const TiXmlElement* base = qelxml::FirstChildElementUpper(box, L"BaseProperty");
    return base ? qelxml::AttrText(base, L"Default_FileName_Model") : std::wstring();
}

} // namespace

// Release drops the objects and the table. This also returns the default entry, arrow size, model
// shape, bob and text section to their starting values, so a reload starts from nothing of the
// earlier file.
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

// An empty string without a core or text manager. Otherwise the lookup uses the box's Section when
// one was read, else the key alone.
std::wstring CHintMenu::Text(const std::wstring& key) const {
    const qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (!texts) return {};
    return m_textSection.empty() ? texts->GetText(key) : texts->GetText(m_textSection, key);
}

// The message box is read before the defaults and hints, because their text keys resolve through
// its section. Each hint is copied from the defaults. The arrow is loaded last, and its failures
// are logged without failing the load.
bool CHintMenu::Load(const std::wstring& path) {
    Reset();
    qelcore::LogInfo(qelcore::FormatWide(L"Load info hint menu for xml %s", path.c_str()));
    std::wstring resolved = path;
    if (m_core && m_core->GetFileSystem()) {
        auto found = m_core->GetFileSystem()->Resolve(path, qelfile::PATH_XML);
        if (!found.empty()) resolved = qelcore::ToWide(found);
    }
    qelxml::CXmlDocument doc;
    // An unreadable file returns false with the menu already emptied by Reset.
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
        if (!qelxml::HasAttr(e, L"Name")) continue;
        const std::wstring name = qelxml::AttrText(e, L"Name");
        // A repeated Name is ignored; the first definition stands.
        if (m_hints.count(name)) continue;   // the first definition stands
        SHintMenuEntry entry = m_default;
        // A hint without its own Value or NameText gets no text, even if the defaults have one.
        entry.text.clear();
        ReadEntry(e, entry);
        m_hints.emplace(name, std::move(entry));
    }
    if (const TiXmlElement* arrow = qelxml::FirstChildElementUpper(root, L"Arrow")) {
        const TiXmlElement* object = qelxml::FirstChildElementUpper(arrow, L"Object3D");
        std::wstring file = object ? qelxml::AttrText(object, L"FileModel") : std::wstring();
        if (file.empty()) file = BoxModelFile(box);
        LoadArrow(arrow, file);
    }
    return true;
}

bool CHintMenu::LoadMessageBox(TiXmlElement* element) {
    m_box = new qelgame::CGUIMessageBox(m_core);
    // The box is deleted again on a negative result, leaving the menu without a box and the load
    // failed.
    if (m_box->Load(element, 3) < 0) {
        delete m_box;
        m_box = nullptr;
        return false;
    }
    // The section is set here, before any ReadEntry call, because the *Name* attributes resolve
    // through Text.
    m_textSection = qelxml::AttrText(element, L"Section");
    m_box->SetVisible(0);   // nothing is shown until a hint is asked for
    return true;
}

// Attributes that are absent leave the entry as copied from the defaults. A literal value wins
// over a text key, and the numbers fall back to the entry's current values.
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

void CHintMenu::LoadArrow(const TiXmlElement* arrow, const std::wstring& modelFile) {
    using qelcore::LogError;
    using namespace qelxml;
    if (const TiXmlElement* object = FirstChildElementUpper(arrow, L"Object3D")) {
        const std::wstring name = AttrText(object, L"NameModel");
        m_arrowStatic = new qelgame::CStaticObject3D(m_core);
        // An empty model name counts as a failure. The object is deleted and left null, so
        // HasArrow relies on the other arrow.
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
        // The animation file goes into the library first, so the name looked up next can be found
        // there.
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
        // Example: an AABB from low z -6 to high x 40 and high z 5 gives length 40 and half-width
        // 6.
        m_arrowModel = {std::max(high.x, 0.0f), std::max(std::fabs(low.z), std::fabs(high.z))};
    }
    // The Width attribute wins over either model's bounding width; with neither model nor
    // attribute it stays 0.
    if (HasAttr(arrow, L"Width")) m_arrowWidth = AttrFloat(arrow, L"Width");
    else if (m_arrowStatic) m_arrowWidth = m_arrowStatic->GetBoundingWidth();
    else if (m_arrowAnim) m_arrowWidth = m_arrowAnim->GetBoundingWidth();
    if (const TiXmlElement* move = FirstChildElementUpper(arrow, L"Move")) {
        m_moveDelta = AttrFloat(move, L"Delta", 0.0f);
        m_moveSpeed = AttrFloat(move, L"Speed", 0.0f);
        // A zero Delta leaves the bob off whatever Speed says.
        m_moveOn = m_moveDelta != 0.0f;
    }
}
