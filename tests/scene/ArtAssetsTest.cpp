// The shipped art (written by scripts/make-art): every picture the layouts and the scene name is there, decodes,
// and has the size the scene's placing relies on.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/media/Image.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/store/FileUtils.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

// Every frame list the game loads at launch.
const char* const kFrameLists[] = {"rockBg.plist", "mainTree.plist", "star.plist", "tree.plist", "frontRock.plist",
                                   "meerkat.plist", "monkey.plist", "bush.plist"};

std::vector<std::string> numbered(const std::string& head, int from, int to, const std::string& tail = ".png") {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(head + std::to_string(i) + tail);
    return names;
}

// The frames the field, sky and tree builders, the tree's and the plants' scenery, the intro's strips and the
// tap sparkle take by name.
std::map<std::string, std::vector<std::string>> namedFrames() {
    std::vector<std::string> tree = {"treeBack.png", "treeFront.png", "treeFoot.png", "leaf0.png", "leaf1.png",
                                     "leaf2.png", "leaf3.png"};
    for (int tier = 0; tier <= 5; ++tier) {
        tree.push_back("treeBottomHill" + std::to_string(tier) + ".png");
        if (tier > 0) tree.push_back("treeBottomHill" + std::to_string(tier) + "Bottom.png");
    }
    for (int group = 0; group <= 5; ++group) {
        for (int stage = 0; stage <= 4; ++stage) {
            tree.push_back("treeBottomDeco" + std::to_string(group) + "_" + std::to_string(stage) + ".png");
        }
    }
    std::vector<std::string> rocks = {"sky.png", "sun.png", "moon.png", "whiteDot.png", "ground.png", "mountain0.png",
                                      "mountain1.png", "mountain2.png", "mountain3.png"};
    for (const char* kind : {"lionRock", "duckRock"}) {
        for (const std::string& name : numbered(kind, 0, 4)) rocks.push_back(name);
    }
    std::vector<std::string> stars = numbered("star", 0, 2);
    for (int cluster = 0; cluster <= 2; ++cluster) {
        for (const std::string& name : numbered("star" + std::to_string(cluster) + "_", 0, 4)) stars.push_back(name);
    }
    stars.push_back("eff_ptc.png");
    std::vector<std::string> baobabs = {"baobob0.png"};
    for (int stage = 1; stage <= 4; ++stage) {
        for (const std::string& name : numbered("baobob" + std::to_string(stage) + "_", 0, 1)) baobabs.push_back(name);
    }
    std::vector<std::string> bushes = {"bush_a_1.png", "bush_a_2.png", "bush_b_1.png", "bush_b_2.png", "bush_b_3.png",
                                       "bush_c_1.png", "bush_d_1.png", "bush_d_2.png", "bush_d_3.png", "bush_d_4.png"};
    for (const char* kind : {"a", "b", "c", "d", "e"}) {
        for (const std::string& name : numbered(std::string("grass_") + kind + "_", 1, 6)) bushes.push_back(name);
    }
    return {
        {"rockBg.plist", rocks},
        {"mainTree.plist", tree},
        {"star.plist", stars},
        {"tree.plist", baobabs},
        {"frontRock.plist", {"frontRock0.png", "frontRock1.png", "frontRock2.png"}},
        {"meerkat.plist", numbered("meerkat", 0, 4)},
        {"monkey.plist", {"ruby.png", "1.png", "2_1.png", "2_2.png", "3_2.png", "4_2.png", "5_2.png"}},
        {"bush.plist", bushes},
    };
}

