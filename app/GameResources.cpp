#include "app/GameResources.h"

#include "platform/media/SpriteFrameCache.h"
#include "platform/store/FileUtils.h"

void addGameSearchPaths() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    for (const char* folder : {"res", "UI", "fonts", "spine", "batchs", "sound", "animation"}) files.addSearchPath(folder);
}

void loadSharedSpriteFrameLists() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* list : {"rockBg.plist", "mainTree.plist", "star.plist", "tree.plist", "frontRock.plist",
                             "meerkat.plist", "monkey.plist", "bush.plist"}) {
        frames.addSpriteFramesWithFile(list);
    }
}
