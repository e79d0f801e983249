// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The objects of a location scene file, one per element kind.
#include <string>

class TiXmlElement;
namespace qelgame { class CGameCore; class CBaseObject; }

// The object an element describes (StatObj, VertXAFAnimObj, JustVertObj,
// Cloud), loaded from the scene's model file; null when the element is of
// another kind, lacks an attribute or its model does not load.
qelgame::CBaseObject* LoadLocationObject(qelgame::CGameCore* core, TiXmlElement* element,
                                         const std::wstring& modelFile);
