// SPDX-License-Identifier: GPL-3.0-or-later
// Reading offers from a goods catalogue: keys, letter case, classes, refusals.
#include <algorithm>

#include "Article.h"
#include "ColorObj.h"
#include "ItemCatalogue.h"
#include "ItemsFixture.h"
#include "Job.h"

namespace {

using items_test::ItemsTest;

// The fixture texts give names in k_testgoods and article forms in k_testgoods_with_article. The
// tests take descriptions from k_things, whatever the GroupName.
class CatalogueTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        const std::wstring texts = Write("texts.xml", R"(<Texts>
  <Section Name="k_testgoods"><Text Key="n_lamp">Lamp</Text><Text Key="n_rug">Rug</Text></Section>
  <Section Name="k_testgoods_with_article"><Text Key="n_lamp">a lamp</Text></Section>
  <Section Name="k_things"><Text Key="d_lamp">Lights a room.</Text></Section>
</Texts>)");
        // Load returns 1 when the texts file is read. The assert stops the test there, before any
        // case runs against missing texts.
        ASSERT_EQ(core->GetTextManager()->Load(texts), 1);
    }
    // Writes the XML to goods.xml and loads it with the prototype, which may be null. The count
    // returned is ignored.
    std::vector<std::unique_ptr<CItem>> Read(const std::string& xml, std::unique_ptr<CItem> prototype) {
        std::vector<std::unique_ptr<CItem>> items;
        LoadGoods(items, Write("goods.xml", xml), std::move(prototype), core.get());
        return items;
    }
};

// Every key here is spelled in a different letter case (NAME, itemid, ICONAME, satisfiedreq), yet
// all of them are read.
TEST_F(CatalogueTest, ArticleKeysAreReadInAnyLetterCase) {
    auto items = Read(R"(<Goods groupname="k_testgoods">
  <Lamp NAME="n_lamp" itemid="7" GroupId="3" stufftype="Appartment" ICONAME="ico_lamp" IcoFile="Vm_ico_02.QELM"
        satisfiedreq="Charm50" soundonclick="click_lamp" DESCRIPTION="d_lamp" NeedChooseColor="1"
        COST="1250" happiness="12.5" RelaxationBonus="3.25">
    <Charm100/><SubTaskGetJob/>
  </Lamp>
</Goods>)", std::make_unique<CArticle>());
    ASSERT_EQ(items.size(), 1u);
    auto* a = dynamic_cast<CArticle*>(items[0].get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_textSection, L"k_testgoods");
    EXPECT_EQ(a->m_name, L"Lamp");
    EXPECT_EQ(a->m_nameWithArticle, L"a lamp");
    EXPECT_EQ(a->m_itemId, 7);
    EXPECT_EQ(a->m_groupId, 3);
    EXPECT_EQ(a->m_stuffType, kStuffAppartment);
    EXPECT_EQ(a->m_icoName, L"ico_lamp");
    EXPECT_EQ(a->m_icoFile, L"Vm_ico_02.QELM");
    EXPECT_EQ(a->m_satisfiedReq, L"Charm50");
    EXPECT_EQ(a->m_clickSound, L"click_lamp");
    EXPECT_EQ(a->m_description, L"Lights a room.");
    EXPECT_EQ(a->m_needChooseColor, 1);
    EXPECT_EQ(a->m_cost, 1250);
    // The cost text is a dollar sign followed by the cost, so 1250 gives "$1250".
    EXPECT_EQ(a->m_costText, L"$1250");
    EXPECT_FLOAT_EQ(a->m_happiness, 12.5f);
    EXPECT_FLOAT_EQ(a->m_relaxationBonus, 3.25f);
    // Child elements become requirement keys by tag name, in file order.
    EXPECT_EQ(a->m_requirements, (std::vector<std::wstring>{L"Charm100", L"SubTaskGetJob"}));
    EXPECT_EQ(a->m_core, core.get());
    EXPECT_EQ(a->Kind(), kItemPlainArticle);
}