// Plain picture files the game loads by name (corner buttons, tabs, rows, collection, shop, achievements,
// effects, field, logo, toast, the title screen, the intro, the relic list, the settings and the weather), those
// of screens still to come included.
std::vector<std::string> sceneFiles() {
    std::vector<std::string> names = {
        "capture_mode.png", "capture_off.png", "capture_on.png", "daily_quest_off.png", "daily_quest_on.png",
        "option_off.png", "option_on.png", "achievement_2.png", "btnRecord.png", "MainBtn_On_pixel.png",
        "MainBtn_Off_pixel.png", "res/fild_bounus.png", "skill0.png", "skill1.png", "skill2.png", "skill3.png",
        "res/icon_frame_1_120X120.png", "progressBarBack.png", "progressBar.png", "UI/shop/blessing_shoure.png",
        "UI/shop/leaf.png", "UI/shop/gem_free.png", "UI/shop/gem.png", "UI/shop/sunshine_free.png",
        "UI/shop/sunshine.png", "UI/shop/shield of odin_1.png", "UI/shop/attack.png", "UI/shop/play.png",
        "icon_dia_white.png", "arrow.png", "hand 1_w.png", "UI/icon/attack.png", "UI/shop/odin.png",
        "UI/shop/rain.png", "notice_point_1.png", "notice_point_2.png", "land_2.png", "redBackground.jpg",
        "greenBackground.jpg", "blueBackground.jpg", "text_buble_fram_1.png", "text_buble_s_leaf.png",
        "icon_relic.png", "zindle5.png", "whiteBigCircle.png", "blackSquare.png", "whiteSquare.png",
        "sptChecked.png", "ui_list_bg.png", "btnCreate.png", "btnCreateDown.png", "btnUpgrade.png",
        "btnUpgradeDown.png", "btnDisabled.png", "icon_time.png", "icon_lifetab.png", "title_background.png",
        "logotitle_b.png", "Aurora_loop.png", "capture_bg_day.png", "capture_bg_night.png", "backLight.png",
        "sptAnimalIn.png", "sptAnimalOut.png", "label_n.png", "label_r.png", "label_u.png", "label_l.png",
        "sptLockBorder.png", "UI/icon/icon_frame_2_120X120.png", "btnSelected.png", "ui_list_bg_locked.png",
        "sptStar.png", "daily_quest_alert.png", "frame_on.png", "frame_off.png", "button_1.png", "button_2.png",
        "africaIcon.png", "asiaIcon.png", "bush/bush_c_1.png", "icon_frame.png", "closeCaptureMode.png",
        "logo_3.png"};
    for (int i = 0; i <= 14; ++i) names.push_back("res/ui-icons/fild_" + std::to_string(i) + ".png");
    for (const std::string& note : numbered("note_", 0, 4)) names.push_back(note);
    return names;
}

// Picture members of the layout format, and whether the node reads them as frames.
void collectLayoutPictures(const rapidjson::Value& node, std::set<std::string>& files, std::set<std::string>& frames) {
    if (!node.IsObject()) return;
    static const char* const kMembers[] = {"image", "normal", "pressed", "disabled", "backgroundImage", "bar",
                                           "progressBar", "ball", "ballPressed", "ballDisabled", "background",
                                           "backgroundSelected", "cross", "backgroundDisabled", "crossDisabled"};
    const auto source = node.FindMember("source");
    const bool asFrames = source != node.MemberEnd() && source->value.IsString() &&
                          std::string(source->value.GetString()) == "frame";
    for (const char* member : kMembers) {
        const auto it = node.FindMember(member);
        if (it != node.MemberEnd() && it->value.IsString() && it->value.GetStringLength() > 0) {
            (asFrames ? frames : files).insert(it->value.GetString());
        }
    }
    const auto children = node.FindMember("children");
    if (children != node.MemberEnd() && children->value.IsArray()) {
        for (const auto& child : children->value.GetArray()) collectLayoutPictures(child, files, frames);
    }
}

class ArtAssetsTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({"res", "UI", "fonts", "spine", "batchs", "sound", "animation"});
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
    }
    void TearDown() override {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        GameManager::languageSheet.clear();
        SceneTest::TearDown();
    }

    // The decoded picture, or null with a failure naming it.
    static engine::Image* shipped(const std::string& name) {
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(name)) << name << " is not found through the search paths";
        engine::Image* image = engine::Image::create();
        if (!image->initWithImageFile(name) || image->isEmpty()) {
            ADD_FAILURE() << name << " does not decode";
            return nullptr;
        }
        return image;
    }

    static void loadFrameLists() {
        for (const char* list : kFrameLists) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(list)) << list;
        }
    }
    static engine::Size frameSize(const std::string& name) {
        return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name)->getOriginalSize();
    }
};

TEST_F(ArtAssetsTest, EveryPictureTheLayoutsNameIsShipped) {
    std::set<std::string> files, frames, layouts;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MQ_SOURCE_DIR) + "/assets/UI")) {
        if (entry.path().extension() != ".csb") continue;
        const std::string name = entry.path().filename().string();
        layouts.insert(name);
        rapidjson::Document doc;
        doc.Parse(engine::FileUtils::getInstance().getStringFromFile(name).c_str());
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("root")) << name;
        collectLayoutPictures(doc["root"], files, frames);
    }
    ASSERT_TRUE(layouts.count("HorizontalLayer.csb"));
    EXPECT_GE(files.size(), 20u) << "the scan found too few pictures to be reading the layouts";
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        shipped(name);
    }
    loadFrameLists();
    for (const std::string& name : frames) {
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance().hasSpriteFrame(name)) << name;
    }
}

