// Every text of every shipped layout, in each language of the language sheet and its font, fits its box: a text
// area holds its wrapped lines, and a text (or a button's title) stays inside the nearest widget around it
// that has a size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/media/TextLayout.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Label.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "scene/HelloWorldScene.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextBoxes.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// Texts the code puts into a layout's text under another key than the one the file holds, by file and path.
const std::multimap<std::pair<std::string, std::string>, std::string> kCodeKeys = {
    {{"dialog.csb", "frame/lblTitle"}, "ask reset skill"},
    {{"dialog.csb", "frame/lblTitle"}, "exit game"},
    {{"dialog.csb", "frame/btnOk"}, "yes"},
    {{"dialog.csb", "frame/btnCancel"}, "no"},
    {{"Prologue.csb", "btnOk"}, "ok"},
    {{"Prologue.csb", "lblPrologue1"}, "prologue 2"},
    {{"animalShare.csb", "frame/btnTake/lblText"}, "take picture again"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem1"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem2"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem3"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem4"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem5"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem6"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem7"},
    {{"popup.csb", "frame/lblTitle"}, "talk gem8"},
    {{"relicGot.csb", "frame/lblRelicName"}, "relic_4"},
    {{"relicGot.csb", "frame/lblRelicName"}, "relic_10"},
    {{"relicGot.csb", "frame/lblRelicName"}, "relic_17"},
    {{"relicGot.csb", "frame/lblEffect1"}, "relic effect format5"},
    {{"HorizontalLayer.csb", "svSkill/innerContainer/item0/lblDescription"}, "relic_4"},
    {{"HorizontalLayer.csb", "svSkill/innerContainer/item0/lblDescription"}, "relic_17"},
    {{"HorizontalLayer.csb", "svSkill/innerContainer/item0/btnUpgrade/lblDescription"}, "getting ready"},
    {{"HorizontalLayer.csb", "svSkill/innerContainer/item0/btnUpgrade/lblDescription"}, "equipped"},
    {{"HorizontalLayer.csb", "svSkill/innerContainer/item0/btnUpgrade/lblPrice"}, "unequip"},
    {{"defenseReady.csb", "frame/lblTitle"}, "Time left 00:59:59"},
    {{"defenseReady.csb", "frame/btnOk/lblText"}, "get off"},
    {{"defenseFailed.csb", "frame/lblTitle"}, "defense success"},
    {{"defenseFailed.csb", "frame/btnOk/lblText"}, "defense success ok"},
    {{"defenseFailed.csb", "frame/btnOk/lblText"}, "defense failed ok"},
    {{"defenseFailed.csb", "frame/lblResultTitle3"}, "receive"},
    {{"defenseFailed.csb", "frame/lblResultTitle4"}, "hunter level rose"},
    {{"defenseMultiple.csb", "frame/lblResultTitle5"}, "hunter level reduce"},
    {{"animalDetail.csb", "frame/btnInput/sptDescription"}, "show"},
    {{"animalDetail.csb", "frame/btnInput/sptDescription"}, "put in"},
};

// Texts the code composes from keys and numbers, made in the language being checked, by file and path.
std::vector<std::string> composedTexts(const std::string& file, const std::string& path) {
    // These are finished texts in the current language, so overflows sets them without passing
    // them through getText again. They are made anew at each call, which means the language has to
    // be set before this runs.
    std::vector<std::string> texts;
    if (file == "rewardPopup.csb" && path == "frame/lblTitle") {
        // Both ends belong to the range, so a reward kind numbered outside it goes unmeasured
        // until the bounds are moved.
        for (int kind = VIDEO_REWARD_SKILL_RESET; kind <= VIDEO_REWARD_LIFE; ++kind) {
            texts.push_back(HelloWorldScene::getVideoRewardTitle(kind));
        }
    }
    if (file == "dialog.csb" && path == "frame/lblTitle") {
        for (int offer = 0; offer < 4; ++offer) texts.push_back(HelloWorldScene::getPresentOfferText(offer));
    }
    // For any other file or path the list is empty, and the second loop in overflows then does
    // nothing.
    return texts;
}

// Each value goes to GameManager::setLanguageType as it stands. A language left out here is not
// measured at all.
const int kLanguages[] = {GameManager::LANGUAGE_KOREAN, GameManager::LANGUAGE_JAPANESE, 0};

using testsupport::inside;
using testsupport::naturalSize;
using testsupport::worldBox;
// Tolerance for the height, title and overlap comparisons below, so that rounding in text
// measurement does not count as a fault.
constexpr float kSlack = testsupport::kTextSlack;

// Builds the path upwards by putting each parent's name in front: "lblText", then "btnOk/lblText",
// then "frame/btnOk/lblText". The root's own name is left out, so the root itself gives an empty
// path. The result must match the paths in kCodeKeys and composedTexts letter for letter, or their
// extra texts are skipped without notice.
std::string pathOf(Node* node, Node* root) {
    std::string path;
    for (Node* n = node; n && n != root; n = n->getParent()) path = n->getName() + (path.empty() ? "" : "/") + path;
    return path;
}

// The nearest ancestor that is a widget with a size on both axes: the box a text must stay in.
Node* boxAround(Node* node) {
    // Starts at the parent, so a text is never taken as its own box. The walk does not stop at the
    // layout's root and can go on into the scene.
    for (Node* n = node->getParent(); n; n = n->getParent()) {
        const engine::Size s = n->getContentSize();
        // Plain nodes and widgets with a zero side are passed over, so the limit may come from
        // several levels up.
        if (dynamic_cast<engine::ui::Widget*>(n) && s.width > 0 && s.height > 0) return n;
    }
    // With no sized widget above the text, check leaves out its containment test.
    return nullptr;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.getMinX())) + ", " + std::to_string(static_cast<int>(r.getMinY())) +
           ")-(" + std::to_string(static_cast<int>(r.getMaxX())) + ", " + std::to_string(static_cast<int>(r.getMaxY())) + ")";
}

