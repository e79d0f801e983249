// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoaringDigits.h"

#include <algorithm>
#include <cmath>
#include <tinyxml.h>

#include "qelcore/Log.h"
#include "qelcore/Random.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

using qelmath::Vec3;

CSoaringDigits g_soaringDigits;

namespace {

qelgame::CStaticObject3D* g_icons[kSoaringIconCount] = {};
const wchar_t* const kIconNames[kSoaringIconCount] = {L"part_star1", L"part_charisma", L"part_golod",
                                                      L"part_itellekt", L"part_praktika", L"part_radost",
                                                      L"part_ustalost", L"part_vremya", L"part_coin_1"};

// The label of a number, described in memory: no file is written.
std::unique_ptr<TiXmlElement> LabelElement()
{
    auto label = std::make_unique<TiXmlElement>("Label");
    label->SetAttribute("Name", "LSoaringDigit");
    label->SetAttribute("LoadName", "num_fx");
    TiXmlElement base("BaseProperty");
    base.SetAttribute("Default_FileName_Model", "Vm_num_icons_01.QELM");
    base.SetAttribute("Default_FileName_Trigger", "Vm_num_icons_01.QELT");
    base.InsertEndChild(TiXmlElement("TriggerMouse3D"));
    base.InsertEndChild(TiXmlElement("Transform"));
    label->InsertEndChild(base);
    TiXmlElement font("Font");
    font.SetAttribute("Name", "Font_Interface3");
    font.SetAttribute("MaxChar", "40");
    font.SetAttribute("Dynamic", "0");
    label->InsertEndChild(font);
    TiXmlElement text("Text");
    text.SetAttribute("NameText", "");
    text.SetAttribute("fPerenos", "1");
    text.SetAttribute("HOrientation", "LEFT");
    text.SetAttribute("VOrientation", "CENTER");   // level with the icon
    label->InsertEndChild(text);
    return label;
}

} // namespace

SSoaringDigit::SSoaringDigit() = default;

SSoaringDigit::~SSoaringDigit()
{
    delete label;
}

void SSoaringDigit::Step()
{
    constexpr float kHalfStepSq = CSoaringDigits::kStep * CSoaringDigits::kStep * 0.5f;   // 0.0000125
    if (!hasTarget) {
        velocity.x += acceleration.x * kHalfStepSq;
        velocity.z += acceleration.z * kHalfStepSq;
    } else {
        direction = Vec3(target.x - position.x, 0.0f, target.z - position.z);
        const float len = direction.Length();
        if (len > 0.0f) direction *= 1.0f / len;
        velocity.x += acceleration.x * kHalfStepSq + direction.x * 150000.0f * kHalfStepSq;
        velocity.z += acceleration.z * kHalfStepSq + direction.z * 150000.0f * kHalfStepSq;
    }
    position.x += velocity.x * CSoaringDigits::kStep;
    position.z += velocity.z * CSoaringDigits::kStep;
    if (hasTarget) {
        acceleration.x *= 0.98f;
        acceleration.z *= 0.98f;
        velocity.x *= 0.93f;
        velocity.z *= 0.93f;
    }
    phase += clockRate * CSoaringDigits::kStep;
    age += clockRate * CSoaringDigits::kStep;
}

Vec3 SSoaringDigit::DrawPoint() const
{
    return Vec3(position.x + amplitude * std::sin(wobbleRateX * phase), 200.0f,
                position.z + amplitude * std::sin(wobbleRateZ * phase + wobbleOffsetZ));
}

CSoaringDigits::~CSoaringDigits() { Clear(); }

bool SSoaringDigit::Overlaps(const Vec3& point, float otherAmplitude) const
{
    const float reachX = CSoaringDigits::kBoxWidth + 2.0f * (amplitude + otherAmplitude);
    const float reachZ = CSoaringDigits::kBoxHeight + 2.0f * (amplitude + otherAmplitude);
    return std::fabs(position.x - point.x) < reachX && std::fabs(position.z - point.z) < reachZ;
}

// The column of a number asked to start at start: its batch's, when a number
// asked for the same column has only just started; else the first column, from
// start towards the middle of the screen, that no number still shown stands in
// (one flying to a target leaves its column). An earlier batch
// still fading keeps its column, so a new one never runs into it; once it is
// gone the column is free again. When every column is taken, the one whose
// newest number is oldest.
float CSoaringDigits::FreeColumn(const Vec3& start, float amplitude) const
{
    for (const auto& d : m_digits)
        if (d->age < kTogether && d->asked.x == start.x) return d->column;
    const float step = start.x <= 0.0f ? ColumnStep(amplitude) : -ColumnStep(amplitude);
    float best = start.x, bestAge = -1.0f;
    for (int k = 0; k < kMaxColumns; ++k) {
        const float x = start.x + step * static_cast<float>(k);
        // The youngest number standing in that column (none: free).
        float youngest = -1.0f;
        for (const auto& d : m_digits) {
            const bool inColumn =
                !d->hasTarget && std::fabs(d->column - x) < ColumnStep(std::max(amplitude, d->amplitude));
            if (inColumn && (youngest < 0.0f || d->age < youngest)) youngest = d->age;
        }
        if (youngest < 0.0f) return x;
        if (youngest > bestAge) {
            best = x;
            bestAge = youngest;
        }
    }
    return best;
}

