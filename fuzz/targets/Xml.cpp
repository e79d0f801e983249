// SPDX-License-Identifier: GPL-3.0-or-later
// The XML access layer: any document parsed and every element and attribute
// read through its readers; then the same text as config.xml and as a form
// layout through the game's own loaders.
#include "FuzzTargets.h"

#include "AppConfig.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIForm.h"

namespace rwfuzz {
namespace {

void Walk(const TiXmlElement* e, int depth) {
    for (; e && depth < 200; e = qelxml::NextSiblingElementAny(e)) {
        qelxml::ElementName(e);
        qelxml::ElementText(e);
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            const std::wstring name = qelxml::ValueUtf8(a);
            qelxml::AttrInt(e, name);
            qelxml::AttrFloat(e, name);
            qelxml::AttrDouble(e, name);
            qelxml::AttrDword(e, name);
            qelxml::AttrBool(e, name);
        }
        Walk(qelxml::FirstChildElementAny(e), depth + 1);
    }
}

} // namespace

int FuzzXml(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    qelxml::CXmlDocument doc;
    if (doc.Parse(text)) Walk(doc.Root(), 0);
    CAppConfig config;
    config.Load(WriteScratch("DataLoc/config.xml", text).c_str());
    qelgame::CGUIForm form(HeadlessCore());
    form.Load(WriteScratch("Form.xml", text), 3);
    return 0;
}

} // namespace rwfuzz
