/*
 * Drives the photo view of a field animal through its buttons and through dispatched touches. A
 * test opens the view by a click on an animal, finds the widgets by path below the view, and
 * follows the posed copy that the view shows in place of the animal. Taking and sharing a picture
 * runs in stages, so those tests first let the pending capture finish and then step the time until
 * the share goes out. The last two tests cover the popups that ask for a share or a word, which
 * don't need the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/Character.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/media/SkeletonTrackEntry.h"
#include "platform/runtime/EventTouch.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "tests/goals/PhotoTestSupport.h"

namespace {

using Code = engine::EventTouch::EventCode;
using engine::Vec2;

class AnimalPhotoViewTest : public phototest::PhotoTest {
protected:
    // The view of a field animal of catalogue entry 3.
    void openView() {
        // The animal is only the source for the view; what the gestures move and the take button
        // freezes is the copy from photoCopy.
        animal = Character::create();
        animal->setSpineAnimation(3);
        world->onAnimalOnFieldClick(animal.get());
        // A failed ASSERT returns from this helper and not from the calling test, which goes on
        // after the call.
        ASSERT_TRUE(world->photoView);
        ASSERT_NE(world->photoCopy(), nullptr);
        // Positions and scales are compared exactly later on, so the opening movement has to be
        // over before a test takes its starting values.
        stepSeconds(0.4f);  // popped in
    }
    engine::Node* view(const std::string& path) const { return engine::ui::findByPath(world->photoView.get(), path); }
    std::string text(const std::string& path) const {
        return dynamic_cast<engine::ui::Text*>(view(path))->getString();
    }
    // The centre of the gesture area.
    Vec2 gestureCentre() const { return worldCentre(view("Image_6")); }
    // All the points go out in one event, which lets a test tell two fingers moving together from
    // two separate touches. The ids must stay the same from BEGAN to ENDED for a finger to be
    // followed.
    void fingers(Code code, std::vector<engine::EventDispatcher::TouchPoint> points) {
        director->getEventDispatcher()->dispatchTouches(code, points);
    }

    // Keeps the source animal alive while the view made from it is in use. Opening the view again
    // replaces it.
    engine::RefPtr<Character> animal;
};

// The cases sit on both sides of the two changes: 6:59 is still night and 7:00 is day, 17:59 is
// still day and 18:00 is night.
TEST_F(AnimalPhotoViewTest, TheBackdropIsDayFromSevenToFiveToSix) {
    const struct {
        int hour, minute;
        const char* backdrop;
    } cases[] = {{6, 59, "capture_bg_night.png"}, {7, 0, "capture_bg_day.png"}, {17, 59, "capture_bg_day.png"},
                 {18, 0, "capture_bg_night.png"}};
    // Taking off the remainder of a day leaves the start of the start time's day, so a case is
    // that value plus its own seconds: 17:59 adds 17 × 3600 + 59 × 60 = 64740.
    const std::int64_t midnight = kStartTime - kStartTime % 86400;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        engine::Clock::set(static_cast<double>(midnight + c.hour * 3600 + c.minute * 60));
        openView();
        // The picture behind the copy and the one of the card must agree, or a shared card would
        // show another time of day than the view.
        for (const char* path : {"frame/scrollView/frameBackground", "frame2"}) {
            auto* backdrop = dynamic_cast<engine::ui::ImageView*>(view(path));
            EXPECT_EQ(backdrop->getTextureFile(), c.backdrop);
            EXPECT_FALSE(backdrop->isScale9Enabled());
        }
        // The backdrop is chosen on opening, so the view is closed and opened afresh for the next
        // hour.
        world->closePopup();
    }
}

TEST_F(AnimalPhotoViewTest, TheViewPosesARunningCopyWithItsCardIconAndLabels) {
    openView();
    Character* copy = world->photoCopy();
    EXPECT_EQ(copy->animalIndex, 3);
    EXPECT_EQ(copy->getPosition(), Vec2(200, 90));
    ASSERT_TRUE(copy->skeleton && copy->skeleton->getCurrent());
    EXPECT_EQ(world->popupFirst, world->photoView.get());
    const std::string atlas = world->csvAnimalSpineAtlas.at(3);
    auto* icon = dynamic_cast<engine::Sprite*>(view("frame2/sptAnimal"));
    ASSERT_NE(icon->getTexture(), nullptr);
    // Looks for the name inside the path, so the folder in front of it doesn't matter. The icon's
    // name is derived from the stem of the animal's atlas file.
    EXPECT_NE(icon->getTexture()->getFilePath().find("icon_" + HelloWorldScene::iconStemOfAtlas(atlas) + ".png"),
              std::string::npos);
    EXPECT_EQ(text("frame/btnLine/lblText"), GameManager::getText("input text"));
    EXPECT_EQ(text("frame/btnShare/lblText"), GameManager::getText("share"));
    EXPECT_TRUE(view("frame/sptZoomLens")->isVisible());

    // The card switches on and off.
    EXPECT_FALSE(view("frame2")->isVisible());
    press(view("btnChange"));
    EXPECT_TRUE(view("frame2")->isVisible());
    press(view("btnChange"));
    EXPECT_FALSE(view("frame2")->isVisible());
}

// The scale changes by 0.01 for each unit of distance between the fingers, and the copy moves with
// their midpoint. Both are measured against the previous two-finger event, so the first one can
// change nothing.
TEST_F(AnimalPhotoViewTest, TwoFingersPinchFromTheSecondEventAndOneFingerDrags) {
    openView();
    Character* copy = world->photoCopy();
    const Vec2 c = gestureCentre();
    const float scale = copy->getScale();
    const Vec2 at = copy->getPosition();

    // Down one after the other: the first two-finger event only records where the pinch starts.
    fingers(Code::BEGAN, {{0, c - Vec2(40, 0)}});
    fingers(Code::BEGAN, {{1, c + Vec2(40, 0)}});
    EXPECT_FALSE(view("frame/sptZoomLens")->isVisible());  // the hints go at the first touch
    // The fingers go from 80 to 130 apart here without any change of scale, because this is the
    // first event that carries both of them.
    fingers(Code::MOVED, {{0, c - Vec2(65, 0)}, {1, c + Vec2(65, 0)}});
    EXPECT_FLOAT_EQ(copy->getScale(), scale);
    // Spread by 50 more in one step: +0.5, the midpoint unmoved.
    fingers(Code::MOVED, {{0, c - Vec2(90, 0)}, {1, c + Vec2(90, 0)}});
    EXPECT_FLOAT_EQ(copy->getScale(), scale + 0.5f);
    EXPECT_EQ(copy->getPosition(), at);
    // Both fingers slide 20 up: the copy follows the midpoint.
    fingers(Code::MOVED, {{0, c + Vec2(-90, 20)}, {1, c + Vec2(90, 20)}});
    EXPECT_FLOAT_EQ(copy->getScale(), scale + 0.5f);
    EXPECT_EQ(copy->getPosition(), at + Vec2(0, 20));
    // Pinching in far enough: no lower limit.
    fingers(Code::MOVED, {{0, c + Vec2(-1, 20)}, {1, c + Vec2(1, 20)}});
    EXPECT_LE(copy->getScale(), 0);
    fingers(Code::ENDED, {{0, c + Vec2(-1, 20)}, {1, c + Vec2(1, 20)}});

    // One finger drags by exactly its movement; lifting it ends the drag.
    const Vec2 before = copy->getPosition();
    fingers(Code::BEGAN, {{2, c}});
    fingers(Code::MOVED, {{2, c + Vec2(30, -20)}});
    EXPECT_EQ(copy->getPosition(), before + Vec2(30, -20));
    fingers(Code::ENDED, {{2, c + Vec2(30, -20)}});
    fingers(Code::BEGAN, {{3, c}});
    fingers(Code::MOVED, {{3, c + Vec2(5, 0)}});
    EXPECT_EQ(copy->getPosition(), before + Vec2(35, -20));

    // A cancelled touch ends nothing: the next finger drags on from where the cancelled one was last.
    fingers(Code::CANCELLED, {{3, c + Vec2(5, 0)}});
    fingers(Code::BEGAN, {{4, c + Vec2(100, 0)}});
    fingers(Code::MOVED, {{4, c + Vec2(110, 0)}});
    // The cancelled finger was last at 5 and the new one ends at 110, so the copy moves by 105
    // although the new finger itself moved by 10.
    EXPECT_EQ(copy->getPosition(), before + Vec2(35 + 105, -20));
}

// The track time of the skeleton shows whether the copy is running. It must stand still for half a
// second after the first press and go on after the second, while the button's text changes with
// the state.
TEST_F(AnimalPhotoViewTest, TakePictureFreezesAndUnfreezesTheCopy) {
    openView();
    Character* copy = world->photoCopy();
    press(view("frame/btnTake"));
    EXPECT_EQ(text("frame/btnTake/lblText"), GameManager::getText("take picture again"));
    const float frozenAt = copy->skeleton->getCurrent()->getTrackTime();
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(copy->skeleton->getCurrent()->getTrackTime(), frozenAt);
    press(view("frame/btnTake"));
    EXPECT_EQ(text("frame/btnTake/lblText"), GameManager::getText("take picture"));
    stepSeconds(0.5f);
    EXPECT_GT(copy->skeleton->getCurrent()->getTrackTime(), frozenAt);
}

TEST_F(AnimalPhotoViewTest, TheCaptionDialogWritesBothCaptionsAsTyped) {
    openView();
    // The first caption holds format marks and is overlong, so it proves that the text is neither
    // used as a format nor cut. The empty one comes second and has to clear what the first one
    // left in both places.
    for (const std::string& caption : {std::string("Hello %s %n savanna, a caption longer than any box's limit"),
                                      std::string()}) {
        press(view("frame/btnLine"));
        ASSERT_NE(world->popupSecond, nullptr);
        auto* field = engine::ui::findByPath<engine::ui::TextField>(world->popupSecond, "tfInput");
        EXPECT_EQ(field->getPlaceHolder(), "Input Text");
        field->setString(caption);
        press(engine::ui::findByPath(world->popupSecond, "frame/btnOk"));
        // The dialog lies above the view as the second popup, so closing it must leave the view
        // open as the first.
        EXPECT_EQ(world->popupSecond, nullptr);
        EXPECT_EQ(world->popupFirst, world->photoView.get());
        EXPECT_EQ(text("frame2/lblText"), caption);
        EXPECT_EQ(text("frame/sptBubble/lblText"), caption);
    }
}

// The crop replaces the full screenshot in the same file, and the share follows later with that
// file's path. The file is therefore checked before any share has gone out.
TEST_F(AnimalPhotoViewTest, SharingWritesTheCropOverTheShotJustTakenAndSharesItLater) {
    openView();
    press(view("frame/btnShare"));
    finishCaptures();
    const std::string path = writable("marrowquillScreenshot0.png");
    EXPECT_EQ(world->capturedImagePath, path);
    engine::RefPtr<engine::Image> crop = readPicture(path);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->getWidth(), 400);
    EXPECT_EQ(crop->getHeight(), 360);
    EXPECT_EQ(shares(), 0u);
    stepSeconds(0.2f);
    EXPECT_EQ(world->getPosition(), Vec2(0, 0));  // the layer is back
    // The share has gone out by 1.6 s after the capture was answered, 0.2 s and 1.4 s together.
    stepSeconds(1.4f);
    ASSERT_EQ(shares(), 1u);
    EXPECT_EQ(java->calls().all().back().args[0].asString(), path);
    EXPECT_EQ(world->captureCount, 1);
}

// The answer to a capture can arrive when the view is gone. The shot then stays on disk at the
// full width of the screen, and neither the crop nor the share takes place.
TEST_F(AnimalPhotoViewTest, AViewClosedBeforeItsShotIsAnsweredSharesNothing) {
    openView();
    press(view("frame/btnShare"));
    world->closePopup();
    finishCaptures();
    stepSeconds(2);
    EXPECT_EQ(shares(), 0u);
    EXPECT_TRUE(logged("photo view closed"));
    engine::RefPtr<engine::Image> shot = readPicture(writable("marrowquillScreenshot0.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), static_cast<int>(kWidth));  // the full screenshot, uncropped

    // A screenshot of the shutter afterwards is no photo-view share.
    world->captureLater();
    finishCaptures();
    stepSeconds(1.5f);
    EXPECT_EQ(shares(), 0u);
    EXPECT_NE(world->popupFirst, nullptr);  // the share popup
}

TEST_F(AnimalPhotoViewTest, TheShareRequestOffersGems) {
    const int gems = manager()->getGem();
    world->showAnimalShare();
    ASSERT_NE(world->popupFirst, nullptr);
    const std::string title = engine::ui::findByPath<engine::ui::Text>(world->popupFirst, "frame/lblTitle")->getString();
    std::vector<std::string> offers;
    // The title is one of nine texts, and which one is not fixed, so the test accepts each of
    // them.
    for (int k = 0; k < 9; ++k) offers.push_back(GameManager::getText("talk gem" + std::to_string(k)));
    EXPECT_NE(std::find(offers.begin(), offers.end(), title), offers.end()) << title;
    // Sharing pays 3 gems, switches the button off and leaves the popup open. The other way out
    // then adds 1 and closes it, which makes 4 in all.
    world->onShareAndGem();
    EXPECT_EQ(manager()->getGem(), gems + 3);
    EXPECT_FALSE(engine::ui::findByPath<engine::ui::Button>(world->popupFirst, "btnOk")->isEnabled());
    world->onJustGemAndClose();
    EXPECT_EQ(manager()->getGem(), gems + 4);
    EXPECT_EQ(world->popupFirst, nullptr);
}

TEST_F(AnimalPhotoViewTest, TheWordTeachingPopupTakesAWordAndShowsTheFieldAgainAfterItsShot) {
    world->showAnimalInputText();
    ASSERT_NE(world->popupFirst, nullptr);
    press(engine::ui::findByPath(world->popupFirst, "frame/btnInput"));
    EXPECT_EQ(world->popupFirst, nullptr);
    ASSERT_NE(world->popupSecond, nullptr);
    engine::ui::findByPath<engine::ui::TextField>(world->popupSecond, "tfInput")->setString("hello");
    press(engine::ui::findByPath(world->popupSecond, "frame/btnOk"));
    EXPECT_TRUE(logged("input text: hello"));
    EXPECT_EQ(world->popupSecond, nullptr);

    const Vec2 settings = world->settingsButton->getPosition();
    // For the shot the layout and the settings button are moved 5000 down instead of being hidden,
    // so both have to return to exactly where they were.
    world->onAnimalShareClick();
    EXPECT_EQ(world->mainLayout->getPosition(), Vec2(0, -5000));
    EXPECT_EQ(world->settingsButton->getPosition(), settings - Vec2(0, 5000));
    stepSeconds(3.3f);
    EXPECT_EQ(world->mainLayout->getPosition(), Vec2(0, 0));
    EXPECT_EQ(world->settingsButton->getPosition(), settings);
    EXPECT_EQ(world->captureCount, 1);  // the shot of 0.31 s
}

}  // namespace
