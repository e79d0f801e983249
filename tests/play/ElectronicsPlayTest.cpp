// SPDX-License-Identifier: GPL-3.0-or-later
// A purchase with a colour step played on the real program: Ann buys the pair
// of loudspeakers in view of the electronics store in a preset colour; her save
// holds the pair in her home in that colour, and the price is paid.
#include <gtest/gtest.h>

#include <map>

#include "ElectronicsScript.h"
#include "KeptPlayer.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlayRun.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace {

// ItemID -> Cost of the loudspeakers the store sells.
std::map<int, int> Loudspeakers() {
    std::map<int, int> costs;
    qelxml::CXmlDocument doc;
    const auto path = std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/ElectronicsStoreStuff/Loudspeakers.xml";
    if (!doc.Load(qelcore::Utf8ToWide(path)) || !doc.Root()) return costs;
    for (const TiXmlElement* e = doc.Root()->FirstChildElement(); e; e = e->NextSiblingElement())
        costs[std::stoi(e->Attribute("ItemID"))] = std::stoi(e->Attribute("Cost"));
    return costs;
}

TEST(ElectronicsPlay, AnnBuysLoudspeakersInAColourOfHerChoice) {
    const std::map<int, int> costs = Loudspeakers();
    ASSERT_FALSE(costs.empty());
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kElectronicsSave));
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_TRUE(before);
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 3000;
    ASSERT_EQ(run.Run(rwtest::ElectronicsScript(false), options), 0) << run.Describe();
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_TRUE(ann) << run.Describe();
    const SFurnishing& bought = CPersonageFields(ann->Data()).HomeStuff(rwtest::kLoudspeakerGroup);
    ASSERT_EQ(costs.count(bought.itemId), 1u) << "the pair in view is bought: " << bought.itemId;
    EXPECT_EQ(ann->Data().money, before->Data().money - costs.at(bought.itemId));
    // The preset's colour, not the pair's own white.
    const SFurnishing& was = CPersonageFields(before->Data()).HomeStuff(rwtest::kLoudspeakerGroup);
    EXPECT_EQ(costs.count(was.itemId), 0u);
    const bool white = bought.colors[0] == 1.0f && bought.colors[1] == 1.0f && bought.colors[2] == 1.0f;
    EXPECT_FALSE(white) << bought.colors[0] << " " << bought.colors[1] << " " << bought.colors[2];
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
