// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character's day as a state machine over the record's day state: walking,
// falling asleep, the night, the morning, and the events at the start of each
// new day. It keeps nothing of its own: all of the day is in the record.
class CPersonage;

class CPersonageDayCycle {
public:
    explicit CPersonageDayCycle(CPersonage& personage) : m_p(personage) {}

    // One frame of the day; mapState is the city map screen as
    // IDayScreens::MapScreenState answers it (CPersonage::EMapScreen).
    void Step(float dt, int mapState);
    // The daily events, run when the night passes into the new day.
    void StartNewDay();
    // Counts the lived day against the level; how many times the news opens:
    // once for the level's last allowed day, once for every third lived day.
    int CountDayForLevel();
    void OpenNews(int times = 1);

private:
    void UpdateFallingAsleep(float dt);
    void UpdateNight(float dt);
    void UpdateMorning(float dt);

    CPersonage& m_p;
};
