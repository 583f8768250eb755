/*
 * Opens the management popup, a scrolling grid with one cell for each owned animal above a list of
 * herd and hunter figures. The stored ids are filtered by area first, and that list then decides
 * the rows, the cells and the owned count. Each cell carries its stored id as its tag, which the
 * click handler reads to open the detail view. The grid is a snapshot: it is built on opening and
 * does not follow later changes to the herd.
 */
#include <string>
#include <vector>

#include "animals/AnimalArea.h"
#include "animals/StoredAnimalIds.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/scene/Sprite.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr float kCellSize = 120;
constexpr float kFirstColumnX = 78;
constexpr float kRowOffsetY = 60;
constexpr float kInnerPadding = 40;

std::string text(const char* key) { return GameManager::getInstance()->getText(key); }

// The owned ids in id order, each with whether it is kept off the field.
struct OwnedId {
    // The stored id, not the catalogue index; two animals of one species are two entries.
    int id;
    bool isProtected;
};

}  // namespace

// An unknown or empty class falls through to the normal label, as it does for the rareness text of
// the animal-got popup.
std::string HelloWorldScene::gradeLabelFile(const std::string& animalClass) {
    if (animalClass == "rare") return "label_r.png";
    if (animalClass == "unique") return "label_u.png";
    if (animalClass == "limited") return "label_l.png";
    return "label_n.png";
}

int HelloWorldScene::getProtectedAnimalCount() const { return getTotalAnimalCountInArea(AREA_PROTECTED); }

void HelloWorldScene::onManageCharacterClick(engine::Ref*) {
    // While a draw is running the new animal may be counted but not yet stored under an id, so the
    // grid and the figures could disagree.
    if (creatingAnimal) return;
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("animalManage.csb");
    if (!openPopup(root, PopupPlace::First)) return;
    engine::Node* frame = findWidget<engine::ui::Widget>(root, "frame");
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(frame, "lblTitle"), "manage animal");

    std::vector<OwnedId> owned;
    for (int id : storedAnimalIds()) {
        const int area = getArea(id);
        if (isOwnedArea(area)) owned.push_back({id, area == AREA_PROTECTED});
    }
    const int n = static_cast<int>(owned.size());

    auto* grid = findWidget<engine::ui::ScrollView>(frame, "svAnimals");
    grid->setClippingEnabled(true);
    // Rounds up, so a partly filled last row gets its space: with 4 columns, 9 animals need 3
    // rows, 8 need 2 and none need 0.
    const int rows = (n + MANAGE_COLUMNS - 1) / MANAGE_COLUMNS;
    grid->setInnerContainerSize(engine::Size(MANAGE_INNER_WIDTH, rows * MANAGE_ROW_PITCH + kInnerPadding));
    // Read back from the container instead of reusing the size asked for, so the rows hang from
    // its real top edge even if it is taller than requested.
    const float top = grid->getInnerContainer()->getContentSize().height;
    for (int i = 0; i < n; ++i) {
        const int species = getAnimalIndexForID(owned[i].id);
        auto* cell = engine::ui::ImageView::create("UI/icon/icon_frame_2_120X120.png");
        cell->ignoreContentAdaptWithSize(false);
        cell->setContentSize(engine::Size(kCellSize, kCellSize));
        engine::Sprite* grade = engine::Sprite::create(gradeLabelFile(catalogueCell(csvAnimalClass, species)));
        grade->setAnchorPoint(engine::Vec2(0, 1));
        grade->setPosition(engine::Vec2(0, kCellSize));
        cell->addChild(grade, 1);
        // The icon file follows from the atlas name: "bird_2.atlas" leads to
        // "res/ui-icons/icon_bird_2.png".
        auto* icon = engine::ui::ImageView::create(
            "res/ui-icons/icon_" + iconStemOfAtlas(catalogueCell(csvAnimalSpineAtlas, species)) + ".png");
        // The icon covers the middle of the cell, so it must not take the tap meant for the cell.
        icon->setTouchEnabled(false);
        icon->setPosition(engine::Vec2(kCellSize / 2, kCellSize / 2));
        cell->addChild(icon);
        if (owned[i].isProtected) {
            engine::Sprite* lock = engine::Sprite::create("sptLockBorder.png");
            lock->setPosition(engine::Vec2(20, 20));
            cell->addChild(lock);
        }
        grid->addChild(cell);
        // Fills from left to right and then downwards, with y counted from the top edge. With 4
        // columns, i = 5 is column 1 of the second row: x is one pitch plus 78, y is top less two
        // row pitches plus 60.
        cell->setPosition(engine::Vec2((i % MANAGE_COLUMNS) * MANAGE_CELL_PITCH_X + kFirstColumnX,
                                       top - (i / MANAGE_COLUMNS + 1) * MANAGE_ROW_PITCH + kRowOffsetY));
        // onAnimalDetailClickFromInventory reads this tag back as a stored id, so it must not
        // become the species index.
        cell->setTag(owned[i].id);
        cell->setName(indexedName("animal", owned[i].id));  // so that a script can tap it by its path
        cell->setTouchEnabled(true);
        bindClick(cell, &HelloWorldScene::onAnimalDetailClickFromInventory);
    }

    const int attackerLevel =
        engine::KeyValueStore::getInstance().getIntegerForKey(scenekeys::kAttackerLevel, 0);
    // The order decides which numbered label shows which figure. MANAGE_STAT_COUNT must equal the
    // number of entries: a smaller value does not compile, and a larger one leaves entries with a
    // null text key.
    const std::pair<const char*, int> stats[MANAGE_STAT_COUNT] = {
        {"max animal possess count", getMaxAnimalPossessCount()},
        {"animal have", n},
        {"animal protected", getProtectedAnimalCount()},
        {"total survival power", getTotalSurvivalPower()},
        {"next hunter level", attackerLevel},
        {"next hunter attack", getAttackerPower(attackerLevel)},
    };
    for (int k = 0; k < MANAGE_STAT_COUNT; ++k) {
        findWidget<engine::ui::Text>(frame, indexedName("lbl", k))
            ->setString(safeFormat("%s: %d", {text(stats[k].first), stats[k].second}));
    }
}

void HelloWorldScene::onAnimalDetailClickFromInventory(engine::Ref* sender) {
    // A sender that is not a node makes the cast give null, and the tap is ignored.
    if (auto* cell = dynamic_cast<engine::Node*>(sender)) showAnimalDetailFromInventory(cell->getTag());
}