// Loads one layout at a time into the scene, puts each text it may show into its node and measures
// the result. The checks append messages to the caller's vector instead of asserting, which lets
// the second test feed them a text that is meant to fail.
class LayoutTextFitTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store lives in the test's own temporary directory, so nothing is read from or left
        // in a store elsewhere.
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(dir.file("store.sqlite")));
        // The staged assets: the game's files and the two fonts.
        engine::FileUtils::getInstance().setResourceRoot(std::string(MQ_BINARY_DIR) + "/assets");
        // Layouts are asked for by bare name, such as "dialog.csb", and are found through these
        // directories. They have to be in place before the language sheet is loaded.
        engine::FileUtils::getInstance().setSearchPaths({"res", "UI", "fonts", "spine", "batchs"});
        GameManager::loadLanguageSheet();
        // getText gives an unknown key back as it is, so with an empty sheet the test would
        // measure keys instead of translations.
        ASSERT_FALSE(GameManager::languageSheet.empty());
    }
    // The sheet, the store and the file access are shared by the whole process and would carry
    // over into the next test. The store is closed here, before the member dir that holds its file
    // is destroyed.
    void TearDown() override {
        GameManager::languageSheet.clear();
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    // The faults of one layout in the current language, one line each.
    std::vector<std::string> overflows(const std::string& file) {
        std::vector<std::string> faults;
        Node* root = engine::ui::LayoutLoader::createNode(file);
        // Reported as a fault, because a layout without nodes would otherwise pass for having no
        // texts.
        if (!root) return {file + ": does not load"};
        scene->addChild(root);
        std::vector<Node*> nodes = {root};
        // Collects the tree breadth first while the vector grows. The loop goes by index and reads
        // size() again at each step, because push_back may move the storage and make iterators
        // invalid.
        for (size_t i = 0; i < nodes.size(); ++i) {
            for (Node* child : nodes[i]->getChildren()) nodes.push_back(child);
        }
        for (Node* node : nodes) {
            if (dynamic_cast<engine::ui::TextField*>(node)) continue;  // the player's own text
            if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
                const std::string path = pathOf(node, root);
                // The list of keys is made once, before the body replaces the string, so the
                // file's own key is still the first one measured.
                for (const std::string& key : keysOf(file, path, text->getString())) {
                    GameManager::setStringWithLocalizedFont(GameManager::getText(key), text);
                    check(faults, file, root, text, text->getVirtualRenderer(), key);
                }
                for (const std::string& composed : composedTexts(file, path)) {
                    GameManager::setStringWithLocalizedFont(composed, text);
                    check(faults, file, root, text, text->getVirtualRenderer(), composed);
                }
            } else if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
                // An entry of kCodeKeys that names a button itself, not a text inside it, is used
                // here. A button without a title and without an entry gives no keys and is passed
                // over.
                for (const std::string& key : keysOf(file, pathOf(node, root), button->getTitleText())) {
                    // The font is set along with the title, since the measured size depends on the
                    // font of the current language.
                    button->setTitleText(GameManager::getText(key));
                    button->setTitleFontName(GameManager::getLocalizedFont());
                    checkTitle(faults, file, root, button, key);
                }
            }
        }
        // Taken out before the next layout is loaded, so layouts do not pile up in the scene.
        root->removeFromParent();
        return faults;
    }

    // The layout's own text (a key of the sheet, or a number or mark standing for what the code shows there,
    // which getText gives back as it is), and the keys the code shows there.
    static std::vector<std::string> keysOf(const std::string& file, const std::string& path, const std::string& text) {
        std::vector<std::string> keys;
        // A text that is empty in the file is measured only with the texts listed for it in
        // kCodeKeys or composedTexts.
        if (!text.empty()) keys.push_back(text);
        // Yields all entries for the exact file and path: "popup.csb" with "frame/lblTitle" gives
        // eight, "talk gem1" to "talk gem8". No match gives an empty range.
        const auto [from, to] = kCodeKeys.equal_range({file, path});
        for (auto it = from; it != to; ++it) keys.push_back(it->second);
        return keys;
    }

    // Makes three separate tests: lines against the text area, the box against the widget around
    // it, and the letters against siblings. One text can therefore add several faults. The key
    // serves only to name the text in the message.
    static void check(std::vector<std::string>& faults, const std::string& file, Node* root, engine::ui::Text* text,
                      engine::Label* label, const std::string& key) {
        // Both conditions are needed to skip a text; one that is merely hidden is still measured.
        if (!text->isVisible() && text->getOpacity() == 0) return;
        const std::string where = file + ": " + pathOf(text, root) + " \"" + key + "\": ";
        const engine::Size area = text->isIgnoreContentAdaptWithSize() ? text->getTextAreaSize() : text->getContentSize();
        if (area.width > 0) {
            // The lines are wrapped at the area's width, so what can overflow here is the height.
            // An area of height 0 sets no limit.
            const engine::Size lines = naturalSize(label, area.width);
            if (area.height > 0 && lines.height > area.height + kSlack) {
                faults.push_back(where + "its lines are " + std::to_string(static_cast<int>(lines.height)) +
                                 " high in a box of " + std::to_string(static_cast<int>(area.height)));
            }
        }
        if (Node* box = boxAround(text)) {
            // Both boxes are taken in world space, since the text and the widget around it may be
            // several levels apart.
            const Rect drawn = worldBox(text, text->getContentSize());
            const Rect limit = worldBox(box, box->getContentSize());
            if (!inside(drawn, limit)) {
                faults.push_back(where + describe(drawn) + " reaches out of " + pathOf(box, root) + " " + describe(limit));
            }
        }
        // Nor do its letters run under a button, a picture or another text beside it (one that holds the
        // text whole is its background or a cover).
        const Rect letters = lettersBox(text, label);
        for (Node* sibling : text->getParent()->getChildren()) {
            // Only siblings are compared; a picture under another parent is not seen here.
            if (sibling == text || !sibling->isVisible() || !coversText(sibling)) continue;
            Rect other = worldBox(sibling, sibling->getContentSize());
            if (auto* neighbour = dynamic_cast<engine::ui::Text*>(sibling)) other = lettersBox(neighbour, neighbour->getVirtualRenderer());
            // With letters from x 10 to 110, a button from 100 to 200 on the same line is a fault,
            // while a picture from 0 to 200 that also holds them in height is not.
            if (overlap(letters, other) && !inside(letters, other)) {
                faults.push_back(where + describe(letters) + " runs under " + pathOf(sibling, root) + " " + describe(other));
            }
        }
    }

    // Where the lines are drawn: the text's box, or in a text area the lines' own size placed by the alignment.
    static Rect lettersBox(engine::ui::Text* text, engine::Label* label) {
        const engine::Size box = text->getContentSize();
        const engine::Size area = label->getDimensions();
        if (area.width <= 0) return worldBox(text, box);
        const engine::Size lines = naturalSize(label, area.width);
        // Cut to the box, so lines that are too high are reported by the area test and not again
        // as running into a neighbour.
        const float w = std::min(lines.width, box.width), h = std::min(lines.height, box.height);
        // Starts from left and top, with y counted upwards. In a box of 200 x 100, centred lines
        // of 120 x 40 at the top get x = 40 and y = 60.
        float x = 0, y = box.height - h;
        if (label->getHorizontalAlignment() == engine::TextHAlignment::CENTER) x = (box.width - w) / 2;
        if (label->getHorizontalAlignment() == engine::TextHAlignment::RIGHT) x = box.width - w;
        if (label->getVerticalAlignment() == engine::TextVAlignment::CENTER) y = (box.height - h) / 2;
        if (label->getVerticalAlignment() == engine::TextVAlignment::BOTTOM) y = 0;
        // Either corner may come out smaller if a parent mirrors the text, so the rectangle is put
        // together from minimum and distance.
        const Vec2 a = text->convertToWorldSpace(Vec2(x, y)), b = text->convertToWorldSpace(Vec2(x + w, y + h));
        return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    static bool coversText(Node* node) {
        return dynamic_cast<engine::ui::Button*>(node) || dynamic_cast<engine::ui::ImageView*>(node) ||
               dynamic_cast<engine::ui::Text*>(node);
    }

    // The boxes must share more than the slack on both axes. Boxes that merely touch, one ending
    // at 100 and the other starting there, do not overlap.
    static bool overlap(const Rect& a, const Rect& b) {
        return a.getMinX() < b.getMaxX() - kSlack && b.getMinX() < a.getMaxX() - kSlack &&
               a.getMinY() < b.getMaxY() - kSlack && b.getMinY() < a.getMaxY() - kSlack;
    }

    static void checkTitle(std::vector<std::string>& faults, const std::string& file, Node* root,
                           engine::ui::Button* button, const std::string& key) {
        engine::Label* title = button->getTitleRenderer();
        if (!title) return;
        // A title is measured without a wrap width, hence the 0, and compared with the button
        // itself rather than with a widget around it.
        const engine::Size text = naturalSize(title, 0);
        const engine::Size size = button->getContentSize();
        if (text.width > size.width + kSlack || text.height > size.height + kSlack) {
            faults.push_back(file + ": " + pathOf(button, root) + " title \"" + key + "\": " +
                             std::to_string(static_cast<int>(text.width)) + " x " + std::to_string(static_cast<int>(text.height)) +
                             " on a button of " + std::to_string(static_cast<int>(size.width)) + " x " +
                             std::to_string(static_cast<int>(size.height)));
        }
    }

    testsupport::TempDir dir;
};

