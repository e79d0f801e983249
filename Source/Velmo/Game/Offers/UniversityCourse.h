// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A course at the university: entered once for its fee, then attended class by
// class (Course.h). The stadium's sport classes follow the same steps
// (SportClass.h).
#include "Course.h"

class CUniversityCourse : public CCourse {
public:
    CUniversityCourse() : CUniversityCourse(kItemCourse) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // Enters (card available) or attends a class (card owned).
    int Purchase(float hours, int showDigit) override;

    ECourseTable CourseTable() const override { return kUniversityCourses; }

    // The completion bonus; stored from the catalogue, not used here.
    float m_bonusIntelligence = 0.0f;
    float m_bonusPracticality = 0.0f;
    float m_bonusCharm = 0.0f;

protected:
    explicit CUniversityCourse(int kind) : CCourse(kind) {}
    bool FinishesAtOnce() const override { return false; }
    // The last class.
    void Complete() override;
};
