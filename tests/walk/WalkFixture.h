// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player character at its new-game defaults with the requirement names
// loaded, and the log entries filed since the test began.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Personage.h"
#include "Velmo.h"
#include "qelcore/Log.h"

namespace walk_test {

class PersonageTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_RequirementIds.clear();
        CVelmo::InitRequirementNames();
        pers = std::make_unique<CPersonage>(nullptr, nullptr);
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        pers.reset();
        g_RequirementIds.clear();
    }
    SPersonageData& D() { return pers->Data(); }
    std::vector<std::wstring> NewEntries(qelcore::LogLevel level) const {
        std::vector<std::wstring> out;
        const auto& all = qelcore::GetLogEntries();
        for (size_t i = logStart; i < all.size(); ++i)
            if (all[i].level == level) out.push_back(all[i].text);
        return out;
    }

    std::unique_ptr<CPersonage> pers;
    size_t logStart = 0;
};

} // namespace walk_test
