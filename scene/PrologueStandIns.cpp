#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

// The prologue's pages come with the application object. It counts as seen from the moment it is shown, so a
// game closed during it starts normally the next time.
void HelloWorldScene::showPrologue() {
    engine::KeyValueStore::getInstance().setBoolForKey("prologueDone", true);
    updateOrientation();
}
