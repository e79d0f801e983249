// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card subject made of plain fields, for card tests that need no game object:
// it names no requirement and answers for no player.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CardSubject.h"

namespace rwtest {

// An offer made of plain fields, counting what the cards ask of it.
class CFakeCardSubject : public ICardSubject {
public:
    int ItemID() const override { return id; }
    const std::wstring& CardName() const override { return name; }
    const std::wstring& CardDescription() const override { return description; }
    const std::wstring& CardIconFile() const override { return iconFile; }
    const std::wstring& CardIconName() const override { return iconName; }
    const std::wstring& CardPriceText() const override { return price; }
    const std::wstring& CardClickSound() const override { return clickSound; }
    const std::vector<std::wstring>& CardRequirements() const override { return m_requirements; }
    int RequirementId(const std::wstring&) const override { return 0; }
    std::optional<std::span<const int32_t>> PlayerFlags() const override { return std::nullopt; }
    SJobCardState JobCardState() const override { return job; }
    CTicket* CardTicket() const override { return ticket; }
    void SetCardTicket(CTicket* t) override { ticket = t; }
    void ShowHint(CUniHint* panel, qelgame::CGameCore*) override { hintPanels.push_back(panel); }
    int LoadPreview(int) override
    {
        ++previewLoads;
        return 1;
    }
    int UnLoadPreview(int) override
    {
        ++previewUnloads;
        return 1;
    }

    int id = 0;
    std::wstring name, description, iconFile, iconName, price, clickSound;
    SJobCardState job;
    CTicket* ticket = nullptr;
    std::vector<CUniHint*> hintPanels;
    int previewLoads = 0, previewUnloads = 0;

private:
    std::vector<std::wstring> m_requirements;
};

} // namespace rwtest
