// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a card needs of a course offer (college, university and sport classes):
// which attendance table of the player counts it and how many lessons it has.
// The course kinds implement it beside their article base.
enum ECourseTable { kCollegeCourses, kUniversityCourses, kSportClasses };

class ICourseCard {
public:
    virtual ~ICourseCard() = default;
    virtual ECourseTable CourseTable() const = 0;
    virtual int LessonCount() const = 0;
};

// The player's attendance count of course itemId in a table; 0 without a
// player character or for an id outside the table.
int CourseAttendance(ECourseTable table, int itemId);
// The player's experience in job itemId; 0 without a player or outside the table.
float JobExperience(int itemId);