TEST_F(LayoutTextFitTest, EveryTextOfEveryLayoutFitsItsBoxInEveryLanguage) {
    std::set<std::string> layouts;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MQ_SOURCE_DIR) + "/assets/UI")) {
        // The set sorts the names, so faults come in the same order on every run; a directory
        // iterator promises no order.
        if (entry.path().extension() == ".csb") layouts.insert(entry.path().filename().string());
    }
    // An empty or wrong directory would otherwise let the test pass without measuring anything.
    ASSERT_TRUE(layouts.count("dialog.csb"));
    for (int language : kLanguages) {
        // Must come before overflows, as getText, the font and the composed texts depend on it.
        // The layouts are loaded again for each language because measuring overwrites the keys
        // they hold.
        GameManager::setLanguageType(language);
        for (const std::string& file : layouts) {
            // ADD_FAILURE does not end the test, so one run lists the faults of all layouts and
            // languages.
            for (const std::string& fault : overflows(file)) ADD_FAILURE() << "language " << language << ": " << fault;
        }
    }
}

// The check itself: a question too long for the dialog's frame is caught, and one that fits is not.
TEST_F(LayoutTextFitTest, ATextWiderThanItsFrameIsCaught) {
    GameManager::setLanguageType(0);
    Node* root = engine::ui::LayoutLoader::createNode("dialog.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    auto* title = dynamic_cast<engine::ui::Text*>(root->getChildByName("frame")->getChildByName("lblTitle"));
    ASSERT_NE(title, nullptr);
    std::vector<std::string> faults;
    // The strings are set directly and are not keys; "short" and "long" below are just labels for
    // the message.
    GameManager::setStringWithLocalizedFont("Reset?", title);
    check(faults, "dialog.csb", root, title, title->getVirtualRenderer(), "short");
    EXPECT_TRUE(faults.empty());
    GameManager::setStringWithLocalizedFont(std::string(80, 'W'), title);
    check(faults, "dialog.csb", root, title, title->getVirtualRenderer(), "long");
    // The vector was still empty after the short text, so the single fault comes from the long
    // one.
    EXPECT_EQ(faults.size(), 1u);
}

}  // namespace
