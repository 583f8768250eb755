/*
 * Fills two popups: the management view, with the equip slots, the summed effects of the equipped
 * relics and a grid of all relics, and the detail view of a single relic. The management view is
 * made afresh at each opening and reads the current state then, so a change made while it is open
 * shows only after it is opened again. Frames carry in their tag the number their click handler
 * needs. The detail opens in the second popup place, apart from the management view in the first.
 */
#include <cstdint>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

using engine::ui::ImageView;
using engine::ui::ScrollView;
using engine::ui::Text;

namespace {
constexpr const char* kManageLayout = "relicManage.csb";
constexpr const char* kDetailLayout = "relicGot.csb";
constexpr const char* kGridFrameImage = "icon_frame.png";
// The grid frame and the detail's frame are drawn 120 wide from 92-unit pictures.
constexpr float kIconFrameScale = 120.0f / 92.0f;
const engine::Size kGridFrameSize(120, 120);
const engine::Vec2 kGridIconPosition(46, 52);
constexpr float kGridWidth = 713;
constexpr float kGridCell = 120;
constexpr float kGridFirstX = 78;
constexpr float kGridPitchX = 140;
constexpr float kGridTopMargin = 30;
constexpr float kGridBottomMargin = 40;
constexpr std::uint8_t kNotOwnedOpacity = 50;
constexpr float kSlotIconScale = 1.2f;
const engine::Vec2 kSlotIconPosition(60, 70);
const engine::Vec2 kDetailIconPosition(60, 70);
constexpr int kHiddenEffectLine = 11;  // the layout has one line more than there are effect kinds
}  // namespace

void HelloWorldScene::onRelicManageClick(engine::Ref*) {
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode(kManageLayout);
    // When the popup does not open, nothing below may look up widgets in the layout.
    if (!openPopup(root, PopupPlace::First)) return;
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblTitle"), "relic management");
    showManagedSlots(root);
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblInnerTitle"), "equipped relic effect");
    showEquippedEffects(findWidget<ScrollView>(root, "frame/svEffects"));
    buildRelicGrid(findWidget<ScrollView>(root, "frame/svRelics"));
}

void HelloWorldScene::showManagedSlots(engine::Node* root) {
    for (int slot = 0; slot < RELIC_SLOT_COUNT; ++slot) {
        ImageView* frame = findWidget<ImageView>(root, "frame/" + indexedName("sptSlot", slot));
        // The slots below this limit are free, so only the later ones get a price and a purchase
        // click.
        if (slot >= RELIC_FREE_SLOT_COUNT) {
            // The layout tags slots 3 and 4 with their numbers: a locked one is bought from here.
            bindClick(frame, &HelloWorldScene::onRelicSlotClick);
            findWidget<Text>(frame, "lblPrice")->setString(std::to_string(relicSlotPrice));
        }
        // A frame without a lock picture gets an empty holder, so that showRelicInSlot has an
        // image to fill in every slot.
        auto* holder = frame->getChildByName<ImageView*>("sptLock");
        if (!holder) {
            holder = ImageView::create();
            frame->addChild(holder);
        }
        if (!isRelicSlotUnlocked(slot)) continue;  // the lock and price stay
        removeRelicPrice(frame);
        const int relic = showRelicInSlot(holder, slot, kSlotIconScale);
        if (relic < 0) continue;
        holder->setPosition(kSlotIconPosition);
        // The tag changes meaning here: onRelicSlotClick reads a slot number from it, but
        // onRelicDetailClick, bound next, reads a relic number. The two must change together.
        frame->setTag(relic);
        bindClick(frame, &HelloWorldScene::onRelicDetailClick);
        frame->setTouchEnabled(true);
    }
}

void HelloWorldScene::showEquippedEffects(ScrollView* effects) {
    // The lines shown stand one under another from the first line's place, at the layout's line pitch.
    const float firstY = findWidget<Text>(effects, "lblEffect0")->getPositionY();
    const float pitch = firstY - findWidget<Text>(effects, "lblEffect1")->getPositionY();
    int shown = 0;
    for (int kind = 0; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
        const int sum = getRelicEffectSum(kind);
        Text* line = findWidget<Text>(effects, indexedName("lblEffect", kind));
        const std::string format = GameManager::getText(indexedName("relic effect format", kind));
        GameManager::setStringWithLocalizedFont(safeFormat(format, {sum}), line);
        // A kind whose sum is zero or negative is hidden and takes up no place.
        line->setVisible(sum > 0);
        if (sum <= 0) continue;
        line->setPositionY(firstY - pitch * static_cast<float>(shown));
        ++shown;
    }
    findWidget<Text>(effects, indexedName("lblEffect", kHiddenEffectLine))->setVisible(false);
    // So few lines fit without scrolling.
    if (shown <= RELIC_SCROLLING_EFFECT_LINES) effects->setEnabled(false);
}

