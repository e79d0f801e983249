#pragma once
// A course at the university: entered once for its fee (the first class),
// then attended class by class, free, until the last class completes it. The
// stadium's sport classes follow the same steps (SportClass.h).
#include "Article.h"
#include "TicketCourse.h"

enum class ECourseKind;

class CUniversityCourse : public CArticle, public ICourseCard {
public:
    CUniversityCourse() : CUniversityCourse(kItemCourse) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // Enters (card available) or attends a class (card owned).
    int Purchase(float hours, int showDigit) override;

    ECourseTable CourseTable() const override { return kUniversityCourses; }
    int LessonCount() const override { return m_numOfClasses; }

    // The completion bonus; stored from the catalogue, not used here.
    float m_bonusIntelligence = 0.0f;
    float m_bonusPracticality = 0.0f;
    float m_bonusCharm = 0.0f;
    int m_numOfClasses = 0;   // NumOfClasses

protected:
    explicit CUniversityCourse(int kind) : CArticle(kind) {}
    virtual ECourseKind Table() const;
    // A course that the instant-course switch finishes at its next class.
    virtual bool FinishesAtOnce() const { return false; }
    // The last class (UniversityCourseComplete.cpp).
    virtual void Complete();
    // "t_tocomplete" and the classes left, while the course is under way.
    void AddClassesLeft(CItemHints& hints) const;

private:
    int Enter();
    int Attend();
    void ShowProgress(int classes) const;
    int32_t& Classes() const;
};