TEST_F(ArtAssetsTest, EveryPictureTheSceneLoadsByFileIsShipped) {
    testsupport::LogCapture log;
    for (const std::string& name : sceneFiles()) {
        SCOPED_TRACE(name);
        shipped(name);
        EXPECT_FALSE(engine::TextureCache::getInstance().addImage(name)->isPlaceholder());
    }
    EXPECT_EQ(log.all(), "");
}

TEST_F(ArtAssetsTest, EveryAnimalKindAndRelicHasItsOwnIcon) {
    world->loadAnimalCSV();
    world->loadRelicCSV();
    ASSERT_FALSE(world->csvAnimalSpineAtlas.empty());
    ASSERT_GT(world->getRelicCount(), 0);
    std::vector<std::string> icons;
    for (const std::string& atlas : world->csvAnimalSpineAtlas) {
        ASSERT_TRUE(atlas.ends_with(".atlas")) << atlas;
        icons.push_back("res/ui-icons/icon_" + atlas.substr(0, atlas.size() - 6) + ".png");
    }
    for (int relic = 0; relic < world->getRelicCount(); ++relic) icons.push_back(world->getRelicIconFile(relic));
    for (int plant = 0; plant <= 14; ++plant) icons.push_back("res/ui-icons/fild_" + std::to_string(plant) + ".png");
    // Kinds that share an atlas share a picture; every other icon is a picture of its own.
    std::map<std::string, std::string> byContent;
    for (const std::string& name : std::set<std::string>(icons.begin(), icons.end())) {
        SCOPED_TRACE(name);
        if (!shipped(name)) continue;
        const std::string bytes = engine::FileUtils::getInstance().getStringFromFile(name);
        const auto [it, fresh] = byContent.emplace(bytes, name);
        EXPECT_TRUE(fresh) << name << " is the same picture as " << it->second;
    }
}

TEST_F(ArtAssetsTest, FrameListsHoldEveryFrameOnARealSheet) {
    testsupport::LogCapture log;
    loadFrameLists();
    auto& cache = engine::SpriteFrameCache::getInstance();
    const auto named = namedFrames();
    for (const char* list : kFrameLists) {
        SCOPED_TRACE(list);
        rapidjson::Document doc;
        doc.Parse(engine::FileUtils::getInstance().getStringFromFile(list).c_str());
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("frames") && doc["frames"].IsObject());
        std::set<std::string> listed;
        for (const auto& frame : doc["frames"].GetObject()) listed.insert(frame.name.GetString());
        for (const std::string& name : named.at(list)) EXPECT_TRUE(listed.count(name)) << name;
        for (const std::string& name : listed) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(cache.hasSpriteFrame(name));
            engine::SpriteFrame* frame = cache.getSpriteFrameByName(name);
            engine::Texture* sheet = frame->getTexture();
            ASSERT_NE(sheet, nullptr);
            EXPECT_FALSE(sheet->isPlaceholder());
            const engine::Rect& r = frame->getRect();
            EXPECT_GE(r.origin.x, 0);
            EXPECT_GE(r.origin.y, 0);
            EXPECT_LE(r.origin.x + r.size.width, sheet->getPixelsWide());
            EXPECT_LE(r.origin.y + r.size.height, sheet->getPixelsHigh());
            EXPECT_GE(frame->getOriginalSize().width, r.size.width);
            EXPECT_GE(frame->getOriginalSize().height, r.size.height);
        }
    }
    EXPECT_EQ(log.all(), "");
}

