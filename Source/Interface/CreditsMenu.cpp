// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreditsMenu.h"

#include "CreditsFont.h"
#include "FrontMenuSlot.h"
#include "Game.h"
#include "GlobalCurves.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/ScriptFunctions.h"
#include "qelgame/TextLayout.h"
#include "qelgame/TextManager.h"

// Runs both as the script command registered in the constructor and when Escape is pressed.
void CreditsBCOk() {
    if (CCreditsMenu* menu = MenuIn<CCreditsMenu>(g_pCreditsMenu)) menu->Hide();
    g_NextState = GS_WORLD;
    // Back to the options menu when it opened the credits; the main menu's own
    // credits button returns to the main menu.
    g_OpenOptionsRequest = g_CreditsFromOptions;
    g_CreditsFromOptions = 0;
    g_ReturnState = GS_WORLD;
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
}

// The OK button reaches CreditsBCOk through this script command.
CCreditsMenu::CCreditsMenu(qelgame::CGameCore* core) : CGUIForm(core) {
    if (core && core->GetScript()) core->GetScript()->AddCommand(L"CreditsBCOk", CreditsBCOk);
}

CCreditsMenu::~CCreditsMenu() { CCreditsMenu::Release(0); }  // this class's own, as the object is going

// The logo objects are children of the form and are not freed here; only the pointers are dropped
// with the pages.
void CCreditsMenu::Release(int flags) {
    m_titleFont.Release(flags);
    m_textFont.Release(flags);
    m_pages.clear();
    m_plus = m_minus = nullptr;
    CGUIForm::Release(flags);
}

// Pages are laid out again after the base re-init so their rectangles follow the current text
// rectangle, font heights and interface scale.
void CCreditsMenu::ReInit() {
    CGUIForm::ReInit();
    LayoutPages();
}

void CCreditsMenu::ReadPages(TiXmlElement* pages) {
    auto* render = GetCore() ? GetCore()->GetRender() : nullptr;
    auto* texts = GetCore() ? GetCore()->GetTextManager() : nullptr;
    // Without a text manager a key is shown as its own text.
    auto text = [texts](const std::wstring& key) { return texts ? texts->GetText(key) : key; };
    // Both gaps are optional attributes; absent ones keep their current values.
    if (qelxml::HasAttr(pages, L"dy_text")) m_dyText = qelxml::AttrFloat(pages, L"dy_text");
    if (qelxml::HasAttr(pages, L"dy_empty_line")) m_dyEmptyLine = qelxml::AttrFloat(pages, L"dy_empty_line");
    // A font that fails to load stays uncreated, and Render then skips the lines that use it.
    LoadFontFromXml(m_titleFont, qelxml::FirstChildElementUpper(pages, L"FontTitle"), render);
    LoadFontFromXml(m_textFont, qelxml::FirstChildElementUpper(pages, L"FontText"), render);
    for (TiXmlElement* p = qelxml::FirstChildElementAny(pages); p; p = qelxml::NextSiblingElementAny(p)) {
        if (qelxml::ElementName(p) != L"Page") continue;
        CreditsPage page;
        for (TiXmlElement* e = qelxml::FirstChildElementAny(p); e; e = qelxml::NextSiblingElementAny(e)) {
            std::wstring name = qelxml::ElementName(e);
            // Line element names are matched without regard to case, while Page must match
            // exactly.
            for (auto& c : name) c = static_cast<wchar_t>(towlower(c));
            SCreditsLine line;
            if (name == L"logo") {
                if (!qelxml::HasAttr(e, L"Name")) continue;
                line.kind = SCreditsLine::Logo;
                line.object = GetChild(qelxml::AttrText(e, L"Name"));
                // Logos start hidden; SwitchPage shows those of the page being entered. A logo
                // whose child is not found is still kept as a line.
                if (line.object) line.object->SetVisible(0);
            } else if (name == L"textlogo") {
                if (!qelxml::HasAttr(e, L"NameText") || !qelxml::HasAttr(e, L"Name")) continue;
                line.kind = SCreditsLine::TextLogo;
                line.object = GetChild(qelxml::AttrText(e, L"Name"));
                if (line.object) {
                    line.object->SetVisible(0);
                    if (auto* label = dynamic_cast<qelgame::CGUILabel*>(line.object))
                        label->SetText(text(qelxml::AttrText(e, L"NameText")));
                }
            } else if (name == L"title" || name == L"text") {
                if (!qelxml::HasAttr(e, L"NameText")) continue;
                line.kind = name == L"title" ? SCreditsLine::Title : SCreditsLine::Text;
                line.text = text(qelxml::AttrText(e, L"NameText"));
            } else if (name == L"emptyline") {
                line.kind = SCreditsLine::EmptyLine;
            } else {
                continue;
            }
            page.push_back(line);
        }
        // Pages with no recognised line are dropped, so page indices count only the non-empty
        // ones.
        if (!page.empty()) m_pages.push_back(std::move(page));
    }
}

