// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorObj.h"

#include <cmath>
#include <sstream>

#include "qelcore/Random.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Draws a vivid random colour. The hue is anywhere in 0..360, saturation is 0.8..1.0 and light is
// 0.45..0.55, so a fresh object never starts grey, black or white.
SColorRGBA RandomColor()
{
    const float h = qel::Rand01();
    const float s = qel::Rand01();
    const float l = qel::Rand01();
    return HslToRgba(h * 360.0f, 0.8f + 0.2f * s, 0.45f + 0.1f * l);
}

std::wstring Exact(const TiXmlElement* e, const wchar_t* name)
{
    return qelxml::ValueUtf8(qelxml::FindExact(e, name));
}

uint32_t ToByte(float f)
{
    // Negative values and NaN both fail this test and give 0. Values at or above 1 clamp to 255,
    // and others round to the nearest step: 0.5 gives 0.5*255+0.5 = 128.
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 255;
    return static_cast<uint32_t>(f * 255.0f + 0.5f);
}
} // namespace

CColorObj::CColorObj(qelgame::CGameCore* core) : qelgame::CBaseGeometryObject(core)
{
    // Each of the three colour slots gets its own independent random colour.
    for (auto& c : m_colors) c = RandomColor();
}

// Delegates with a null core and stores the real core afterwards. The random colours from the
// default constructor stay in any slot the element does not set.
CColorObj::CColorObj(qelgame::CGameCore* core, const TiXmlElement* element) : CColorObj(static_cast<qelgame::CGameCore*>(nullptr))
{
    m_core = core;
    if (!element) return;
    m_name = Exact(element, L"Name");
    m_itemId = qelxml::AttrIntExact(element, L"ItemID", -1);
    m_groupId = qelxml::AttrIntExact(element, L"GroupID", -1);
    if (qelxml::HasAttrExact(element, L"Color")) {
        std::wistringstream in(Exact(element, L"Color"));
        SColorRGBA c{1.0f, 1.0f, 1.0f, 1.0f};
        // All four floats must parse. A string with a missing alpha, or any bad value, leaves the
        // colours random and the own colour white, so ResetColor then gives white.
        if (in >> c.r >> c.g >> c.b >> c.a) {
            m_ownColor = c;
            // Colour 3 keeps its random colour.
            m_colors[0] = m_colors[1] = c;
        }
    }
    // Without FileName no parts load and every part stays null, which every part loop skips.
    if (!qelxml::HasAttrExact(element, L"FileName")) return;
    const std::wstring file = Exact(element, L"FileName");
    // An absent attribute or a model that fails to load gives a null part, not an error.
    auto load = [&](const wchar_t* attr) {
        return qelxml::HasAttrExact(element, attr) ? LoadPart(file, Exact(element, attr)) : PartPtr();
    };
    m_parts[kModel] = load(L"ModelName");
    m_parts[kModel2] = load(L"ModelName2");
    m_parts[kColor1] = load(L"ColorModelName");
    m_parts[kColor2] = load(L"ColorModelName2");
    // The object counts two colours only when the second colour part actually loaded.
    if (m_parts[kColor2]) m_colorParts = 2;
    m_parts[kShadow] = load(L"ShadowModelName");
    m_parts[kShadow2] = load(L"ShadowModelName2");
}

CColorObj::~CColorObj() = default;

void CColorObj::ResetColor()
{
    m_colors[0] = m_colors[1] = m_ownColor;
}

CColorObj::PartPtr CColorObj::LoadPart(const std::wstring& file, const std::wstring& name)
{
    auto part = std::make_shared<qelgame::CStaticObject3D>(m_core);
    // A load result of 0 or below counts as failure, and the new object is freed with its shared
    // pointer.
    if (part->LoadModel(file, name, 9, 0) <= 0) return nullptr;
    return part;
}

void CColorObj::SetPartsPosition(const qelmath::Vec3& p)
{
    // Like the other setters here, this reaches every non-null part, shadows included.
    ForEachPart([&](qelgame::CStaticObject3D& o) { o.SetPosition3D(p); });
}

void CColorObj::SetPositionX3D(float x)
{
    ForEachPart([&](qelgame::CStaticObject3D& o) { o.SetPositionX3D(x); });
}

void CColorObj::SetPositionZ3D(float z)
{
    ForEachPart([&](qelgame::CStaticObject3D& o) { o.SetPositionZ3D(z); });
}

