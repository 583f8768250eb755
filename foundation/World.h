#pragma once
#include <string>

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"

// What the game manager needs of the main scene layer. The main scene derives from it and registers itself with
// GameManager::setWorld; the bodies here are the least ones, which the scene overrides with its own.
class World : public engine::Layer {
public:
    // A world that goes away takes its registration with it, so the manager never holds a dangling world.
    ~World() override;

    // The stored progress of a daily quest ("quest progress %d", 0 when unset).
    virtual int getQuestProgress(int quest);
    // Stores the progress as given: no bound and no flush.
    virtual void setQuestProgress(int quest, int value);
    // The goal of a daily quest: 5, 1, 10, 1000, 5, 5, 1 for quests 0 to 6; a higher quest number is its own goal.
    virtual int getQuestMaxCount(int quest);

    // A rewarded video ended: the reward of the manager's pending video kind is paid 0.05 s later, once.
    virtual void onVideoDone();
    // Pays the pending video's reward. The least body pays the gems of kind 1 and logs the other kinds.
    virtual void rewardVideoLater(float dt);

    // A message for the player (a toast in the scene). The least body only logs it.
    virtual void showMessage(const std::string& message);
    // The visible part of the design area, which the scene keeps; the least body asks the director.
    virtual engine::Size getVisibleSize() const;

    World() = default;
};
