/*
 * Takes a screenshot and offers to share it. One button switches capture mode, the other starts
 * captureLater, which hides both buttons, asks for the picture and sets a timer for askShare. The
 * picture arrives on its own through afterCaptured, which stores its path and sets captureDone.
 * askShare opens the popup only if that has happened by then, and doShare counts the share and
 * hands the file over.
 */
#include <string>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "goals/DailyQuestIndex.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Sprite.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr const char* kShareText = "Share your marrowquill!";
// The share achievements; each unlocks its play-service achievement from its first goal on (1, 10 and 30).
constexpr int kShareAchievements[] = {120, 121, 122};

}  // namespace

void HelloWorldScene::onScreenCaptureClick(engine::Ref*) {
    if (creatingAnimal) return;
    if (captureMode) {
        OnAppearClick(nullptr);
    } else {
        OnHideClick(nullptr);
    }
    // The old value has chosen between hiding and appearing above; everything below uses the new
    // one. The first press thus hides, turns the mode on and shows captureAllButton.
    captureMode = !captureMode;
    captureButton->loadTextureNormal(captureMode ? "closeCaptureMode.png" : "capture_mode.png");
    captureAllButton->setVisible(captureMode);
    for (engine::Node* node : {mainLayout, static_cast<engine::Node*>(dailyQuestButton),
                               static_cast<engine::Node*>(settingsButton), static_cast<engine::Node*>(achievementButton),
                               dailyQuestPopup, static_cast<engine::Node*>(attackIcon)}) {
        // An entry can be null: dailyQuestPopup is while the quest panel is closed.
        if (node) node->setVisible(!captureMode);
    }
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    if (!store.getBoolForKey(scenekeys::kShareTutorial, false)) {
        tutorialActive = true;
        // Stored as the tutorial starts, so it is shown on one press only and not again in a later
        // session.
        store.setBoolForKey(scenekeys::kShareTutorial, true);
        tutorialStep = TUTORIAL_SHARE;
        removeAndCreateTutorialNode();
    }
}

void HelloWorldScene::onScreenCaptureAllClick(engine::Ref*) { captureScreen(); }

void HelloWorldScene::captureScreen() { captureLater(); }

void HelloWorldScene::captureLater() {
    // With this false, afterCaptured only records the picture, and the sharing is left to the
    // popup.
    shareAfterCapture = false;
    captureAllButton->setOpacity(0);
    captureButton->setOpacity(0);
    capture(0);
    // Runs after a fixed time whatever became of the capture; captureDone tells askShare whether
    // there is a picture.
    runAction(engine::Sequence::create(engine::DelayTime::create(SHARE_POPUP_DELAY),
                                       engine::CallFunc::create([this] { askShare(); })));
    // The capture is taken from the next frame drawn: it shows the mark and not the two buttons.
    engine::Sprite* watermark = engine::Sprite::create("logo_3.png");
    watermark->setPosition(visibleSize.width - WATERMARK_RIGHT_INSET, WATERMARK_Y);
    addChild(watermark);
    // The mark goes when the buttons come back. CAPTURE_HIDE_TIME has to outlast the frame that is
    // captured, or the picture would lack the mark and show the buttons.
    watermark->runAction(engine::Sequence::create(engine::DelayTime::create(CAPTURE_HIDE_TIME), engine::RemoveSelf::create()));
    for (engine::Node* button : {captureAllButton, captureButton}) {
        // A fade of zero length brings the opacity back in one step, undoing the zero set above.
        button->runAction(engine::Sequence::create(engine::DelayTime::create(CAPTURE_HIDE_TIME), engine::FadeIn::create(0)));
    }
}

void HelloWorldScene::capture(float) {
    // Cleared for each capture, so that askShare cannot take the result of an earlier one for this
    // one.
    captureDone = false;
    // The number keeps the names apart within a scene: with captureCount at 2 the file is
    // marrowquillScreenshot2.png.
    const std::string name = "marrowquillScreenshot" + std::to_string(captureCount) + ".png";
    // The answer comes on a later frame: it goes to the scene registered then, if any.
    engine::captureScreen(name, [](bool ok, const std::string& path) {
        if (auto* scene = dynamic_cast<HelloWorldScene*>(GameManager::getInstance()->getWorld())) {
            scene->afterCaptured(ok, path);
        }
    });
    ++captureCount;
}

void HelloWorldScene::afterCaptured(bool succeeded, const std::string& path) {
    // captureDone stays false here, so askShare later returns without a popup.
    if (!succeeded) {
        engine::log("Capture screen failed.");
        return;
    }
    // The path is set before the flag and the call below, which both announce that it can be used.
    capturedImagePath = path;
    captureDone = true;
    if (shareAfterCapture) onShareAnimalDone();
}

void HelloWorldScene::askShare() {
    if (!captureDone) return;
    // Read afresh, never from the texture cache: every launch and every crop writes these names again.
    engine::RefPtr<engine::Image> image(engine::Image::create());
    // The height test also protects the scale further down, which divides by the picture's height.
    if (!image->initWithImageFullPath(capturedImagePath) || image->getHeight() <= 0) {
        engine::log("share: the screenshot cannot be read; no share popup");
        return;
    }
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("screenShare.csb");
    // The small close button closes too: a close mark that does nothing would look broken.
    if (!openPopup(root, PopupPlace::FirstFree, true, {"btnBlock", "frame/btnCloseBig", "frame/btnClose"})) return;
    engine::Node* centre = findWidget<engine::Node>(root, "sptCenter");
    // The node only marks where the picture goes, so its position is read before it is removed.
    const engine::Vec2 at = centre->getPosition();
    centre->removeFromParent();

    engine::Sprite* picture = engine::Sprite::createWithTexture(engine::Texture::create(image.get()));
    root->addChild(picture);
    picture->setScale(SHARE_PICTURE_HEIGHT / picture->getContentSize().height);
    picture->setPosition(at);

    auto* border = findWidget<engine::ui::ImageView>(root, "frame_0");
    // The bounding box includes the scale, so the scale must be set before this. The border's
    // width follows the picture, its height stays.
    border->setContentSize(engine::Size(picture->getBoundingBox().size.width + 10, border->getContentSize().height));
    engine::Node* frame = findWidget<engine::Node>(root, "frame");
    // A border of 700 around a frame of 600 hangs over by 100, so the close buttons move 50 to the
    // right to reach its edge. A narrower border leaves them in place.
    const float overhang = border->getContentSize().width - frame->getContentSize().width;
    if (overhang > 0) {
        for (const char* name : {"btnCloseBig", "btnClose"}) {
            engine::Node* button = findWidget<engine::Node>(frame, name);
            button->setPositionX(button->getPositionX() + overhang / 2);
        }
    }
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(frame, "lblTitle"), "your marrowquill");
    auto* share = findWidget<engine::ui::Button>(frame, "btnShare");
    share->addClickEventListener([this](engine::Ref*) { doShare(); });
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(share, "lblText"), "share");
}

void HelloWorldScene::doShare() {
    addQuestProgress(QUEST_SHARE, 1);  // up to its goal; an open quest panel follows
    // The quest and the achievements count the press itself, before the photo is handed over and
    // whatever the player then does with it.
    for (int code : kShareAchievements) advanceAchievement(code, 1);
    NativeInterface::NativeInterface::sharePhoto(capturedImagePath.c_str(), kShareText);
}

void HelloWorldScene::onRecordClick(engine::Ref*) { NativeInterface::NativeInterface::showVideoRecording(); }
