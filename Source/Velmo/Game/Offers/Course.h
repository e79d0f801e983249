// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the college, university and sport courses share: entered once for the
// fee (the first class), then attended class by class, free, until the last
// class completes the course.
#include <cstdint>

#include "Article.h"
#include "TicketCourse.h"

class CItemHints;

class CCourse : public CArticle, public ICourseCard {
public:
    int LessonCount() const override { return m_numOfClasses; }
    int Attendance() const override;

    int m_numOfClasses = 0;   // NumOfClasses

protected:
    explicit CCourse(int kind) : CArticle(kind) {}
    // Pays the fee and takes the first class (card available).
    int Enter();
    // Takes the next class; the last one completes the course (card owned).
    int Attend();
    // "t_tocomplete" and the classes left, while the course is under way.
    void AddClassesLeft(CItemHints& hints) const;
    // A course that the instant-course switch finishes at its next class.
    virtual bool FinishesAtOnce() const = 0;
    // The last class.
    virtual void Complete() = 0;

private:
    void ShowProgress(int classes) const;
    int32_t& Classes() const;
};

// The player's attendance count of course itemId in a table; 0 without a
// player character or for an id outside the table.
int CourseAttendance(ECourseTable table, int itemId);
