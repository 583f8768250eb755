#include <string>

#include "foundation/GameManager.h"
#include "scene/HelloWorldScene.h"

namespace {
constexpr float kMessageDelay = 0.1f;
}  // namespace

void HelloWorldScene::showMessage(const std::string& message) {
    // Scheduling the key again replaces a pending one: one toast, with the newest text.
    pendingMessage = message;
    scheduleOnce([this](float dt) { showMessageLater(dt); }, kMessageDelay, "showMessageLater");
}

void HelloWorldScene::showMessageLater(float /*dt*/) {
    // The text is a key of the language sheet; one the sheet lacks shows as itself.
    GameManager::showDisposableMessage(pendingMessage.c_str(), this);
}
