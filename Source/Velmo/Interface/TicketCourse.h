// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a card needs of a course offer (college, university and sport classes):
// which attendance table of the player counts it, how many lessons it has and
// how many of them the player attended.
// The course kinds implement it beside their article base.
enum ECourseTable { kCollegeCourses, kUniversityCourses, kSportClasses };

class ICourseCard {
public:
    virtual ~ICourseCard() = default;
    virtual ECourseTable CourseTable() const = 0;
    virtual int LessonCount() const = 0;
    // The lessons the player has attended; 0 without a player character.
    virtual int Attendance() const = 0;
};
