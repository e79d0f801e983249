// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings/SettingsReader.h"

#include "Values/VariableColor.h"
#include "Values/VariableFloat.h"
#include "Values/VariableFloat3.h"
#include "Values/VariableInt.h"
#include "qelcore/Xml.h"

namespace Embervane::Settings {

namespace {
// Writes out only when the element exists and has the attribute. The current value is passed to
// AttrFloat as its default.
void ReadAttr(const TiXmlElement* e, const wchar_t* name, float& out)
{
    if (e && qelxml::HasAttr(e, name)) out = qelxml::AttrFloat(e, name, out);
}
// The integer form of the float reader above, with the same rule: no element or no attribute
// leaves out as it was.
void ReadAttr(const TiXmlElement* e, const wchar_t* name, int& out)
{
    if (e && qelxml::HasAttr(e, name)) out = qelxml::AttrInt(e, name, out);
}
} // namespace

// A null parent gives null, so lookups chain through missing elements. Child(Child(root, A), B) is
// null when A is absent, and every reader here treats a null element as nothing to read.
TiXmlElement* Child(const TiXmlElement* parent, const wchar_t* name)
{
    return parent ? qelxml::FirstChildElementUpper(parent, name) : nullptr;
}

// Values already within 0..1 pass through unchanged. For example, 1.7 becomes 1 and -0.2 becomes
// 0.
float Clamp01(float v)
{
    if (v > 1.0f) return 1.0f;
    if (v < 0.0f) return 0.0f;
    return v;
}

// Returns false and leaves out untouched when the element or its Value attribute is missing.
bool ReadFloat(const TiXmlElement* parent, const wchar_t* key, float& out)
{
    const TiXmlElement* e = Child(parent, key);
    if (!e || !qelxml::HasAttr(e, L"Value")) return false;
    out = qelxml::AttrFloat(e, L"Value", out);
    return true;
}

// The clamp runs only after a successful read, so when the key is missing an out-of-range value
// already in out stays as it was.
bool ReadFloat01(const TiXmlElement* parent, const wchar_t* key, float& out)
{
    if (!ReadFloat(parent, key, out)) return false;
    out = Clamp01(out);
    return true;
}

bool ReadBool(const TiXmlElement* parent, const wchar_t* key, bool& out)
{
    const TiXmlElement* e = Child(parent, key);
    if (!e || !qelxml::HasAttr(e, L"Value")) return false;
    out = qelxml::AttrBool(e, L"Value", out);
    return true;
}

bool ReadText(const TiXmlElement* parent, const wchar_t* key, std::wstring& out)
{
    const TiXmlElement* e = Child(parent, key);
    if (!e || !qelxml::HasAttr(e, L"Value")) return false;
    out = qelxml::AttrText(e, L"Value");
    return true;
}

// Each axis is read on its own, so <Key X="2"/> sets only x and leaves y and z as they were.
void ReadVec3(const TiXmlElement* e, qelmath::Vec3& out)
{
    ReadAttr(e, L"X", out.x);
    ReadAttr(e, L"Y", out.y);
    ReadAttr(e, L"Z", out.z);
}

void ReadVec3(const TiXmlElement* parent, const wchar_t* key, qelmath::Vec3& out)
{
    ReadVec3(Child(parent, key), out);
}

void ReadColor(const TiXmlElement* e, CColorFloat3& out)
{
    ReadAttr(e, L"Red", out.Red);
    ReadAttr(e, L"Green", out.Green);
    ReadAttr(e, L"Blue", out.Blue);
}

void ReadColor(const TiXmlElement* parent, const wchar_t* key, CColorFloat3& out)
{
    ReadColor(Child(parent, key), out);
}

// There is no null check because ReadAttr ignores a null element; a missing key leaves both Value
// and Variation as they were.
void ReadVariableFloat(const TiXmlElement* parent, const wchar_t* key, CVariableFloat& out)
{
    const TiXmlElement* e = Child(parent, key);
    ReadAttr(e, L"Value", out.Value);
    ReadAttr(e, L"Variation", out.Variation);
}

void ReadVariableInt(const TiXmlElement* parent, const wchar_t* key, CVariableInt& out)
{
    const TiXmlElement* e = Child(parent, key);
    ReadAttr(e, L"Value", out.Value);
    ReadAttr(e, L"Variation", out.Variation);
}

// A missing key returns at once. Inside it, the Value and Variation children are each optional,
// and a missing one leaves its vector unchanged.
void ReadVariableFloat3(const TiXmlElement* parent, const wchar_t* key, CVariableFloat3& out)
{
    const TiXmlElement* e = Child(parent, key);
    if (!e) return;
    ReadVec3(Child(e, L"Value"), out.Value);
    ReadVec3(Child(e, L"Variation"), out.Variation);
}

void ReadVariableColor(const TiXmlElement* parent, const wchar_t* key, CVariableColor& out)
{
    const TiXmlElement* e = Child(parent, key);
    if (!e) return;
    ReadColor(Child(e, L"Value"), out.Value);
    ReadColor(Child(e, L"Variation"), out.Variation);
}

} // namespace Embervane::Settings
