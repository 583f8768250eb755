/*
 * Builds the main scene's scenery: the scrolling field, the sky behind it, the sprites on both, a
 * hidden colour panel and the markers at the screen edges. buildFieldView() has to run before the
 * steps that use fieldView, and buildSpriteBatches() before those that put sprites into a batch.
 * visibleSize must be set before the sky and the edge markers are built, because both are placed
 * by it. Nodes needed later are kept in the scene's fields.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/actions/Actions.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"
#include "scene/Twinkle.h"
#include "scene/WidgetLookup.h"

namespace {

using engine::Sprite;
using engine::Vec2;

constexpr std::uint8_t kTwinkleBright = 100;
constexpr std::uint8_t kStarDim = 10;

Sprite* frameSprite(const std::string& frameName) { return Sprite::createWithSpriteFrameName(frameName); }

// numberedName("leaf", 2) gives "leaf2.png".
std::string numberedName(const char* stem, int i) { return stem + std::to_string(i) + ".png"; }

// Yields 0 to 254; the remainder is never 255.
std::uint8_t randomOpacity() { return static_cast<std::uint8_t>(std::rand() % 255); }

}  // namespace

void HelloWorldScene::buildFieldView() {
    fieldView = findWidget<engine::ui::ScrollView>(mainLayout, "svField");
    // Kept alive on its own while it changes parents.
    fieldView->retain();
    // Taps on the field reach the widgets behind it as well.
    fieldView->setSwallowTouches(false);
    // A tap's jitter must not scroll the field.
    fieldView->setIgnoreEarlyMoves(true);
    // No clean-up, because that would drop the touch listener. The release() further down waits
    // until the new parent holds the view.
    fieldView->removeFromParentAndCleanup(false);
    fieldView->setScrollBarEnabled(false);
    addChild(fieldView, 0);
    fieldView->release();

    // The land under the field, for the portrait screen where the field sits high.
    Sprite* land = Sprite::create("land_2.png");
    // Anchored by its top left corner at height 0, so the land hangs down from the field's bottom
    // edge.
    land->setAnchorPoint(Vec2(0, 1));
    land->setPosition(Vec2(0, 0));
    land->setScale(screenlayout::kFieldWidth, 2);
    fieldView->addChild(land);
}

void HelloWorldScene::buildSpriteBatches() {
    // A batch draws its sprites from a single texture, so whatever is added to one later must come
    // from the sheet named here.
    auto batch = [](const char* sheet) { return engine::SpriteBatchNode::create(sheet, SPRITE_BATCH_CAPACITY); };
    skyBatch = batch("rockBg.png");
    // A child of the scene, not of the field: it lies behind the whole field view, which has z 0,
    // and does not scroll with it. The z values of the batches below count only inside the field.
    addChild(skyBatch, -9989);
    groundBatch = batch("rockBg.png");
    groundBatch->setPositionY(-1);
    fieldView->addChild(groundBatch, -9988);
    starBatch = batch("star.png");
    fieldView->addChild(starBatch, -9988);
    baobabBatch = batch("tree.png");
    fieldView->addChild(baobabBatch, -9987);
    mainTreeBatch = batch("mainTree.png");
    fieldView->addChild(mainTreeBatch, -360);
    frontRockBatch = batch("frontRock.png");
    fieldView->addChild(frontRockBatch, 500);
}

void HelloWorldScene::buildSky() {
    constexpr float kSkyExtraHeight = 164;
    skySprite = frameSprite("sky.png");
    skyBatch->addChild(skySprite, -98);
    skySprite->setAnchorPoint(Vec2(0, 1));
    skySprite->setPosition(Vec2(0, 750));
    skySprite->setScaleX(1334);
    const float skyHeight = skySprite->getContentSize().height;
    // Stretches the sky by a fixed number of units whatever the art's height: 82 gives (82 + 164)
    // / 82 = 3, so 246 units. As the anchor is at the top, the added height goes downwards. The
    // check avoids a division by zero.
    if (skyHeight > 0) skySprite->setScaleY((skyHeight + kSkyExtraHeight) / skyHeight);

    sunMoonWheel = frameSprite("sun.png");
    sunMoonWheel->setPosition(Vec2(0, 320));
    // An anchor of -1 puts the pivot one sprite height below the sun's bottom edge, so a rotation
    // swings the sun round that point instead of spinning it in place.
    sunMoonWheel->setAnchorPoint(Vec2(0, -1));
    sunMoonWheel->getTexture()->setAntiAliasTexParameters();

    for (int i = 0; i < SUN_RAY_COUNT; ++i) {
        Sprite* ray = frameSprite("sun.png");
        const int x = std::rand() % 600 + 300;
        ray->setPosition(Vec2(static_cast<float>(x), 920));
        const int width = std::rand() % 5 + 1;
        const int narrowing = std::rand() % 31 + 5;
        // The scale runs from 1/35 to 1. Without the casts, integer division would turn nearly all
        // of these into 0.
        ray->setScaleX(static_cast<float>(width) / static_cast<float>(narrowing));
        ray->setScaleY(3);
        ray->setOpacity(randomOpacity());
        ray->setRotation(30);
        twinkle::forever(ray, kTwinkleBright, 0);
        skyBatch->addChild(ray);
        sunRays.pushBack(ray);
    }

    const float top = visibleSize.height;
    for (int i = 0; i < SKY_STAR_COUNT; ++i) {
        Sprite* star = frameSprite("whiteDot.png");
        // Two stars in three in the top band, the rest in the band below it.
        const bool topBand = std::rand() % 3 > 0;
        const int x = std::rand() % 1336;
        // Top band stars lie 0 to 199 units below the upper edge, the others 200 to 299.
        const int drop = topBand ? std::rand() % 200 : std::rand() % 100 + 200;
        star->setPosition(Vec2(static_cast<float>(x), top - static_cast<float>(drop)));
        // Gives scales from 0.25 to 0.45 in steps of 0.05.
        star->setScale(static_cast<float>(std::rand() % 5 + 5) * 0.05f);
        star->setOpacity(randomOpacity());
        star->getTexture()->setAntiAliasTexParameters();
        twinkle::forever(star, kTwinkleBright, kStarDim);
        skyBatch->addChild(star);
        skyStars.pushBack(star);
    }

    Sprite* moon = frameSprite("moon.png");
    const engine::Size& sun = sunMoonWheel->getContentSize();
    // Given in the sun's own coordinates. For a sun 100 high the pivot is at -100 and the moon's
    // centre at 250, so the moon circles the same point in a wider arc.
    moon->setPosition(Vec2(sun.width / 2, sun.height * 2.5f));
    moon->getTexture()->setAntiAliasTexParameters();
    sunMoonWheel->addChild(moon);
    // Above the rays and stars, which are added without a z of their own, and above the sky at
    // -98.
    skyBatch->addChild(sunMoonWheel, 10);
}

void HelloWorldScene::buildGround() {
    Sprite* ground = frameSprite("ground.png");
    groundBatch->addChild(ground, -99);
    ground->setAnchorPoint(Vec2(0, 0));
    ground->setScaleX(1334);
    // Filtering belongs to the texture, not to the sprite: it applies to everything drawn from the
    // same texture, and the last call made decides.
    ground->getTexture()->setAliasTexParameters();

    // The view holds one touch callback, so binding another elsewhere would replace this one.
    fieldView->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onFieldTouch(sender, type); });
}

void HelloWorldScene::buildTreeOfLife() {
    treeBack = frameSprite("treeBack.png");
    mainTreeBatch->addChild(treeBack);
    treeBack->setAnchorPoint(Vec2(0.5f, 0));
    treeBack->setPosition(Vec2(1341, 280));

    treeFront = frameSprite("treeFront.png");
    // Front, foot and leaves are placed relative to the lower left corner of their parent, so
    // moving treeBack moves the entire tree.
    treeFront->setPosition(Vec2(128, 202));
    treeBack->addChild(treeFront);
    treeFoot = frameSprite("treeFoot.png");
    treeFoot->setPosition(Vec2(127, 214));
    treeBack->addChild(treeFoot);

    // Position i belongs to leaf i. A larger TREE_LEAF_COUNT needs more entries here, and a
    // smaller one does not compile.
    const Vec2 leafPositions[TREE_LEAF_COUNT] = {{32, 177}, {93, 229}, {170, 231}, {231, 181}};
    for (int i = 0; i < TREE_LEAF_COUNT; ++i) {
        Sprite* leaf = frameSprite(numberedName("leaf", i));
        leaf->setAnchorPoint(Vec2(0.5f, 0));
        leaf->setPosition(leafPositions[i]);
        treeLeaves.pushBack(leaf);
        treeFront->addChild(leaf);
    }
}

void HelloWorldScene::buildMountainsAndRocks() {
    // An anchor x of 0 makes the position the picture's left edge, 1 its right edge. The latter
    // lets the last mountain and the last rock end exactly at the field's right border.
    struct Placement {
        Vec2 anchor;
        Vec2 position;
    };
    // Mountain 1 starts where mountain 0 ends, whatever the art's width: its x is filled in below.
    Placement mountains[] = {
        {{0, 0}, {0, 363}}, {{0, 0}, {0, 361}}, {{1, 0}, {2110, 366}}, {{1, 0}, {screenlayout::kFieldWidth, 364}}};
    constexpr float kMountainScale = 2;
    for (int i = 0; i < 4; ++i) {
        Sprite* mountain = frameSprite(numberedName("mountain", i));
        // Has to happen in the first pass, before mountain 1 is placed in the second. The content
        // size is unscaled: a width of 500 puts mountain 1 at x 1000.
        if (i == 0) mountains[1].position.x = kMountainScale * mountain->getContentSize().width;
        mountain->setScale(kMountainScale);
        mountain->setAnchorPoint(mountains[i].anchor);
        mountain->setPosition(mountains[i].position);
        groundBatch->addChild(mountain);
    }

    const Placement rocks[] = {{{0, 0}, {0, 0}}, {{0, 0}, {534, 0}}, {{1, 0}, {screenlayout::kFieldWidth, 0}}};
    // The count is written out, here and for the mountains, and has to change together with its
    // table.
    for (int i = 0; i < 3; ++i) {
        Sprite* rock = frameSprite(numberedName("frontRock", i));
        rock->setAnchorPoint(rocks[i].anchor);
        rock->setPosition(rocks[i].position);
        frontRockBatch->addChild(rock);
    }
}

void HelloWorldScene::buildColourTestPanel() {
    engine::Node* panel = findWidget<engine::Node>(mainLayout, "testNode");
    // Searches below the panel, not the whole layout, so the names need to be found only there.
    auto slider = [panel](const char* name) { return findWidget<engine::ui::Slider>(panel, name); };
    auto text = [panel](const char* name) { return findWidget<engine::ui::Text>(panel, name); };
    sliderR = slider("sliderR");
    sliderG = slider("sliderG");
    sliderB = slider("sliderB");
    lblR = text("lblR");
    lblG = text("lblG");
    lblB = text("lblB");
    sliderR0 = slider("sliderR_0");
    sliderG0 = slider("sliderG_0");
    sliderB0 = slider("sliderB_0");
    lblR0 = text("lblR_0");
    lblG0 = text("lblG_0");
    lblB0 = text("lblB_0");
    panel->setVisible(false);

    // Whole-field colour washes, invisible until the panel's sliders say otherwise.
    const Vec2 middle = getHalfPos(fieldView->getContentSize());
    auto overlay = [this, &middle](const char* file) {
        Sprite* tint = Sprite::create(file);
        fieldView->getInnerContainer()->addChild(tint);
        tint->setPosition(middle);
        // Additive blending adds the picture's colour to what lies beneath, so a wash can brighten
        // the field but not darken it.
        tint->setBlendFunc(engine::BlendFunc::ADDITIVE);
        tint->setOpacity(0);
        return tint;
    };
    redTintSprite = overlay("redBackground.jpg");
    greenTintSprite = overlay("greenBackground.jpg");
    blueTintSprite = overlay("blueBackground.jpg");
}

void HelloWorldScene::buildEdgeMarkers() {
    struct Marker {
        Sprite** field;
        int z;
        float rotation;
        float x;
        const char* icon;
        Vec2 iconPosition;
    };
    const float width = visibleSize.width;
    // Each row carries the address of the scene field that is to receive its bubble. The leaf and
    // relic markers of one side share the same spot, with the relic drawn on top through its
    // higher z.
    const Marker markers[] = {
        {&edgeBubble0, 9, 90, 0, "text_buble_s_leaf.png", {36, 38}},
        {&edgeBubble1, 9, -90, width, "text_buble_s_leaf.png", {24, 38}},
        {&edgeBubble2, 10, 90, 0, "icon_relic.png", {29, 37}},
        {&edgeBubble3, 10, -90, width, "icon_relic.png", {29, 37}},
    };
    for (const Marker& m : markers) {
        Sprite* bubble = Sprite::create("text_buble_fram_1.png");
        addChild(bubble, m.z);
        // The bubble turns about the middle of its bottom edge, which sits on the screen edge.
        // Rotated by 90 at x 0 it extends to the right, and by -90 at the full width to the left,
        // so both reach into the screen.
        bubble->setAnchorPoint(Vec2(0.5f, 0));
        bubble->setRotation(m.rotation);
        bubble->setPosition(Vec2(m.x, visibleSize.height * 3 / 4));
        // The icon stays upright while its frame points at the edge.
        Sprite* icon = Sprite::create(m.icon);
        icon->setRotation(-m.rotation);
        icon->setPosition(m.iconPosition);
        bubble->addChild(icon);
        // Hides the icon as well, since it is a child of the bubble.
        bubble->setVisible(false);
        *m.field = bubble;
    }
}
