/*
 * Gets files, pictures, texts and the view ready before the first scene. prepareGameLaunch runs
 * the steps in a fixed order, with the search paths first because later steps name their files
 * without a folder. The two helpers for design and content scale are shared with GameApp, which
 * calls them again when the screen size changes.
 */
#include "app/GameResources.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "foundation/GameManager.h"
#include "platform/base/FileExtension.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/TextureCache.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/store/FileUtils.h"

namespace {
// The size classes of the content-scale rule; all of them are the design, so every branch gives 1.
const engine::Size kDesignSize(GameApp::kDesignWidth, GameApp::kDesignHeight);
const engine::Size kSmallSize = kDesignSize, kMediumSize = kDesignSize, kLargeSize = kDesignSize;
// The folders whose pictures the launch shows nearly all of (the intro, the main screen, its pages and icons).
constexpr const char* kPreloadedFolders[] = {"UI", "res", "batchs"};
}  // namespace

void prepareGameLaunch(engine::View* view) {
    addGameSearchPaths();
    preloadGamePictures();
    engine::Director* director = engine::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    GameManager::loadCSVFile();
    GameManager* manager = GameManager::getInstance();
    manager->layoutDirty = true;
    // Landscape first; the screen's own orientation follows with its size.
    setOrientationDesign(view, false);
    applyContentScale(view);
    manager->initGameManager();
    loadSharedSpriteFrameLists();
}

void addGameSearchPaths() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    for (const char* folder : {"res", "UI", "fonts", "spine", "batchs", "sound", "animation"}) files.addSearchPath(folder);
}

// Walks the folders under the resource root by their real paths, subfolders included, and hands
// the .png and .jpg files to the texture cache in one batch.
void preloadGamePictures() {
    const std::filesystem::path root = engine::FileUtils::getInstance().getResourceRoot();
    std::vector<std::string> files;
    for (const char* folder : kPreloadedFolders) {
        std::error_code error;
        // The error_code forms report a failure instead of throwing. A missing folder or a failed
        // step ends the walk of that folder, and the next folder starts with a fresh error, so the
        // launch goes on with whatever was found.
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const std::string path = it->path().string();
            if (it->is_regular_file(error) && (engine::hasFileExtension(path, ".png") || engine::hasFileExtension(path, ".jpg"))) {
                files.push_back(path);
            }
        }
    }
    engine::TextureCache::getInstance().preloadFiles(files);
}

void loadSharedSpriteFrameLists() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* list : {"rockBg.plist", "mainTree.plist", "star.plist", "tree.plist", "frontRock.plist",
                             "meerkat.plist", "monkey.plist", "bush.plist"}) {
        frames.addSpriteFramesWithFile(list);
    }
}

// The two design sides swap with the orientation. FIXED_HEIGHT keeps the design height and lets
// the visible width follow the frame: a landscape frame of 2400 x 1080 shows 750 units of height
// and about 1667 of width, so layouts must not count on exactly 1334.
void setOrientationDesign(engine::View* view, bool portrait) {
    const float width = portrait ? GameApp::kDesignWidth : GameApp::kDesignHeight;
    const float height = portrait ? GameApp::kDesignHeight : GameApp::kDesignWidth;
    view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::FIXED_HEIGHT);
}

void applyContentScale(const engine::View* view) {
    const float frameHeight = view->getFrameSize().height;
    // Tested from the largest class down. With all classes equal, a frame 1920 high takes
    // kLargeSize and one 1334 high takes kSmallSize, and both give a factor of 1. If the classes
    // are ever given different sizes, kSmallSize must stay lower than kMediumSize or the middle
    // class cannot be reached.
    const engine::Size& sizeClass = frameHeight > kMediumSize.height  ? kLargeSize
                                    : frameHeight > kSmallSize.height ? kMediumSize
                                                                      : kSmallSize;
    // The smaller of the two ratios is used, so a class whose shape differs from the design is
    // scaled by its tighter side.
    engine::Director::getInstance()->setContentScaleFactor(
        std::min(sizeClass.height / kDesignSize.height, sizeClass.width / kDesignSize.width));
}
