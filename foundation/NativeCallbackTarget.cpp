/*
 * Holds the one receiver of the native callbacks: current() gives the target last passed to set(),
 * or a built-in one that only logs.
 */
#include "foundation/NativeCallbackTarget.h"

#include "platform/base/Log.h"

namespace {

// The game's side of the callbacks.
class GameCallbackTarget : public NativeCallbackTarget {
public:
    void showVideoDone() override { engine::log("native: video done (no receiver yet)"); }
    void rewardTapjoy(std::int32_t /*amount*/) override { engine::log("native: offer-wall grant (no receiver yet)"); }
    void alertToUser(std::string /*message*/) override { engine::log("native: alert to user (no receiver yet)"); }
};

NativeCallbackTarget* chosen = nullptr;

}  // namespace

NativeCallbackTarget& NativeCallbackTarget::current() {
    static GameCallbackTarget game;
    return chosen ? *chosen : game;
}

// The pointer is not owned, so the target must outlive its use; null brings the built-in one back.
void NativeCallbackTarget::set(NativeCallbackTarget* target) { chosen = target; }
