#pragma once
// A college course: enrolment pays the fee and gives the first class; each
// later class costs time and needs; the last class raises the skills.
#include "Article.h"
#include "TicketCourse.h"

class CCollegeCourse : public CArticle, public ICourseCard {
public:
    CCollegeCourse() : CArticle(kItemCourse) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // Enrols (state 0) or attends a class (state 1).
    int Purchase(float hours, int showDigit) override;

    ECourseTable CourseTable() const override { return kCollegeCourses; }
    int LessonCount() const override { return m_numOfClasses; }

    float m_addIntelligence = 0.0f;   // AddIntelligence
    float m_addPracticality = 0.0f;   // AddPracticality
    float m_addCharm = 0.0f;          // AddCharm
    int m_numOfClasses = 0;           // NumOfClasses

private:
    int Enrol();
    int Attend();
    // The last class: skills, flags, counters, trophies, feed (CollegeCourseComplete.cpp).
    void Complete();
    // The card's bar moves to the share of classes attended.
    void ShowProgress(int classes) const;
    int32_t& Classes() const;
};