// Key names ignore case, but values do not: "kitchen" is no stuff type while "Kitchen" is.
TEST_F(CatalogueTest, MissingKeysKeepDefaultsAndStuffTypeValuesAreExact) {
    auto items = Read(R"(<Goods GroupName="k_testgoods">
  <A Name="n_rug" StuffType="kitchen" Description="no_such_key"/>
  <B StuffType="Kitchen"/>
  <C Name="not_in_section"/>
</Goods>)", std::make_unique<CArticle>());
    ASSERT_EQ(items.size(), 3u);
    const auto& a = static_cast<const CArticle&>(*items[0]);
    EXPECT_EQ(a.m_stuffType, kStuffNone) << "\"kitchen\" in another letter case is not a stuff type";
    EXPECT_EQ(a.m_name, L"Rug");
    // The name resolves, but n_rug is absent from the article section, so the article form stays
    // empty. An unknown description key also gives an empty string.
    EXPECT_EQ(a.m_nameWithArticle, L"") << "the article section lacks the key";
    EXPECT_EQ(a.m_description, L"");
    // Defaults are -1 for both ids and 0 for cost. With no cost the cost text stays empty rather
    // than "$0".
    EXPECT_EQ(a.m_itemId, -1);
    EXPECT_EQ(a.m_groupId, -1);
    EXPECT_EQ(a.m_cost, 0);
    EXPECT_EQ(a.m_costText, L"");
    EXPECT_EQ(a.m_needChooseColor, 0);
    EXPECT_TRUE(a.m_requirements.empty());
    EXPECT_EQ(items[1]->m_stuffType, kStuffKitchen);
    // C's name key is not in k_testgoods, so its name stays empty.
    EXPECT_EQ(items[2]->m_name, L"");
}

// Jobs read the wage into "$46", map the place name to a place type, and set their marks from the
// mere presence of a key.
TEST_F(CatalogueTest, JobKeysAndPlaceTypes) {
    auto items = Read(R"(<Jobs GroupName="k_testgoods">
  <Job Name="n_lamp" ItemID="3" Wage="46" placename="ofis" LossOfTime="2.5" TimeConsumingJob="" gold="0"/>
  <Job ItemID="4" Wage="12" PlaceName="nowhere" DepressiveJob="1"/>
  <Job ItemID="5"/>
</Jobs>)", std::make_unique<CJob>());
    ASSERT_EQ(items.size(), 3u);
    auto* j = dynamic_cast<CJob*>(items[0].get());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->Kind(), kItemJob);
    EXPECT_EQ(j->m_wage, 46);
    EXPECT_EQ(j->m_wageText, L"$46");
    EXPECT_EQ(j->m_placeName, L"ofis");
    // "ofis" maps to place type 20. "nowhere" and a missing PlaceName both give -1.
    EXPECT_EQ(j->m_placeType, 20);
    EXPECT_FLOAT_EQ(j->m_lossOfTime, 2.5f);
    EXPECT_EQ(j->m_timeConsuming, 1);
    EXPECT_EQ(j->m_depressive, 0);
    EXPECT_EQ(j->m_gold, 1) << "the marks count by presence, whatever the value";
    const auto& k = static_cast<const CJob&>(*items[1]);
    EXPECT_EQ(k.m_placeType, -1);
    EXPECT_EQ(k.m_depressive, 1);
    EXPECT_EQ(k.m_timeConsuming, 0);
    const auto& none = static_cast<const CJob&>(*items[2]);
    EXPECT_EQ(none.m_placeType, -1);
    EXPECT_EQ(none.m_wage, 0);
}

// Tag names do not matter and the XML comment is skipped. An element with only an unknown
// attribute still yields an item with the default id -1.
TEST_F(CatalogueTest, EveryOfferBecomesAnItemInFileOrder) {
    auto items = Read(R"(<Goods GroupName="k_testgoods"><X ItemID="2"/><!-- c --><Y ItemID="1"/><Z bogus="1"/></Goods>)",
                      std::make_unique<CArticle>());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->m_itemId, 2);
    EXPECT_EQ(items[1]->m_itemId, 1);
    EXPECT_EQ(items[2]->m_itemId, -1) << "an offer with nothing useful still yields an item";
}