void CColorObj::SetScaleX(float s)
{
    ForEachPart([&](qelgame::CStaticObject3D& o) { o.SetScaleX(s); });
}

void CColorObj::SetAlpha(float alpha)
{
    ForEachPart([&](qelgame::CStaticObject3D& o) { o.SetAlpha(alpha); });
}

// The loop covers indices 0..4: the three colour parts and both models.
void CColorObj::RotateAxisY(float rad)
{
    // The shadows lie on the ground and keep their turn.
    for (int i = kColor1; i <= kModel2; ++i)
        if (m_parts[static_cast<size_t>(i)]) m_parts[static_cast<size_t>(i)]->RotateAxisY(rad);
}

float CColorObj::GetAlpha() const
{
    // Returns the alpha of the first part present among the main model, the second model and
    // colour part 1, and 1 when none is loaded.
    for (EPart p : {kModel, kModel2, kColor1})
        if (m_parts[p]) return m_parts[p]->GetAlpha();
    return 1.0f;
}

qelmath::Vec3 CColorObj::GetPosition3D() const
{
    // Returns the main model's position, else colour part 1's, else the origin.
    for (EPart p : {kModel, kColor1})
        if (m_parts[p]) return m_parts[p]->GetPosition3D();
    return {};
}

int CColorObj::LoadParts(int flags)
{
    ForEachPart([&](qelgame::CStaticObject3D& o) { o.Load(flags); });
    // Always returns 1, whatever each part's Load reports.
    return 1;
}

int CColorObj::UnLoadParts(int flags)
{
    ForEachPart([&](qelgame::CStaticObject3D& o) { o.UnLoad(flags); });
    return 1;
}

int CColorObj::Update(float dt, qelgame::CMouseCursor* cursor)
{
    (void)dt;
    (void)cursor;
    // Nothing animates on this object; the result is always 0.
    return 0;
}

qelcore::DWORD_COLOR CColorObj::ToArgb(const SColorRGBA& c)
{
    // Alpha goes to the top byte, then red, green and blue. For example, {r 1, g 0, b 0.5, a 1}
    // gives 0xFFFF0080, since 0.5 rounds to 0x80.
    return ToByte(c.a) << 24 | ToByte(c.r) << 16 | ToByte(c.g) << 8 | ToByte(c.b);
}

// Drawing a colourable object: colour parts flat in their colours, then the
// models, then the shadows.
float CColorObj::TintAlpha() const
{
    if (m_parts[kModel]) return m_parts[kModel]->GetAlpha();
    if (m_parts[kColor1]) return m_parts[kColor1]->GetAlpha();
    return 1.0f;
}

int CColorObj::Render()
{
    // Colour parts take the tint alpha, so they fade together with the model.
    const float alpha = TintAlpha();
    // Colour part kColor1+i is drawn flat in colour i; absent parts are skipped.
    for (int i = 0; i < 3; ++i)
        if (const PartPtr& p = m_parts[static_cast<size_t>(kColor1 + i)])
            p->RenderShadow(0, 0, alpha, ToArgb(m_colors[static_cast<size_t>(i)]));
    for (EPart part : {kModel, kModel2, kShadow, kShadow2})
        if (m_parts[part]) m_parts[part]->Render();
    return 0;
}

int CColorObj::RenderRaised(float h)
{
    const PartPtr& model = m_parts[kModel];
    // In drawing order; the tinted parts and the models only with a model, the
    // shadows always. Each part is drawn h higher and put back.
    for (int i = 0; i < kPartCount; ++i) {
        const PartPtr& part = m_parts[static_cast<size_t>(i)];
        // Without a main model only the two shadows pass; absent parts are always skipped.
        if (!part || (!model && i != kShadow && i != kShadow2)) continue;
        // The height is saved and restored after drawing, so the raise never sticks.
        const float y = part->GetPosition3D().y;
        part->SetPositionY3D(y + h);
        // Indices 0..2 are the colour parts, drawn flat in their colour with the main model's
        // alpha. The skip above guarantees a main model exists here.
        if (i <= kColor3)
            part->RenderShadow(0, 0, model->GetAlpha(), ToArgb(m_colors[static_cast<size_t>(i)]));
        else
            part->Render();
        part->SetPositionY3D(y);
    }
    return 0;
}

