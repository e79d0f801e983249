// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command ids of the console keywords (g_CheatCommands).
enum ECheatCommand {
    // Alias of kCheatMoney: the keyword ids start at 101, and the following names count up by one
    // from there.
    kCheatFirstId = 101,
    kCheatMoney = 101, kCheatTime, kCheatSatiety, kCheatFatigue, kCheatHappiness, kCheatInfinity, kCheatSpeed,
    kCheatProfy, kCheatMovie, kCheatBusiness, kCheatScience, kCheatFashion, kCheatSport, kCheatBuyAllThings,
    kCheatOpenAll, kCheatTotalSatisfaction,
    // Ids 117 through 137 are 21 level keywords; only level 0 and level 20 have names, so 118 to
    // 136 are reached by arithmetic from kCheatLevel0.
    kCheatLevel0 = 117, kCheatLevel20 = 137,
    kCheatStats = 138, kCheatExpert20, kCheatCompleteCollege, kCheatCompleteUniversity, kCheatCompleteStadium,
    kCheatProducer,
    // The unnamed expert ids run from 144 to 158, fifteen in all.
    kCheatFirstExpert = 144, kCheatLastId = 158,
};