// Each case yields no items: an empty root, a root without GroupName, a null prototype, malformed
// XML, and a missing file, for which LoadGoods returns 0.
TEST_F(CatalogueTest, RefusedInputYieldsNoItems) {
    EXPECT_TRUE(Read(R"(<Goods GroupName="k_testgoods"></Goods>)", std::make_unique<CArticle>()).empty());
    EXPECT_TRUE(Read(R"(<Goods><A ItemID="1"/></Goods>)", std::make_unique<CArticle>()).empty())
        << "a root without GroupName is refused";
    EXPECT_TRUE(Read(R"(<Goods GroupName="k_testgoods"><A/></Goods>)", nullptr).empty());
    EXPECT_TRUE(Read("<Goods GroupName=", std::make_unique<CArticle>()).empty());
    std::vector<std::unique_ptr<CItem>> items;
    EXPECT_EQ(LoadGoods(items, L"Data\\Velmo\\XMLs\\Stuff\\NoSuchPlace.xml", std::make_unique<CJob>(), core.get()), 0);
    EXPECT_TRUE(items.empty());
}

// COther derives from CArticle, yet CreateItemLike gives null for it. A derived type is not
// accepted in place of the class it derives from, and the load yields nothing.
TEST_F(CatalogueTest, UnknownPrototypeClassIsRefused) {
    struct COther : CArticle {};
    EXPECT_EQ(CreateItemLike(COther()), nullptr);
    EXPECT_TRUE(Read(R"(<Goods GroupName="k_testgoods"><A/></Goods>)", std::make_unique<COther>()).empty());
}

// A 300-character group name and icon name are both cut to 199 characters. A 600-character sound
// name is cut to 511.
TEST_F(CatalogueTest, LongTextsAreCutToTheirFields) {
    const std::string longName(300, 'x');
    auto items = Read("<Goods GroupName=\"" + longName + "\"><A IcoName=\"" + longName + "\" SoundOnClick=\"" +
                          std::string(600, 's') + "\"/></Goods>",
                      std::make_unique<CArticle>());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->m_textSection.size(), 199u);
    EXPECT_EQ(items[0]->m_icoName.size(), 199u);
    EXPECT_EQ(items[0]->m_clickSound.size(), 511u);
}

// Loads a jobs file and the circus file with a plain CArticle prototype. Every item needs texts, a
// unique id and known requirements. Jobs also need a known place and a wage, and articles a cost.
TEST_F(CatalogueTest, AuthoredCataloguesLoadWithTextsAndKnownRequirements) {
    struct SCatalogue { const wchar_t* path; bool jobs; };
    for (auto [path, jobs] : {SCatalogue{L"Data\\Velmo\\XMLs\\Stuff\\EmploymentCenter.xml", true},
                              SCatalogue{L"Data\\Velmo\\XMLs\\Stuff\\Circus.xml", false}}) {
        SCOPED_TRACE(qelcore::WideToUtf8(path));
        std::vector<std::unique_ptr<CItem>> items;
        // The first branch is spelled as unique_ptr<CItem> so that the CArticle branch converts to
        // that common type.
        std::unique_ptr<CItem> prototype = jobs ? std::unique_ptr<CItem>(new CJob) : std::make_unique<CArticle>();
        const size_t errors = LogCount(qelcore::LogLevel::Error, L"");
        const size_t warnings = LogCount(qelcore::LogLevel::Warning, L"");
        ASSERT_GE(LoadGoods(items, path, std::move(prototype), core.get()), 3);
        EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L""), errors);
        EXPECT_EQ(LogCount(qelcore::LogLevel::Warning, L""), warnings);
        std::vector<int> ids;
        for (const auto& item : items) {
            EXPECT_EQ(std::count(ids.begin(), ids.end(), item->m_itemId), 0) << "duplicate id " << item->m_itemId;
            ids.push_back(item->m_itemId);
            EXPECT_FALSE(item->m_name.empty()) << item->m_itemId;
            EXPECT_FALSE(item->m_nameWithArticle.empty()) << item->m_itemId;
            EXPECT_FALSE(item->m_description.empty()) << item->m_itemId;
            EXPECT_LE(item->m_requirements.size(), 4u);
            for (const std::wstring& req : item->m_requirements) {
                EXPECT_NE(CVelmo::GetRequirementId(req), 0) << qelcore::WideToUtf8(req);
                EXPECT_FALSE(CVelmo::GetText(req).empty()) << qelcore::WideToUtf8(req);
            }
            if (auto* job = dynamic_cast<CJob*>(item.get())) {
                // A place type of 1 or more means the place name matched. That name must also have
                // a text in k_places.
                EXPECT_GE(job->m_placeType, 1) << qelcore::WideToUtf8(job->m_placeName);
                EXPECT_GT(job->m_wage, 0);
                EXPECT_FALSE(core->GetTextManager()->GetText(L"k_places", job->m_placeName).empty());
            } else {
                EXPECT_GT(static_cast<CArticle&>(*item).m_cost, 0);
            }
        }
    }
}

} // namespace

