// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/LayoutReader.h"
#include "qelcore/Xml.h"
#include "qelgame/ModelFile.h"

namespace qelgame {

// present reports whether the attribute exists; an absent one counts as success so the field keeps
// its default, while a present one must hold n finite numbers.
static bool ReadVec(const TiXmlElement* e, std::wstring_view attr, float* out, int n, bool& present) {
    present = qelxml::HasAttr(e, attr);
    return !present || ParseFloats(qelxml::AttrText(e, attr), out, n);
}

bool ReadLayoutCommon(const TiXmlElement* element, const SLayoutCommon& defaults, SLayoutCommon& out) {
    // Only the two file names carry over from the defaults; every other field restarts from its
    // initial value, and a null element returns false after this.
    out = SLayoutCommon{};
    out.modelFile = defaults.modelFile;
    out.triggerFile = defaults.triggerFile;
    if (!element) return false;
    out.kind = qelxml::ElementName(element);
    out.name = qelxml::AttrText(element, L"Name");
    out.loadName = qelxml::AttrText(element, L"LoadName");
    bool ok = true, present = false;
    if (const TiXmlElement* base = qelxml::FirstChildElementUpper(element, L"BaseProperty")) {
        // The given file names act as fallbacks, so a child without its own attribute inherits
        // them.
        out.modelFile = qelxml::AttrText(base, L"Default_FileName_Model", out.modelFile);
        out.triggerFile = qelxml::AttrText(base, L"Default_FileName_Trigger", out.triggerFile);
        if (const TiXmlElement* t = qelxml::FirstChildElementUpper(base, L"TriggerMouse3D"))
            out.triggerName = qelxml::AttrText(t, L"Name");
        if (const TiXmlElement* tr = qelxml::FirstChildElementUpper(base, L"Transform")) {
            float v[3];
            // ReadVec stands before && ok so every vector is still parsed after an earlier
            // failure; a value is stored only while ok holds, and out stays filled even when false
            // is returned.
            ok = ReadVec(tr, L"Position", v, 3, present) && ok;
            if (present && ok) { out.hasPosition = true; out.position = {v[0], v[1], v[2]}; }
            ok = ReadVec(tr, L"Position2D", v, 2, present) && ok;
            if (present && ok) { out.hasPosition2D = true; out.position2D = {v[0], v[1]}; }
            ok = ReadVec(tr, L"Scale", v, 3, present) && ok;
            if (present && ok) out.scale = {v[0], v[1], v[2]};
            ok = ReadVec(tr, L"Size", v, 2, present) && ok;
            if (present && ok) out.size = {v[0], v[1]};
        }
    }
    if (const TiXmlElement* st = qelxml::FirstChildElementUpper(element, L"State")) {
        // Any nonzero number becomes 1, and an absent attribute gives 1.
        out.visible = qelxml::AttrInt(st, L"Visible", 1) ? 1 : 0;
        out.enable = qelxml::AttrInt(st, L"Enable", 1) ? 1 : 0;
    }
    if (const TiXmlElement* sc = qelxml::FirstChildElementUpper(element, L"Script"))
        out.script = qelxml::AttrText(sc, L"Command");
    return ok;
}

} // namespace qelgame