// Lays out every relic of the table, owned or not, in order of relic number, from left to right
// and from the top down.
void HelloWorldScene::buildRelicGrid(ScrollView* grid) {
    const int count = getRelicCount();
    // Rounds up, so a partly filled last row still counts: with 5 columns, 11 relics give (11 + 4)
    // / 5 = 3 rows.
    const int rows = (count + RELIC_GRID_COLUMNS - 1) / RELIC_GRID_COLUMNS;
    const float pitch = static_cast<float>(listItemSpacing) + kGridCell;
    grid->setInnerContainerSize(engine::Size(kGridWidth, static_cast<float>(rows) * pitch + kGridBottomMargin));
    // Read back instead of reusing the height just asked for, since the container may be taller
    // and the rows are placed from its real top.
    const float top = grid->getInnerContainerSize().height;
    for (int relic = 0; relic < count; ++relic) {
        ImageView* frame = ImageView::create(kGridFrameImage);
        frame->setContentSize(kGridFrameSize);
        frame->setScale(kIconFrameScale);
        ImageView* icon = ImageView::create(getRelicIconFile(relic));
        icon->setPosition(kGridIconPosition);
        // The icon lies over the frame; with its touch off, a press reaches the frame, which has
        // the handler and the tag.
        icon->setTouchEnabled(false);
        frame->addChild(icon);
        grid->addChild(frame);
        const int row = relic / RELIC_GRID_COLUMNS;
        // With a spacing of 20 the pitch is 140, and 3 rows ask for a height of 460. From that top
        // the rows stand at 460 + 20 - 140 + 30 = 370, then 230 and 90, while the columns stand at
        // 78, 218 and 358.
        frame->setPosition(engine::Vec2(kGridFirstX + kGridPitchX * static_cast<float>(relic % RELIC_GRID_COLUMNS),
                                        top + static_cast<float>(listItemSpacing) - static_cast<float>(row + 1) * pitch +
                                            kGridTopMargin));
        frame->setTag(relic);
        frame->setName(indexedName("relic", relic));
        addStarToIcon(icon, relic);
        // Only an owned relic opens its detail; the others are dimmed and get no click handler.
        if (isRelicUnlocked(relic)) {
            bindClick(frame, &HelloWorldScene::onRelicDetailClick);
        } else {
            icon->setOpacity(kNotOwnedOpacity);
        }
        frame->setTouchEnabled(true);
    }
}

// Used both for a relic just drawn and for one pressed in the management view, so the title is the
// same in both cases.
void HelloWorldScene::showRelicDetail(int relic) {
    engine::Node* root = engine::ui::LayoutLoader::createNode(kDetailLayout);
    if (!openPopup(root, PopupPlace::Second, true, {"btnBlock", "frame/btnCloseBig", "frame/btnOk"})) return;
    root->setTag(relic);
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblTitle"), "relic got");
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblRelicName"), "relic_" + std::to_string(relic));
    GameManager::setStringWithLocalizedFont(getRelicEffect0(relic), findWidget<Text>(root, "frame/lblEffect0"));
    GameManager::setStringWithLocalizedFont(getRelicEffect1(relic), findWidget<Text>(root, "frame/lblEffect1"));

    ImageView* icon = ImageView::create(getRelicIconFile(relic));
    icon->setPosition(kDetailIconPosition);
    findWidget<ImageView>(root, "frame/sptIconBg")->addChild(icon);
    addStarToIcon(icon, relic);
    findWidget<engine::Node>(root, "frame")->setScale(kIconFrameScale);
    findWidget<engine::ui::Button>(root, "frame/btnOk")->setTitleText(GameManager::getText("ok"));
}

// The sender's tag must be a relic number, as set on the grid frames and the filled slots.
void HelloWorldScene::onRelicDetailClick(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) showRelicDetail(node->getTag());
}