namespace {

// The preview file holds chair, c_chair and c3_chair, but no c2_chair, so lookups can be checked
// for both parts found and parts left out.
class PreviewTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Write("preview_test.QELM", R"(<?xml version="1.0" encoding="UTF-8"?>
<QELM>
  <Object Name="chair" Position="0 200 0"><Quad Width="10" Height="10" UV="0 0 1 1"/></Object>
  <Object Name="c_chair" Position="0 200 0"><Quad Width="10" Height="10" UV="0 0 1 1"/></Object>
  <Object Name="c3_chair" Position="0 200 0"><Quad Width="10" Height="10" UV="0 0 1 1"/></Object>
</QELM>)");
    }
    // Loads one article with the given attributes and moves it out of the vector. The cast holds
    // because the prototype is a CArticle.
    std::unique_ptr<CArticle> One(const std::string& attributes) {
        auto items = Read("<Goods GroupName=\"k_testgoods\"><A " + attributes + "/></Goods>",
                          std::make_unique<CArticle>());
        EXPECT_EQ(items.size(), 1u);
        return std::unique_ptr<CArticle>(static_cast<CArticle*>(items.at(0).release()));
    }
};

// Parts are found by name: the model is "chair", colour 1 is "c_chair", colour 3 is "c3_chair".
// The colour count comes from the keys, not from the parts found: 2 by default, 1 with OneColor, 3
// with TreeColors.
TEST_F(PreviewTest, PartsByNameAndColourCount) {
    auto plain = One(R"(PreviewFile="preview_test.QELM" PreviewModel="chair")");
    ASSERT_TRUE(plain->m_preview);
    EXPECT_NE(plain->m_preview->GetPart(CColorObj::kModel), nullptr);
    EXPECT_NE(plain->m_preview->GetPart(CColorObj::kColor1), nullptr);
    EXPECT_EQ(plain->m_preview->GetPart(CColorObj::kColor2), nullptr) << "c2_chair is missing: left out";
    EXPECT_EQ(plain->m_preview->GetPart(CColorObj::kColor3), nullptr);
    EXPECT_EQ(plain->m_preview->GetColorParts(), 2);

    auto one = One(R"(previewfile="preview_test.QELM" previewmodel="chair" OneColor="")");
    ASSERT_TRUE(one->m_preview);
    EXPECT_EQ(one->m_preview->GetColorParts(), 1);

    auto three = One(R"(PreviewFile="preview_test.QELM" PreviewModel="chair" TreeColors="1")");
    ASSERT_TRUE(three->m_preview);
    EXPECT_NE(three->m_preview->GetPart(CColorObj::kColor3), nullptr);
    EXPECT_EQ(three->m_preview->GetColorParts(), 3);
    // LoadPreview and UnLoadPreview with argument 3 both return 1 on an article that has a
    // preview.
    EXPECT_EQ(three->LoadPreview(3), 1);
    EXPECT_EQ(three->UnLoadPreview(3), 1);
}

// PreviewFile without PreviewModel makes no preview, though load and unload still return 1. A file
// that does not exist still makes a preview, whose model is null.
TEST_F(PreviewTest, BothKeysAreNeededAndAMissingModelStillMakesAPreview) {
    auto fileOnly = One(R"(PreviewFile="preview_test.QELM")");
    EXPECT_FALSE(fileOnly->m_preview);
    EXPECT_EQ(fileOnly->LoadPreview(3), 1);
    EXPECT_EQ(fileOnly->UnLoadPreview(3), 1);
    auto missing = One(R"(PreviewFile="no_such_file.QELM" PreviewModel="chair")");
    ASSERT_TRUE(missing->m_preview);
    EXPECT_EQ(missing->m_preview->GetModel(), nullptr);
}

} // namespace
