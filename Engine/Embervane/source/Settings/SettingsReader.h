// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading settings from an effect file: each setting is a child element
// (name matched ignoring ASCII case) whose attributes hold the numbers. A
// missing element or attribute leaves the target as it was.
#include <string>
#include "qelmath/Vec.h"

class TiXmlElement;

namespace Embervane {

class CColorFloat3;
class CVariableFloat;
class CVariableInt;
class CVariableFloat3;
class CVariableColor;

namespace Settings {

TiXmlElement* Child(const TiXmlElement* parent, const wchar_t* name);

// <Key Value="..."/>; true when the value was there.
bool ReadFloat(const TiXmlElement* parent, const wchar_t* key, float& out);
bool ReadBool(const TiXmlElement* parent, const wchar_t* key, bool& out);
bool ReadText(const TiXmlElement* parent, const wchar_t* key, std::wstring& out);
// Float clamped to 0..1 after reading.
bool ReadFloat01(const TiXmlElement* parent, const wchar_t* key, float& out);

// <Key X= Y= Z=/> and <Key Red= Green= Blue=/>, each attribute optional.
void ReadVec3(const TiXmlElement* parent, const wchar_t* key, qelmath::Vec3& out);
void ReadVec3(const TiXmlElement* element, qelmath::Vec3& out);
void ReadColor(const TiXmlElement* parent, const wchar_t* key, CColorFloat3& out);
void ReadColor(const TiXmlElement* element, CColorFloat3& out);

// <Key Value= Variation=/>
void ReadVariableFloat(const TiXmlElement* parent, const wchar_t* key, CVariableFloat& out);
void ReadVariableInt(const TiXmlElement* parent, const wchar_t* key, CVariableInt& out);
// <Key><Value X Y Z/><Variation X Y Z/></Key>
void ReadVariableFloat3(const TiXmlElement* parent, const wchar_t* key, CVariableFloat3& out);
// <Key><Value Red Green Blue/><Variation Red Green Blue/></Key>
void ReadVariableColor(const TiXmlElement* parent, const wchar_t* key, CVariableColor& out);

float Clamp01(float v);

} // namespace Settings
} // namespace Embervane
