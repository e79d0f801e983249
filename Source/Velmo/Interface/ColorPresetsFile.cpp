// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorPresetsFile.h"

#include "ColorPreset.h"
#include "ColorPresetEx.h"
#include "qelcore/Xml.h"

namespace {
// A channel an entry leaves out keeps the value of the entry before it; the
// first entry of the file starts from 0.
struct SCarry {
    float r = 0.0f, g = 0.0f, b = 0.0f;   // as written, 0..255
};

SColorRGBA ReadEntry(const TiXmlElement* entry, SCarry& carry)
{
    carry.r = qelxml::AttrFloatExact(entry, L"R", carry.r);
    carry.g = qelxml::AttrFloatExact(entry, L"G", carry.g);
    carry.b = qelxml::AttrFloatExact(entry, L"B", carry.b);
    return {carry.r / 255.0f, carry.g / 255.0f, carry.b / 255.0f, 1.0f};
}
} // namespace

ColorPresetList LoadColorPresets(const std::wstring& path, int fourSwatches, qelgame::CGameCore* core)
{
    ColorPresetList list;
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) return list;
    const TiXmlElement* presets = qelxml::FirstChildElementExact(doc.Root(), L"Presets");
    if (!presets) return list;
    SCarry carry;
    for (const TiXmlElement* p = qelxml::FirstChildElementAny(presets); p; p = qelxml::NextSiblingElementAny(p)) {
        std::unique_ptr<CColorPreset> card;
        if (fourSwatches) card = std::make_unique<CColorPresetEx>();
        else card = std::make_unique<CColorPreset>();
        card->Create(core);
        int slot = 0;
        for (const TiXmlElement* e = qelxml::FirstChildElementAny(p); e; e = qelxml::NextSiblingElementAny(e)) {
            const SColorRGBA c = ReadEntry(e, carry);
            // The card has five colour slots: further entries have nowhere to go.
            if (slot < CColorPreset::kSlots) card->SetColor(slot++, c);
        }
        card->SetColor(4, card->GetColor(3));
        list.push_back(std::move(card));
    }
    return list;
}
