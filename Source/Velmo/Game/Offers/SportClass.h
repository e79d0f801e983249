// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A course of classes at the stadium. It follows the university's steps; the
// instant-course switch finishes it at the next class, and its completion
// lengthens the day and opens the courses that need it.
#include "UniversityCourse.h"

class CSportClass : public CUniversityCourse {
public:
    CSportClass() : CUniversityCourse(kItemSportClass) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;

    ECourseTable CourseTable() const override { return kSportClasses; }

    float m_addToDayTime = 0.0f;   // AddToDayTime: hours added to the day length

protected:
    bool FinishesAtOnce() const override { return true; }
    void Complete() override;

private:
    void LengthenDay() const;
};