int CCreditsMenu::LoadProperty(TiXmlElement* element, int a, int b) {
    const int result = CGUIForm::LoadProperty(element, a, b);
    KorectOpornPoint2D(516.0f, 388.0f, 0.0f, 1, 1);
    if (TiXmlElement* pages = qelxml::FirstChildElementUpper(element, L"Pages")) ReadPages(pages);
    LayoutPages();
    m_currentPage = 0;
    m_transition.Stop();
    m_plus = GetChild(L"BPlus");
    m_minus = GetChild(L"BMinus");
    BindPageButtons();
    return result;
}

void CCreditsMenu::LayoutPages() {
    // Without a TextRect label the pages keep their previous rectangles.
    auto* rectLabel = GetChildAs<qelgame::CGUILabel>(L"TextRect");
    if (!rectLabel) return;
    float r[8];
    rectLabel->GetTextRect(r);
    SCreditsMetrics m;
    m.titleHeight = static_cast<float>(m_titleFont.GetMaxHChar());
    m.textHeight = static_cast<float>(m_textFont.GetMaxHChar());
    m.kh = qelgame::GetKH();
    m.dyText = m_dyText;
    m.dyEmptyLine = m_dyEmptyLine;
    // The lines are drawn through the form's own transform: their rects are kept relative to the form, or the
    // place the form stood in while loading would be added twice.
    const qelmath::Vec3 at = GetWorldPosition3D();
    // Horizontal edges subtract the form's x and vertical ones add its z, giving form-relative
    // rectangles; r[5] serves as the height, and pages holding logos are left as they are.
    for (auto& page : m_pages) LayoutCreditsPage(page, r[0] - at.x, r[1] + at.z, r[2] - at.x, r[5], m);
}

// Out-of-range indices are ignored, so with no pages both steps do nothing.
void CCreditsMenu::SwitchPage(int from, int to) {
    const int count = static_cast<int>(m_pages.size());
    auto setLogos = [this](int index, int visible) {
        for (auto& line : m_pages[static_cast<size_t>(index)])
            if ((line.kind == SCreditsLine::Logo || line.kind == SCreditsLine::TextLogo) && line.object)
                line.object->SetVisible(visible);
    };
    if (from >= 0 && from < count) setLogos(from, 0);
    if (to >= 0 && to < count) setLogos(to, 1);
}

void CCreditsMenu::NextPage() {
    const int old = m_currentPage;
    // Wraps around: with 3 pages, page 2 goes to 0. With no pages the index becomes 0, and
    // PrevPage's wrap gives -1; Render draws no lines for either.
    m_currentPage = old + 1 >= static_cast<int>(m_pages.size()) ? 0 : old + 1;
    SwitchPage(old, m_currentPage);
}

void CCreditsMenu::PrevPage() {
    const int old = m_currentPage;
    m_currentPage = old - 1 < 0 ? static_cast<int>(m_pages.size()) - 1 : old - 1;
    SwitchPage(old, m_currentPage);
}

int CCreditsMenu::Show(int) {
    ClearState();
    SetPosition2D(616.0f, 450.0f, 0.0f, 1);
    // Hides the logos of the page last shown and shows those of page 0 before the index is reset.
    SwitchPage(m_currentPage, 0);
    m_transition.Begin(1);
    m_currentPage = 0;
    g_curveCreditsMenu.Reset();
    g_curveCreditsMenu.Start();
    return 1;
}

