// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core in the source tree (models and fonts found), a feed set up
// with it, and a player character with a name; icons can be told apart by
// whether they were deleted.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../toolkit/ToolkitFixture.h"
#include "MessList.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace feed_test {

// An icon that reports its deletion.
class CCountedIcon : public qelgame::CStaticObject3D {
public:
    CCountedIcon(qelgame::CGameCore* core, std::set<const void*>* deleted)
        : qelgame::CStaticObject3D(core), m_deleted(deleted) {}
    ~CCountedIcon() override { m_deleted->insert(this); }

private:
    std::set<const void*>* m_deleted;
};

class FeedTest : public tktest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        g_pGameCore = core.get();
        feed.Init(core.get());
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        SetName(L"Ann");
    }
    void TearDown() override {
        feed.Clear();
        g_pPersonage = nullptr;
        personage.reset();
        g_pMessListCore = nullptr;
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }
    void SetName(const std::wstring& name) {
        qelcore::WriteUtf16Field(name, personage->Data().name, std::size(personage->Data().name));
    }
    // Loads a texts file holding one section of templates.
    void LoadTemplates(const std::string& texts) {
        ASSERT_EQ(core->GetTextManager()->Load(Write("templates.xml", "<Texts><Section Name=\"k_messlist_templates\">" +
                                                                         texts + "</Section></Texts>")),
                  1);
    }
    CCountedIcon* NewIcon() { return new CCountedIcon(core.get(), &deletedIcons); }
    // Texts of the feed, newest first.
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> out;
        for (int i = 0; i < feed.Count(); ++i) out.push_back(feed.Record(i).Text());
        return out;
    }

    CMessList feed;
    std::unique_ptr<CPersonage> personage;
    std::set<const void*> deletedIcons;
};

} // namespace feed_test