// Numbers that start together (a shift's needs, coins on the money) would pile
// up: a new one starts below every number that has only just started, so they
// stand in a column, and as they move alike they stay apart. A column keeps
// them clear of what lies beside it (the status bars left of the needs' column).
Vec3 CSoaringDigits::FreeStart(const Vec3& start, float amplitude) const
{
    Vec3 at = start;
    at.x = FreeColumn(start, amplitude);
    for (size_t tries = 0; tries <= m_digits.size(); ++tries) {
        const auto blocking = std::find_if(m_digits.begin(), m_digits.end(), [&](const auto& d) {
            return d->age < kTogether && d->Overlaps(at, amplitude);
        });
        if (blocking == m_digits.end()) break;
        at.z = (*blocking)->position.z - (kBoxHeight + 2.0f * ((*blocking)->amplitude + amplitude));
    }
    return at;
}

void CSoaringDigits::Add(const Vec3& start, const Vec3& acceleration, int icon, int value, const Vec3& target,
                         float amplitude, float fade)
{
    auto d = std::make_unique<SSoaringDigit>();
    d->position = FreeStart(start, amplitude);
    d->asked = start;
    d->column = d->position.x;
    d->acceleration = acceleration;
    d->icon = icon;
    d->amplitude = amplitude;
    d->phase = 2.0f * 3.14159265f * static_cast<float>(qel::Rand()) / 32767.0f;
    d->fade = fade;
    if (target.y != -1.0f) {
        d->hasTarget = 1;
        d->target = target;
    }
    // Without a core (before the game's set-up, after its release) the number shows its icon only.
    if (value != 0 && m_core) {
        d->label = new qelgame::CGUILabel(m_core);
        d->element = LabelElement();
        if (d->label->Load(d->element.get(), 3) != 0) {
            delete d->label;   // the number shows its icon only
            d->label = nullptr;
        } else {
            d->label->SetText(qelcore::FormatWide(L"%s %i", value >= 0 ? L"+" : L"-", value >= 0 ? value : -value));
        }
    }
    m_digits.push_back(std::move(d));
}

void CSoaringDigits::AddStill(const Vec3& start, int icon, int value, float amplitude, float fade)
{
    const Vec3 still(0.0f, 0.0f, 0.0f);
    m_digits.erase(std::remove_if(m_digits.begin(), m_digits.end(),
                                  [&](const auto& d) {
                                      return !d->hasTarget && d->icon == icon && d->asked == start &&
                                             d->acceleration == still;
                                  }),
                   m_digits.end());
    Add(start, still, icon, value, Vec3(0.0f, -1.0f, 0.0f), amplitude, fade);
}

void CSoaringDigits::Update(float dt)
{
    // The frame's time once for all numbers: each makes the same steps, however many fly.
    m_accumulator += dt;
    int steps = 0;
    while (m_accumulator >= kStep) {
        m_accumulator -= kStep;
        ++steps;
    }
    for (auto& d : m_digits)
        for (int i = 0; i < steps; ++i) d->Step();
    m_digits.erase(std::remove_if(m_digits.begin(), m_digits.end(), [](const auto& d) { return !d->Alive(); }),
                   m_digits.end());
}

void CSoaringDigits::Render()
{
    for (auto& d : m_digits) RenderDigit(*d);
}

void CSoaringDigits::RenderDigit(SSoaringDigit& d)
{
    const float alpha = 1.0f - d.fade * d.age;
    const Vec3 p = d.DrawPoint();
    if (d.label) {
        d.label->SetAlpha(alpha);
        d.label->SetPosition3D(p);
        d.label->Render();
    }
    // Icons are shared: each is moved to the number just before it is drawn.
    if (qelgame::CStaticObject3D* icon = GetSoaringDigitIcon(d.icon)) {
        icon->SetAlpha(alpha);
        icon->SetPosition3D(p);
        icon->Render();
    }
}

void CSoaringDigits::Clear() { m_digits.clear(); }

void LoadSoaringDigitIcons(qelgame::CGameCore* core)
{
    for (int i = 0; i < kSoaringIconCount; ++i) {
        delete g_icons[i];
        g_icons[i] = new qelgame::CStaticObject3D(core);
        if (g_icons[i]->LoadModel(L"Vm_num_icons_01.QELM", kIconNames[i], 11, 0) <= 0) {
            delete g_icons[i];
            g_icons[i] = nullptr;
            continue;
        }
        g_icons[i]->SetRender2D(0);
    }
}

void ReleaseSoaringDigitIcons()
{
    for (auto*& icon : g_icons) {
        delete icon;
        icon = nullptr;
    }
}

qelgame::CStaticObject3D* GetSoaringDigitIcon(int index)
{
    return index >= 0 && index < kSoaringIconCount ? g_icons[index] : nullptr;
}