TEST_F(ArtAssetsTest, FieldPicturesFitHowTheFieldPlacesThem) {
    loadFrameLists();
    // Strips stretched sideways: one or two pixels wide.
    EXPECT_EQ(frameSize("sky.png").width, 1);
    EXPECT_EQ(frameSize("ground.png").width, 2);
    engine::Image* land = shipped("land_2.png");
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->getWidth(), 1);

    // The sky (top at 750 by night, 1080 by day, 164 taller than its picture) reaches down to the mountains' feet.
    const float skyHeight = frameSize("sky.png").height + 164;
    EXPECT_GE(skyHeight, 750);
    EXPECT_LE(1080 - skyHeight, 361);
    // The ground (its batch at y -1) reaches up under the mountains' feet.
    EXPECT_GE(frameSize("ground.png").height - 1, 366);

    // Mountains at scale 2 leave no gap: 0 then 1 from the left edge, 2 ending at 2110, 3 at the field's end.
    const float end1 = 2 * (frameSize("mountain0.png").width + frameSize("mountain1.png").width);
    const float start2 = 2110 - 2 * frameSize("mountain2.png").width;
    const float start3 = 2668 - 2 * frameSize("mountain3.png").width;
    EXPECT_GE(end1, start2);
    EXPECT_GE(2110, start3);

    // The tree: children are placed about x 128 of the back, the trunk stands on the ground line, the four leaf
    // spots lie on the front picture.
    EXPECT_EQ(frameSize("treeBack.png").width, 256);
    EXPECT_LE(214 - frameSize("treeFoot.png").height / 2, 0);
    const engine::Size front = frameSize("treeFront.png");
    for (const engine::Vec2 spot : {engine::Vec2(32, 177), engine::Vec2(93, 229), engine::Vec2(170, 231), engine::Vec2(231, 181)}) {
        EXPECT_TRUE(spot.x > 0 && spot.x < front.width && spot.y > 0 && spot.y < front.height) << spot.x << "," << spot.y;
    }
    // Each hill (bottom-anchored at its place) reaches up under the tree's foot at the height of its tier.
    struct Tier { float hillY, treeY; };
    const Tier tiers[] = {{280, 303}, {272, 311}, {272, 331}, {252, 338}, {245, 343}, {243, 358}};
    for (int tier = 0; tier <= 5; ++tier) {
        EXPECT_GE(tiers[tier].hillY + frameSize("treeBottomHill" + std::to_string(tier) + ".png").height, tiers[tier].treeY)
            << "tier " << tier;
    }
    // Front rock 1 starts at 534, after rock 0 ends.
    EXPECT_LE(frameSize("frontRock0.png").width, 534);
}

TEST_F(ArtAssetsTest, PicturesKeepTheFormatsAndSizesTheirUsersNeed) {
    // The tree's gain icon is shown at 0.8 beside an 18 px "+1": drawn at the size that scale gives it.
    engine::Image* gain = shipped("icon_lifetab.png");
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->getWidth(), 30);
    EXPECT_EQ(gain->getHeight(), 30);
    // The title's backdrop fills a portrait screen, where it stands upright.
    engine::Image* title = shipped("title_background.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getWidth(), 750);
    EXPECT_EQ(title->getHeight(), 1334);
    // The progress bar is a nine-slice source with 5-pixel caps.
    engine::Image* bar = shipped("progressBar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->getWidth(), 11);
    EXPECT_GE(bar->getHeight(), 11);
    // The backdrops assume one-pixel pictures.
    for (const char* name : {"blackSquare.png", "whiteSquare.png"}) {
        engine::Image* square = shipped(name);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->getWidth(), 1);
        EXPECT_EQ(square->getHeight(), 1);
    }
    // The tint overlays are real JPEG files (decoded by content), one field view in size, without alpha, each
    // strong in its own channel.
    for (int channel = 0; channel < 3; ++channel) {
        const char* name = std::array{"redBackground.jpg", "greenBackground.jpg", "blueBackground.jpg"}[channel];
        SCOPED_TRACE(name);
        const std::string bytes = engine::FileUtils::getInstance().getStringFromFile(name);
        ASSERT_GE(bytes.size(), 3u);
        EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF"));
        engine::Image* tint = shipped(name);
        ASSERT_NE(tint, nullptr);
        EXPECT_EQ(tint->getWidth(), 1334);
        EXPECT_EQ(tint->getHeight(), 750);
        EXPECT_FALSE(tint->hasAlpha());
        const std::uint8_t* middle = tint->getData() + (375 * 1334 + 667) * engine::Image::BYTES_PER_PIXEL;
        for (int c = 0; c < 3; ++c) {
            if (c == channel) EXPECT_GE(middle[c], 240) << "channel " << c;
            else EXPECT_LE(middle[c], 60) << "channel " << c;
        }
    }
}

}  // namespace
