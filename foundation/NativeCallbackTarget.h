#pragma once
#include <cstdint>
#include <string>

// What the Java side's callbacks reach, on the main thread. The game's own target hands them to the game
// manager; tests put a recording one in its place.
class NativeCallbackTarget {
public:
    virtual ~NativeCallbackTarget() = default;
    // A rewarded video has ended.
    virtual void showVideoDone() = 0;
    // The offer wall granted gems; only positive amounts get here.
    virtual void rewardTapjoy(std::int32_t amount) = 0;
    // A message for the player.
    virtual void alertToUser(std::string message) = 0;

    // The target in use: the game's unless one was set. Setting null goes back to the game's.
    static NativeCallbackTarget& current();
    static void set(NativeCallbackTarget* target);
};
