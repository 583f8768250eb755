#pragma once

// The daily quests, by their stored number ("quest progress %d").
enum DailyQuestIndex {
    QUEST_WATCH_VIDEO = 0,
    QUEST_CREATE_ANIMAL = 1,
    QUEST_UPGRADE_PLANT = 2,
    QUEST_TAP = 3,
    QUEST_SHARE = 4,
    QUEST_USE_SKILL = 5,
    QUEST_ALL = 6,
};
