/*
 * Opens a photo view for a field animal, lets the player drag, pinch, freeze and caption a copy of
 * it, and shares a cropped picture of the scene. The handlers reach the open view through
 * photoView and find the copy by its path in the layout. Touches run through a small state machine
 * kept in isPinching, pinchStarted and isPanning, with the last centre, distance and point as
 * references for the next move. Sharing takes two stages: onShareAnimalClick raises
 * shareAfterCapture and starts the capture, and onShareAnimalDone crops, saves and then hands over
 * to doShare.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventTouch.h"
#include "platform/runtime/Touch.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr const char* kZoomHints[] = {"sptZoomLens",        "sptZoomRect",        "sptZoomArrowLeft0",
                                      "sptZoomArrowLeft1",  "sptZoomArrowLeft2",  "sptZoomArrowRight0",
                                      "sptZoomArrowRight1", "sptZoomArrowRight2"};
// photoCopy looks the animal up by this path, so it must match the layout's node names and the
// name given to the copy when it is added.
constexpr const char* kCopyPath = "frame/scrollView/animal";
const engine::Vec2 kCopyPosition(200, 90);
// Fingers that move 50 units further apart add 0.5 to the copy's scale.
constexpr float kPinchScalePerUnit = 0.01f;
// Both hours are included, so day runs from 7:00 to 17:59.
constexpr int kDayFirstHour = 7, kDayLastHour = 17;

// The zoom hints blink until the first touch.
void runZoomHints(engine::Node* frame) {
    auto forever = [](engine::ActionInterval* action) { return engine::RepeatForever::create(action); };
    engine::Node* rect = findWidget<engine::Node>(frame, "sptZoomRect");
    // The zero-length ScaleTo snaps the rectangle back to full size, so it pulses once a second.
    // The fade below is a separate action with a two-second cycle, and the two run side by side.
    rect->runAction(forever(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.3f), engine::DelayTime::create(0.5f),
                                                     engine::ScaleTo::create(0, 1.0f))));
    rect->runAction(forever(engine::Sequence::create(engine::FadeOut::create(1), engine::DelayTime::create(1),
                                                     engine::FadeIn::create(0))));
    // The three arrows of a side fade differently, but each cycle adds up to two seconds (the
    // middle one is 0.5 + 1 + 0.5), so they stay in step however long they loop.
    for (const char* side : {"Left", "Right"}) {
        const std::string stem = std::string("sptZoomArrow") + side;
        findWidget<engine::Node>(frame, stem + "0")
            ->runAction(forever(engine::Sequence::create(engine::FadeOut::create(1), engine::FadeIn::create(1))));
        findWidget<engine::Node>(frame, stem + "1")
            ->runAction(forever(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(1),
                                                         engine::FadeTo::create(0.5f, 155))));
        findWidget<engine::Node>(frame, stem + "2")
            ->runAction(forever(engine::Sequence::create(engine::FadeIn::create(1), engine::FadeOut::create(1))));
    }
}

engine::Vec2 midpoint(const engine::Vec2& a, const engine::Vec2& b) { return (a + b) * 0.5f; }

}  // namespace

bool HelloWorldScene::isPhotoDaytime(int hour) { return hour >= kDayFirstHour && hour <= kDayLastHour; }

// A non-null photoView is not enough: its root must also still sit in one of the two popup slots.
bool HelloWorldScene::isPhotoViewOpen() const {
    return photoView && (photoView.get() == popupFirst || photoView.get() == popupSecond);
}

Character* HelloWorldScene::photoCopy() const {
    return photoView ? engine::ui::findByPath<Character>(photoView.get(), kCopyPath) : nullptr;
}

void HelloWorldScene::onAnimalOnFieldClick(Character* animal) {
    if (!animal) return;
    // Whatever popup is open goes first, and photoView is changed only once the new one has really
    // opened, so a refused popup leaves the old value in place.
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("animalShare.csb");
    if (!openPopup(root, PopupPlace::FirstFree)) return;
    // Every handler reaches the view through this, never through a slot another popup may hold by then.
    photoView = root;

    const bool day = isPhotoDaytime(engine::Clock::localTime(engine::Clock::seconds()).tm_hour);
    engine::Node* frame = findWidget<engine::Node>(root, "frame");
    findWidget<engine::Node>(frame, "sptBubble")->setLocalZOrder(2);
    findWidget<engine::Node>(frame, "sptLogo")->setLocalZOrder(2);
    for (const char* path : {"frame/scrollView/frameBackground", "frame2"}) {
        auto* backdrop = findWidget<engine::ui::ImageView>(root, path);
        // The layout's size is noted before the texture is swapped and put back afterwards, so the
        // backdrop keeps its measure whatever the size of the day or night picture.
        const engine::Size size = backdrop->getContentSize();
        backdrop->loadTexture(day ? "capture_bg_day.png" : "capture_bg_night.png");
        backdrop->setScale9Enabled(false);
        backdrop->setContentSize(size);
    }

    // The view shows a new Character built from the animal's index. The one on the field is only
    // read, so gestures and pausing in the view do not touch it.
    Character* copy = Character::create();
    copy->setSpineAnimation(animal->animalIndex);
    copy->setPosition(kCopyPosition);
    // Drops the callbacks the copy has scheduled up to this point, so they do not run while it
    // poses for the picture.
    copy->unscheduleAllCallbacks();
    copy->setName("animal");
    findWidget<engine::Node>(frame, "scrollView")->addChild(copy, 0);
    copy->runAnimation(Character::ANIMATION_RUN, 1);
    // A new copy starts out running, so a pause left over from an earlier view must not carry
    // over, or the first press of btnTake would resume instead of pause.
    sharePaused = false;

    GameManager::setLocalizedString(findWidget<engine::ui::Text>(frame, "lblTitle"), "your marrowquill");
    const struct {
        const char* button;
        const char* text;
        void (HelloWorldScene::*handler)();
    } buttons[] = {{"btnLine", "input text", &HelloWorldScene::modifyShareLine},
                   {"btnTake", "take picture", &HelloWorldScene::takePicture},
                   {"btnShare", "share", &HelloWorldScene::onShareAnimalClick}};
    for (const auto& b : buttons) {
        auto* button = findWidget<engine::ui::Button>(frame, b.button);
        // The member pointer is copied into the lambda because the table is a local that is gone
        // by the time a click arrives.
        button->addClickEventListener([this, handler = b.handler](engine::Ref*) { (this->*handler)(); });
        findWidget<engine::ui::Text>(button, "lblText")->setString(GameManager::getText(b.text));
    }
    findWidget<engine::ui::Button>(root, "btnChange")->addClickEventListener([this](engine::Ref*) {
        onChangeShareModeClick();
    });
    findWidget<engine::ui::Widget>(root, "Image_6")
        ->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onAnimalShareTouch(sender, type);
        });
    runZoomHints(frame);

    const std::string& atlas = catalogueCell(csvAnimalSpineAtlas, animal->animalIndex);
    findWidget<engine::Sprite>(root, "frame2/sptAnimal")->setTexture("res/ui-icons/icon_" + iconStemOfAtlas(atlas) + ".png");
}

// Two touches pinch and one touch pans. The steps below run in order on the same event, so a flag
// changed early on already counts for the tests after it.
void HelloWorldScene::onAnimalShareTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    // Without a widget or a current event the touch list is empty, so n is 0 and the call merely
    // hides the hints and ends a running pinch.
    const engine::EventTouch* event = widget ? widget->getCurrentTouchEvent() : nullptr;
    const std::vector<engine::Touch*> none;
    const std::vector<engine::Touch*>& touches = event ? event->getTouches() : none;
    const int n = static_cast<int>(touches.size());
    engine::logDebug("sdfff: %d", n);
    hideZoomerIcon();
    Character* copy = photoCopy();
    const engine::Vec2 loc0 = n > 0 ? touches[0]->getLocation() : engine::Vec2();
    const engine::Vec2 loc1 = n > 1 ? touches[1]->getLocation() : engine::Vec2();
    using Type = engine::ui::Widget::TouchEventType;

    isPinching = n == 2;
    // A pinch cancels the pan, so the finger that stays down afterwards does not drag the copy
    // until a new touch begins.
    if (isPinching) isPanning = false;
    // Movement is measured from the previous event, not from the start of the pinch: a distance
    // going from 200 to 230 adds 0.3 to the scale, and the copy shifts by as much as the midpoint
    // did.
    if (isPinching && pinchStarted && type == Type::MOVED) {
        pinchCurCenter = midpoint(loc0, loc1);
        pinchCurDistance = loc0.distance(loc1);
        const float scaleDiff = pinchCurDistance - pinchPrevDistance;
        const float moveDiff = pinchCurCenter.distance(pinchPrevCenter);
        engine::logDebug("scaleDiff: %f, moveDiff: %f", static_cast<double>(scaleDiff), static_cast<double>(moveDiff));
        // No bound: a pinch far enough in shrinks the copy to nothing and past it.
        if (copy) {
            copy->setScale(copy->getScale() + scaleDiff * kPinchScalePerUnit);
            copy->setPosition(copy->getPosition() + (pinchCurCenter - pinchPrevCenter));
        }
        pinchPrevCenter = pinchCurCenter;
        pinchPrevDistance = pinchCurDistance;
    }
    // The first event with two touches only records the centre and distance, whatever its type.
    // Without these fresh references the first move would be measured against an earlier pinch and
    // the copy would jump.
    if (isPinching && !pinchStarted) {
        pinchPrevCenter = midpoint(loc0, loc1);
        pinchPrevDistance = loc0.distance(loc1);
        pinchStarted = true;
    }
    // Fewer than two touches end the pinch, so the next one takes new references.
    if (n <= 1) pinchStarted = false;
    if (n == 1 && isPanning && type == Type::MOVED) {
        // The copy moves by the finger's step since the last event, so it keeps its offset from
        // the finger instead of jumping under it.
        if (copy) copy->setPosition(copy->getPosition() + (loc0 - panLastPoint));
        panLastPoint = loc0;
    }
    if (n == 1 && !isPanning && type == Type::BEGAN) {
        isPanning = true;
        panLastPoint = loc0;
    }
    if (n == 1 && type == Type::ENDED) isPanning = false;
}

void HelloWorldScene::hideZoomerIcon() {
    if (!photoView) return;
    engine::Node* frame = findWidget<engine::Node>(photoView.get(), "frame");
    for (const char* hint : kZoomHints) findWidget<engine::Node>(frame, hint)->setVisible(false);
}

// Toggles between frozen and running. The label names what the next press will do, so it changes
// together with sharePaused.
void HelloWorldScene::takePicture() {
    Character* copy = photoCopy();
    if (!copy || !copy->skeleton) return;
    auto* label = findWidget<engine::ui::Text>(photoView.get(), "frame/btnTake/lblText");
    if (!sharePaused) {
        copy->skeleton->pause();
        label->setString(GameManager::getText("take picture again"));
    } else {
        copy->skeleton->resume();
        label->setString(GameManager::getText("take picture"));
    }
    sharePaused = !sharePaused;
}

void HelloWorldScene::onChangeShareModeClick() {
    if (!photoView) return;
    engine::Node* card = findWidget<engine::Node>(photoView.get(), "frame2");
    // The card lies in the same layout and is only shown or hidden, so a caption set while it is
    // hidden is there when it appears.
    card->setVisible(!card->isVisible());
}

void HelloWorldScene::modifyShareLine() { openCaptionDialog(&HelloWorldScene::onModifyLineDone); }

// The dialog goes into the second popup slot, and onOk is expected to read the text from
// popupSecond and close the dialog itself.
void HelloWorldScene::openCaptionDialog(void (HelloWorldScene::*onOk)()) {
    engine::Node* dialog = engine::ui::LayoutLoader::createNode("InputDialog.csb");
    if (!openPopup(dialog, PopupPlace::Second)) return;
    auto* field = findWidget<engine::ui::TextField>(dialog, "tfInput");
    field->setFontName(GameManager::getLocalizedFont());
    field->setPlaceHolder("Input Text");
    // The player's text has no length limit.
    field->setMaxLengthEnabled(false);
    auto* ok = findWidget<engine::ui::Button>(dialog, "frame/btnOk");
    ok->addClickEventListener([this, onOk](engine::Ref*) { (this->*onOk)(); });
    ok->setTitleText(GameManager::getText("ok"));
}

void HelloWorldScene::onModifyLineDone() {
    if (!popupSecond) return;
    // The text is copied out before closePopup, since the field belongs to the dialog being
    // closed. The view is tested again afterwards, as it may not be there to take the caption.
    const std::string caption = findWidget<engine::ui::TextField>(popupSecond, "tfInput")->getString();
    closePopup();
    if (!photoView) return;
    findWidget<engine::ui::Text>(photoView.get(), "frame2/lblText")->setString(caption);
    findWidget<engine::ui::Text>(photoView.get(), "frame/sptBubble/lblText")->setString(caption);
}

void HelloWorldScene::onShareAnimalClick() {
    hideZoomerIcon();
    // Raised before the capture starts, so the flag is already set whenever the capture finishes.
    shareAfterCapture = true;
    capture(0);
}

void HelloWorldScene::onShareAnimalDone() {
    // Cleared before the early return, so a share given up here does not leave the flag raised for
    // a later capture.
    shareAfterCapture = false;
    if (!isPhotoViewOpen()) {
        engine::log("share: the photo view closed before its picture was taken; nothing shared");
        return;
    }
    {
        // The captured file is loaded only to log its width; the picture to share is drawn anew
        // from the scene below.
        engine::RefPtr<engine::Image> shot(engine::Image::create());
        shot->initWithImageFullPath(capturedImagePath);
        engine::logDebug("sp width = %f", static_cast<double>(shot->getWidth()));
    }
    // The lower left corner of the crop: half the crop width left of the view's position and
    // PHOTO_CROP_BELOW_CENTRE under it.
    const engine::Vec2 corner = photoView->getPosition() - engine::Vec2(PHOTO_CROP_WIDTH / 2, PHOTO_CROP_BELOW_CENTRE);
    engine::RefPtr<engine::RenderTexture> crop(engine::RenderTexture::create(static_cast<int>(PHOTO_CROP_WIDTH),
                                                                             static_cast<int>(PHOTO_CROP_HEIGHT)));
    crop->begin();
    // Shifting the whole scene by minus the corner brings that corner to the origin of the render
    // texture, so the crop holds just the wanted part. The first action below moves the scene back
    // to (0, 0) after 0.1 seconds.
    setPosition(-corner);
    crop->visit(this);
    crop->end();
    // The crop goes over the very file whose capture succeeded, whatever was captured since.
    crop->saveToFile(std::filesystem::path(capturedImagePath).filename().string(), engine::RenderTexture::ImageFormat::PNG,
                     true);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFunc::create([this] { setPosition(engine::Vec2(0, 0)); })));
    // Sharing is put off by PHOTO_SHARE_DELAY, counted from the moment the save was requested.
    runAction(engine::Sequence::create(engine::DelayTime::create(PHOTO_SHARE_DELAY),
                                       engine::CallFunc::create([this] { doShare(); })));
}

// Only the pinch flag is dropped here; pinchStarted and isPanning are settled by the next event in
// onAnimalShareTouch.
void HelloWorldScene::onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) { isPinching = false; }