int CCreditsMenu::Hide() {
    ClearState();
    m_transition.Begin(-1);
    g_curveCreditsMenu.StartBack();
    return 1;
}

// The credits menu's frame: its transition, the page buttons, Escape, and
// the page's lines drawn with the form's own 2D transform.
int CCreditsMenu::UpdateTransition(float dt) {
    // The state is read before Advance, which can end the transition. Both paths meet at (516,
    // 380) at full scale: opening at v 0.5 gives scale 0.6 at (576, 400), closing ends at scale
    // 0.2 at (150, 320) with alpha 0.
    const int state = m_transition.State();
    bool ended = false;
    const float v = m_transition.Advance(dt, ended);
    if (state > 0) {
        SetAlpha(v);
        SetScale(0.2f + 0.8f * v, 0.2f + 0.8f * v, 1.0f);
        SetPosition2D(636.0f - 120.0f * v, 420.0f - 40.0f * v, 0.0f, 1);
    } else if (state < 0) {
        SetScale(1.0f - 0.8f * v, 1.0f - 0.8f * v, 1.0f);
        SetPosition2D(516.0f - 366.0f * v, 380.0f - 60.0f * v, 0.0f, 1);
        SetAlpha(1.0f - v);
    }
    if (ended) FinishTransition(*this, state < 0);
    ApplyMenuCurve(*this, g_curveCreditsMenu, dt);
    SetPosition3D(0.0f, 0.0f, 0.0f);
    return 1;
}

void CCreditsMenu::BindPageButtons() {
    if (m_plus) BindClick(L"BPlus", [this] { NextPage(); });
    if (m_minus) BindClick(L"BMinus", [this] { PrevPage(); });
}

int CCreditsMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    // During a transition neither the buttons nor Escape are processed.
    if (m_transition.State() != 0) {
        UpdateTransition(dt);
        return 0;
    }
    const int result = CGUIForm::Update(dt, cursor);   // the page buttons turn the page
    // Checked again because a click in the base update can run CreditsBCOk, which starts the
    // closing transition; Escape must not run it a second time.
    if (m_transition.State() == 0 && EscapePressed(*this)) CreditsBCOk();
    return result;
}

int CCreditsMenu::Render() {
    DrawMenuCurtain(g_curveCreditsMenu);
    const int result = CGUIForm::Render();
    auto* render = GetCore() ? GetCore()->GetRender() : nullptr;
    if (!render || m_currentPage < 0 || m_currentPage >= static_cast<int>(m_pages.size())) return result;
    // The lines are kept relative to the form: placed and scaled with it, then, like every text, from interface
    // pixels to the viewport's (the form's 3D matrix alone left them unscaled in a window larger than 1024 x 768).
    const qelmath::Mat4 saved = render->GetTransform2DWorld2D();
    const qelmath::Vec3 at = GetWorldPosition3D();
    const float s = GetScaleX();
    // Shifts the centre (512, 384) to the origin, scales by the form's scale, moves back plus the
    // form's offset (z taken as upward), then maps to the viewport; e.g. at scale 0.6 with no
    // offset, point (0, 0) lands on (204.8, 153.6) before the viewport mapping.
    render->SetTransform2DWorld2D(qelmath::Mat4::Translation(-512.0f, -384.0f, 0.0f) * qelmath::Mat4::Scaling(s, s, 1.0f) *
                                      qelmath::Mat4::Translation(512.0f + at.x, 384.0f - at.z, 0.0f) *
                                      qelgame::InterfaceToViewport(render),
                                  0);
    for (auto& line : m_pages[static_cast<size_t>(m_currentPage)]) {
        if (line.kind != SCreditsLine::Title && line.kind != SCreditsLine::Text) continue;
        qelcore::CFont& font = line.kind == SCreditsLine::Title ? m_titleFont : m_textFont;
        if (!font.IsCreated()) continue;
        render->DrawTextW(font, line.rect, line.text, 0, 0xFFFFFFFFu, 2, 0xFFFFFFFFu, 5);
    }
    // The saved transform is restored so later 2D drawing is not shifted or scaled by the form's.
    render->SetTransform2DWorld2D(saved, 0);
    return result;
}
