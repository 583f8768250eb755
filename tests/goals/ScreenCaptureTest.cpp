/*
 * Tests the capture mode of the main scene from its switch to the shared picture. The switch hides
 * the menu and shows the shutter, the shutter writes a numbered picture file, and a popup then
 * offers that file for sharing through the Java side. Captures are written asynchronously by the
 * offscreen renderer, so a test must call finishCaptures before it reads a file or the path.
 * Pictures are compared pixel by pixel with the resource images, and shares are followed into the
 * quest, the stored achievement counts and the play service.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "goals/DailyQuestIndex.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "tests/goals/PhotoTestSupport.h"

namespace {

using ScreenCaptureTest = phototest::PhotoTest;

// How many of the picture's opaque pixels the screenshot shows unchanged with its top-left corner at (left, top)
// (pixel rows from the top), out of how many.
std::pair<int, int> picturePixelsShown(const engine::Image& shot, const engine::Image& picture, int left, int top) {
    // Both images are read as rows of four-byte pixels: in a picture 10 wide, the pixel at x = 2,
    // y = 1 starts at byte (1 * 10 + 2) * 4 = 48. Pixels that are not fully opaque are skipped, as
    // the background shows through them. Each colour channel may differ by 3 to allow for rounding
    // in drawing. The picture must lie wholly inside the shot, because the offsets are not
    // checked.
    int shown = 0, opaque = 0;
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const std::uint8_t* p = picture.getData() + (y * picture.getWidth() + x) * 4;
            if (p[3] != 255) continue;
            ++opaque;
            const std::uint8_t* s = shot.getData() + ((top + y) * shot.getWidth() + left + x) * 4;
            if (std::abs(p[0] - s[0]) <= 3 && std::abs(p[1] - s[1]) <= 3 && std::abs(p[2] - s[2]) <= 3) ++shown;
        }
    }
    return {shown, opaque};
}

engine::RefPtr<engine::Image> resourcePicture(const std::string& name) {
    engine::RefPtr<engine::Image> image(engine::Image::create());
    EXPECT_TRUE(image->initWithImageFile(name)) << name;
    return image;
}

TEST_F(ScreenCaptureTest, TheFirstSwitchHidesTheMenuShowsTheShutterAndStartsTheShareTutorialOnce) {
    press(world->captureButton);
    EXPECT_TRUE(world->captureMode);
    EXPECT_TRUE(world->captureAllButton->isVisible());
    for (engine::Node* hidden : {world->mainLayout, static_cast<engine::Node*>(world->dailyQuestButton),
                                 static_cast<engine::Node*>(world->settingsButton),
                                 static_cast<engine::Node*>(world->achievementButton)}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    // The flag is stored as soon as the tutorial starts, not when it ends.
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kShareTutorial, false));
    EXPECT_TRUE(world->tutorialActive);
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_SHARE);
    ASSERT_NE(world->tutorialNode, nullptr);  // the share explained; one tap on it ends the tutorial
    // Cleared by hand because the click follows at once, with no time stepped in between.
    world->tutorialClickGuard = 0;
    world->onTutorialClick();
    EXPECT_FALSE(world->tutorialActive);
    EXPECT_EQ(world->tutorialNode, nullptr);

    press(world->captureButton);
    EXPECT_FALSE(world->captureMode);
    EXPECT_FALSE(world->captureAllButton->isVisible());
    EXPECT_TRUE(world->mainLayout->isVisible());
    EXPECT_TRUE(world->settingsButton->isVisible());
    world->onScreenCaptureClick(nullptr);
    // This was the third switch, so capture mode is on again, but the stored flag keeps the
    // tutorial from starting.
    EXPECT_FALSE(world->tutorialActive);  // started once only

    world->creatingAnimal = true;  // a draw animation holds the switch back
    world->onScreenCaptureClick(nullptr);
    // Capture mode was already on, so a switch that took effect would have turned it off. Still on
    // means the call was ignored.
    EXPECT_TRUE(world->captureMode);
}

TEST_F(ScreenCaptureTest, AShotIsTheScreenWithTheMarkWithoutTheButtonsAndIsSharedFromItsPopup) {
    // Set before the first switch, so that no tutorial lies over the screen while the shot is
    // taken.
    store().setBoolForKey(scenekeys::kShareTutorial, true);  // the share explained before
    world->onScreenCaptureClick(nullptr);
    press(world->captureAllButton);  // the press frame is the one captured
    finishCaptures();
    const std::string path = writable("marrowquillScreenshot0.png");
    EXPECT_EQ(world->capturedImagePath, path);
    EXPECT_EQ(world->captureCount, 1);
    engine::RefPtr<engine::Image> shot = readPicture(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), static_cast<int>(kWidth));
    EXPECT_EQ(shot->getHeight(), static_cast<int>(kHeight));

    // The mark's centre is at (visible width - 110, 60), y up.
    engine::RefPtr<engine::Image> mark = resourcePicture("logo_3.png");
    // Turns the mark's centre into its top-left corner. Horizontally that is the width less the
    // inset, less half the mark. Vertically the scene counts up from the bottom and the picture's
    // rows count down from the top, hence the height less WATERMARK_Y.
    const int markLeft = static_cast<int>(kWidth - HelloWorldScene::WATERMARK_RIGHT_INSET) - mark->getWidth() / 2;
    const int markTop = static_cast<int>(kHeight - HelloWorldScene::WATERMARK_Y) - mark->getHeight() / 2;
    const auto [markShown, markOpaque] = picturePixelsShown(*shot, *mark, markLeft, markTop);
    // Without enough opaque pixels the next check could pass with nothing compared, as 0 equals 0.
    ASSERT_GT(markOpaque, 100);
    EXPECT_EQ(markShown, markOpaque);
    // Neither button is in the picture.
    for (engine::ui::Button* button : {world->captureButton, world->captureAllButton}) {
        engine::RefPtr<engine::Image> face =
            resourcePicture(button == world->captureButton ? "closeCaptureMode.png" : "capture_off.png");
        const engine::Vec2 centre = worldCentre(button);
        const auto [shown, opaque] = picturePixelsShown(*shot, *face, static_cast<int>(centre.x) - face->getWidth() / 2,
                                                        static_cast<int>(kHeight - centre.y) - face->getHeight() / 2);
        // Some background pixels may match a button's colours by chance, so fewer than half is
        // asked for and not zero.
        EXPECT_LT(shown, opaque / 2);
    }
    // The buttons are taken out of the shot by opacity, not visibility, and are opaque again
    // within half a second.
    EXPECT_EQ(world->captureButton->getOpacity(), 0);
    stepSeconds(0.5f);
    EXPECT_EQ(world->captureButton->getOpacity(), 255);
    EXPECT_EQ(world->captureAllButton->getOpacity(), 255);

    // Together with the half second above this makes 1.3 s, just past the delay of the popup.
    stepSeconds(0.8f);  // 1.2 s after the shutter
    ASSERT_NE(world->popupFirst, nullptr);
    engine::Node* popup = world->popupFirst;
    EXPECT_EQ(popup->getChildByName("sptCenter"), nullptr);
    engine::Sprite* picture = nullptr;
    for (engine::Node* child : popup->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) picture = sprite;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->getBoundingBox().size.height, 406, 0.01);
    // The picture is scaled to a height of 406 and keeps the proportions of the screen. Its border
    // is 10 wider, 5 on each side.
    EXPECT_NEAR(picture->getBoundingBox().size.width, 406 * kWidth / kHeight, 0.01);
    auto* border = engine::ui::findByPath<engine::ui::ImageView>(popup, "frame_0");
    EXPECT_NEAR(border->getContentSize().width, picture->getBoundingBox().size.width + 10, 0.01);
    EXPECT_EQ(engine::ui::findByPath<engine::ui::Text>(popup, "frame/lblTitle")->getString(),
              GameManager::getText("your marrowquill"));

    // Every tap of the share button shares the same file and counts once.
    engine::Node* share = engine::ui::findByPath(popup, "frame/btnShare");
    press(share);
    ASSERT_EQ(shares(), 1u);
    const engine::JavaArgs& args = java->calls().all().back().args;
    EXPECT_EQ(args[0].asString(), path);
    EXPECT_EQ(args[1].asString(), "Share your marrowquill!");
    EXPECT_EQ(world->getQuestProgress(QUEST_SHARE), 1);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementCurrent(120), 0), 1);
    // The first share already unlocks 120, while 121 needs more of them.
    EXPECT_TRUE(sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(120)));
    EXPECT_FALSE(sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(121)));
    // The popup must stay open, as the second press below uses the same button.
    EXPECT_EQ(world->popupFirst, popup);  // sharing closes nothing
    press(share);
    EXPECT_EQ(shares(), 2u);
    EXPECT_EQ(java->calls().all().back().args[0].asString(), path);
    EXPECT_EQ(world->getQuestProgress(QUEST_SHARE), 2);

    press(engine::ui::findByPath(popup, "frame/btnClose"));
    EXPECT_EQ(world->popupFirst, nullptr);
}

TEST_F(ScreenCaptureTest, SharesCountUpToTheQuestGoalAndUnlockAtTenAndThirty) {
    // One short of the goal, so the second of the two shares would go past it. Quest progress
    // stops at the goal, while the achievement counts run on.
    world->setQuestProgress(QUEST_SHARE, world->getQuestMaxCount(QUEST_SHARE) - 1);
    store().setIntegerForKey(scenekeys::achievementCurrent(120), 8);
    store().setIntegerForKey(scenekeys::achievementCurrent(121), 8);
    // Two shares bring 121 from 8 to 10 and 122 from 28 to 30, exactly their goals.
    store().setIntegerForKey(scenekeys::achievementCurrent(122), 28);
    for (int i = 0; i < 2; ++i) world->doShare();
    EXPECT_EQ(world->getQuestProgress(QUEST_SHARE), world->getQuestMaxCount(QUEST_SHARE));
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementCurrent(120), 0), 10);  // past its goal
    for (int code : {120, 121, 122}) {
        EXPECT_TRUE(sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(code))) << code;
    }
    EXPECT_EQ(shares(), 2u);
}

TEST_F(ScreenCaptureTest, NumbersCountUpFromZeroAndAFailedShotOpensNoPopup) {
    // Both shots are asked for before either is written, so the number must advance at the
    // request. The files end in 0 and 1, and the path names the later one.
    world->capture(0);
    world->capture(0);
    finishCaptures();
    EXPECT_EQ(world->capturedImagePath, writable("marrowquillScreenshot1.png"));
    EXPECT_TRUE(readPicture(writable("marrowquillScreenshot0.png")));

    renderer->detachFromDirector();  // nothing draws: the next shot cannot be taken
    world->captureLater();
    // Enough frames for the popup to have opened if the shot had been taken.
    for (int i = 0; i < 90; ++i) step();
    EXPECT_TRUE(logged("Capture screen failed."));
    EXPECT_EQ(world->popupFirst, nullptr);
}

TEST_F(ScreenCaptureTest, ThePopupReadsThePictureFileAfreshAndOpensNotForAnUnreadableOne) {
    world->capture(0);
    finishCaptures();
    // The file is written again under the same name (as a crop does): the popup shows the new picture.
    engine::RefPtr<engine::Image> small(engine::Image::create());
    // 10 by 20 pixels of four bytes, 800 in all. The size differs from the screen's, so a picture
    // kept from the earlier file would show in the check of the content size.
    const std::vector<std::uint8_t> pixels(10 * 20 * 4, 200);
    ASSERT_TRUE(small->initWithRawData(pixels.data(), pixels.size(), 10, 20));
    ASSERT_TRUE(small->saveToFile(world->capturedImagePath));
    world->askShare();
    ASSERT_NE(world->popupFirst, nullptr);
    engine::Sprite* picture = nullptr;
    for (engine::Node* child : world->popupFirst->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) picture = sprite;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(10, 20));
    // The 20 rows are scaled up to the fixed height of 406, so a small picture fills the frame
    // like a full shot.
    EXPECT_NEAR(picture->getBoundingBox().size.height, 406, 0.01);
    // Closed first, so that the null check further down speaks only of the second askShare.
    world->closePopup();

    // The file exists but holds plain text, so reading succeeds and decoding fails. That must end
    // in a log line and no popup.
    engine::FileUtils::writeStringToFile("not a picture", world->capturedImagePath);
    world->askShare();
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_TRUE(logged("the screenshot cannot be read"));
}

TEST_F(ScreenCaptureTest, TheRecordButtonAsksTheJavaSideToRecord) {
    // The button only passes the request on, and the recording itself is left to the Java side.
    world->onRecordClick(nullptr);
    EXPECT_EQ(java->calls().count("showVideoRecording"), 1u);
}

}  // namespace
