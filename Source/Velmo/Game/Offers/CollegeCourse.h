// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A college course: enrolment pays the fee and gives the first class; each
// later class costs time and needs; the last class raises the skills.
#include "Course.h"

class CCollegeCourse : public CCourse {
public:
    CCollegeCourse() : CCourse(kItemCourse) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // Enrols (state 0) or attends a class (state 1).
    int Purchase(float hours, int showDigit) override;

    ECourseTable CourseTable() const override { return kCollegeCourses; }

    float m_addIntelligence = 0.0f;   // AddIntelligence
    float m_addPracticality = 0.0f;   // AddPracticality
    float m_addCharm = 0.0f;          // AddCharm

protected:
    // The instant-course switch finishes a college course at its next class.
    bool FinishesAtOnce() const override { return true; }
    // The last class: skills, flags, counters, trophies, feed.
    void Complete() override;
};
