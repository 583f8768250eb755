/*
 * Builds the main scene's field with the calls start-up makes and checks the node tree that
 * results: parents, depths, anchors, positions and scales. The fixture loads the sheets and the
 * layout, then each test calls buildField itself, so a test that needs art of a known size
 * registers its frame before that call. The sky is placed by the C library's generator, so
 * buildField seeds it and replaySky repeats the same draws to predict each ray and star. Later
 * tests send touches through the event dispatcher, and the last one saves a picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Image.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/TextureCache.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/View.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/ScreenLayout.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;

// The main scene with its layout loaded and the field built as start-up builds it, over the shipped art when
// it is there and placeholders otherwise.
class FieldBuildTest : public scenetest::SceneTest {
protected:
    // The base set-up runs first because the lines after it already use the scene in world. A
    // failed ASSERT in here makes GoogleTest skip the test body but still run TearDown.
    void SetUp() override {
        SceneTest::SetUp();
        FileUtils& files = FileUtils::getInstance();
        // The sheets and the layout below are named without a directory, so they are found only
        // through these search paths.
        for (const char* path : {"res", "UI", "fonts", "spine", "batchs", "sound", "animation"})
            files.addSearchPath(path);
        // The frames go into the shared cache before a test starts. A test can then put a frame of
        // its own under the same name and have buildField pick that one up.
        for (const char* list : {"rockBg.plist", "mainTree.plist", "frontRock.plist"})
            SpriteFrameCache::getInstance().addSpriteFramesWithFile(list);
        world->mainLayout = ui::LayoutLoader::createNode("HorizontalLayer.csb");
        ASSERT_TRUE(world->mainLayout);
        // Depth 1 puts the layout over the field view, which the build places on the same parent
        // at depth 0. That is why the touch tests hide the layout first.
        world->addChild(world->mainLayout, 1);
    }
    // The frame cache is a singleton and outlives the fixture. Dropping it keeps a frame one test
    // registered, such as the 310-wide mountain0.png, from reaching the next test.
    void TearDown() override {
        SceneTest::TearDown();
        SpriteFrameCache::destroyInstance();
    }

    // Start-up's field steps, in start-up's order, with the C library's generator seeded first.
    void buildField(unsigned seed = 7) {
        // Seeding directly before the first step matters: replaySky assumes the sky's first ray
        // takes the first number after the seed. A draw added to buildFieldView or
        // buildSpriteBatches would shift the whole sequence and break the sky tests.
        std::srand(seed);
        // The view comes first because five of the six batches hang in its inner container. The
        // batches come second because the sky, ground, tree and rock sprites are children of them.
        world->buildFieldView();
        world->buildSpriteBatches();
        world->buildSky();
        world->buildGround();
        world->buildTreeOfLife();
        world->buildMountainsAndRocks();
        world->buildColourTestPanel();
        world->buildEdgeMarkers();
    }

    // Usable only after buildField, which is what points world->fieldView at the layout's scroll
    // view.
    Node* fieldContent() const { return world->fieldView->getInnerContainer(); }

    // A batch's sprites at local z 0, in the order they were added.
    static std::vector<Sprite*> spritesAtZeroZ(Node* batch) {
        // Depth 0 is the filter that separates the plain pieces from the special ones: the ground
        // strip at depth -99 shares a batch with the mountains and is left out here. Children that
        // are not sprites are dropped by the cast. The child list is sorted in place before it is
        // read.
        std::vector<Sprite*> sprites;
        batch->sortAllChildren();
        for (Node* child : batch->getChildren())
            if (child->getLocalZOrder() == 0)
                if (auto* sprite = dynamic_cast<Sprite*>(child)) sprites.push_back(sprite);
        return sprites;
    }
};

TEST_F(FieldBuildTest, TheFieldViewMovesOntoTheSceneLayerWithoutItsStandInPanels) {
    // The view must be looked up before the build, since afterwards the same path under the layout
    // finds nothing.
    ui::ScrollView* layoutField = ui::findByPath<ui::ScrollView>(world->mainLayout, "svField");
    ASSERT_TRUE(layoutField);
    buildField();
    EXPECT_EQ(world->fieldView, layoutField);
    EXPECT_EQ(world->fieldView->getParent(), world);
    EXPECT_EQ(world->fieldView->getLocalZOrder(), 0);
    EXPECT_FALSE(ui::findByPath(world->mainLayout, "svField"));
    // These two switches have visible effects that the touch tests below check: touches go on to
    // what lies behind the field, and moves soon after a touch begins do not scroll it.
    EXPECT_FALSE(world->fieldView->isSwallowTouches());
    EXPECT_TRUE(world->fieldView->isIgnoreEarlyMoves());
    EXPECT_FALSE(world->fieldView->isScrollBarEnabled());

    // The land sheet hangs below the field, as wide as the field.
    const std::vector<Sprite*> sheets = spritesAtZeroZ(fieldContent());
    ASSERT_FALSE(sheets.empty());
    // The batches in this container have depths other than 0, so they are not in the list, and the
    // land is the first depth 0 sprite the build adds. The ASSERT above is needed because front()
    // of an empty vector is undefined.
    Sprite* land = sheets.front();
    EXPECT_EQ(land->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(land->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(land->getScaleX(), 2668);
    EXPECT_FLOAT_EQ(land->getScaleY(), 2);
}

TEST_F(FieldBuildTest, SixBatchesSitOnTheirParentsAtTheirDepths) {
    buildField();
    struct Case {
        SpriteBatchNode* batch;
        Node* parent;
        int z;
    };
    // The sky batch hangs on the scene itself, so it stays put while the inner container scrolls;
    // the other five scroll with the field. Within the container the depths run from the ground at
    // -9988 through the tree at -360 to the front rocks at 500, which are drawn over the rest.
    const Case cases[] = {
        {world->skyBatch, world, -9989},           {world->groundBatch, fieldContent(), -9988},
        {world->starBatch, fieldContent(), -9988}, {world->baobabBatch, fieldContent(), -9987},
        {world->mainTreeBatch, fieldContent(), -360}, {world->frontRockBatch, fieldContent(), 500},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // An ASSERT rather than an EXPECT, because the next lines dereference the batch.
        ASSERT_TRUE(cases[i].batch);
        EXPECT_EQ(cases[i].batch->getParent(), cases[i].parent);
        EXPECT_EQ(cases[i].batch->getLocalZOrder(), cases[i].z);
        EXPECT_TRUE(cases[i].batch->getTexture());
    }
    EXPECT_EQ(world->groundBatch->getPosition(), Vec2(0, -1));
    // The two rock sheets are one texture.
    EXPECT_EQ(world->skyBatch->getTexture(), world->groundBatch->getTexture());
}

// What one sky sprite drew from the generator.
struct SkyDraws {
    Vec2 position;
    // For a ray this is the horizontal scale only: width over narrowing, from 1/35 up to 5/5. For
    // a star it is the scale on both axes.
    float scaleX = 0;  // a star's scale
    int opacity = 0;
    // Set for stars only; it stays false for a ray.
    bool topBand = false;
    // Each time lies between 0.1 and 1.09 seconds, so no phase of a twinkle has zero length.
    float times[4] = {};  // delay, brighten, delay, dim
};

// The sky's draws for a seed, replayed by hand: x, width, narrowing, opacity and four times per ray; band, x,
// drop, scale, opacity and four times per star.
void replaySky(unsigned seed, float top, std::vector<SkyDraws>& rays, std::vector<SkyDraws>& stars) {
    // The same seed gives the same sequence as in buildField, as long as the calls below match the
    // sky's own calls in number and order. Each draw that counts has a statement of its own, since
    // the order of two calls among a function's arguments is not fixed by the language.
    std::srand(seed);
    // Fills the four times in index order. A draw whose last two digits are 37 becomes 0.47
    // seconds.
    auto twinkle = [](SkyDraws& d) {
        for (float& t : d.times) t = static_cast<float>(std::rand() % 100) * 0.01f + 0.1f;
    };
    for (int i = 0; i < 20; ++i) {
        SkyDraws d;
        // Gives 300 to 899, the range the ray test checks.
        const int x = std::rand() % 600 + 300;
        d.position = Vec2(static_cast<float>(x), 920);
        const int width = std::rand() % 5 + 1;
        const int narrowing = std::rand() % 31 + 5;
        // A width of 3 over a narrowing of 12 gives a scale of 0.25. The casts keep this from
        // being an integer division, which would give 0 for most pairs.
        d.scaleX = static_cast<float>(width) / static_cast<float>(narrowing);
        // The remainder runs from 0 to 254, so a fully opaque 255 does not occur.
        d.opacity = std::rand() % 255;
        twinkle(d);
        rays.push_back(d);
    }
    for (int i = 0; i < 100; ++i) {
        SkyDraws d;
        // Remainders 1 and 2 choose the top band and 0 the lower one, hence two stars in three on
        // top.
        d.topBand = std::rand() % 3 > 0;
        const int x = std::rand() % 1336;
        // Only the chosen branch runs, so a star takes one number here in either case and the
        // sequence stays in step. The drop is 0 to 199 in the top band and 200 to 299 in the lower
        // one.
        const int drop = d.topBand ? std::rand() % 200 : std::rand() % 100 + 200;
        d.position = Vec2(static_cast<float>(x), top - static_cast<float>(drop));
        // The factor runs from 5 to 9, which gives the five scales from 0.25 to 0.45 that the star
        // test lists.
        d.scaleX = static_cast<float>(std::rand() % 5 + 5) * 0.05f;
        d.opacity = std::rand() % 255;
        twinkle(d);
        stars.push_back(d);
    }
}

TEST_F(FieldBuildTest, SkyDrawsItsRaysAndStarsInTheGeneratorsOrder) {
    buildField(1234);
    ASSERT_EQ(world->sunRays.size(), 20u);
    ASSERT_EQ(world->skyStars.size(), 100u);
    std::vector<SkyDraws> rays, stars;
    replaySky(1234, kHeight, rays, stars);

    for (size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(i);
        Sprite* ray = world->sunRays.at(i);
        EXPECT_EQ(ray->getPosition(), rays[i].position);
        EXPECT_GE(ray->getPositionX(), 300);
        EXPECT_LE(ray->getPositionX(), 899);
        EXPECT_FLOAT_EQ(ray->getScaleX(), rays[i].scaleX);
        EXPECT_FLOAT_EQ(ray->getScaleY(), 3);
        EXPECT_EQ(ray->getOpacity(), rays[i].opacity);
        EXPECT_FLOAT_EQ(ray->getRotation(), 30);
        EXPECT_EQ(ray->getParent(), world->skyBatch);
        // The endless twinkle counts as a single running action, so a second one would mean it had
        // been started twice.
        EXPECT_EQ(ray->getNumberOfRunningActions(), 1u);
    }
    const float kScales[] = {0.25f, 0.30f, 0.35f, 0.40f, 0.45f};
    int inTopBand = 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(i);
        Sprite* star = world->skyStars.at(i);
        EXPECT_EQ(star->getPosition(), stars[i].position);
        const float y = star->getPositionY();
        if (stars[i].topBand) {
            ++inTopBand;
            EXPECT_TRUE(y >= kHeight - 199 && y <= kHeight) << y;
        } else {
            EXPECT_TRUE(y >= kHeight - 299 && y <= kHeight - 200) << y;
        }
        EXPECT_FLOAT_EQ(star->getScale(), stars[i].scaleX);
        // The scale is a product of floats and need not equal the literal bit for bit, so the
        // comparison allows a small difference.
        EXPECT_TRUE(std::any_of(std::begin(kScales), std::end(kScales),
                                [star](float s) { return std::abs(star->getScale() - s) < 1e-5f; }))
            << star->getScale();
        EXPECT_EQ(star->getOpacity(), stars[i].opacity);
        EXPECT_EQ(star->getParent(), world->skyBatch);
        EXPECT_EQ(star->getNumberOfRunningActions(), 1u);
    }
    // Two in three in the top band: both bands are used.
    EXPECT_GT(inTopBand, 50);
    // About 67 of the 100 stars are expected on top. Staying under 100 shows that at least one
    // star fell into the lower band.
    EXPECT_LT(inTopBand, 100);
}

// Round after round, a twinkle waits, brightens to 100, waits and dims, on the times the sprite drew.
void expectTwinkle(engine::Director* director, Sprite* sprite, const SkyDraws& draws, int dim) {
    const float* t = draws.times;
    // The samples are taken in the middle of a delay, where the opacity stands still, so rounding
    // of the times does no harm. With times 0.2, 0.4, 0.6 and 0.8 the first step is 0.9, halfway
    // through the delay from 0.6 to 1.2. The second step of 1.2 reaches 2.1, which is 0.1 into a
    // new round of 2.0 seconds.
    director->step(t[0] + t[1] + t[2] / 2);  // in the second delay
    EXPECT_EQ(sprite->getOpacity(), 100);
    director->step(t[2] / 2 + t[3] + t[0] / 2);  // in the next round's first delay
    EXPECT_EQ(sprite->getOpacity(), dim);
    // The third sample lies in the second round, so a twinkle that ran only once fails here.
    director->step(t[0] / 2 + t[1] + t[2] / 2);
    EXPECT_EQ(sprite->getOpacity(), 100);
}

TEST_F(FieldBuildTest, RaysTwinkleForeverFadingOut) {
    buildField(99);
    std::vector<SkyDraws> rays, stars;
    replaySky(99, kHeight, rays, stars);
    // Only the first ray is followed; a ray dims to 0, while a star keeps an opacity of 10.
    expectTwinkle(director, world->sunRays.at(0), rays[0], 0);
}

TEST_F(FieldBuildTest, StarsTwinkleForeverDimmingToTen) {
    buildField(99);
    std::vector<SkyDraws> rays, stars;
    replaySky(99, kHeight, rays, stars);
    expectTwinkle(director, world->skyStars.at(0), stars[0], 10);
}

TEST_F(FieldBuildTest, SkySheetSunAndMoonArePlacedFromTheirOwnSizes) {
    // The moon on a sheet of its own: on the shared rock sheet the ground's crisp setting comes last.
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create("moon only.png", Rect(0, 0, 40, 40)),
                                                   "moon.png");
    buildField();
    Sprite* sky = world->skySprite;
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->getParent(), world->skyBatch);
    EXPECT_EQ(sky->getLocalZOrder(), -98);
    EXPECT_EQ(sky->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(sky->getPosition(), Vec2(0, 750));
    // The next check ties the vertical scale to the picture. At a height of 420 the stretched
    // sheet must be 584 tall, a scale of about 1.39.
    EXPECT_FLOAT_EQ(sky->getScaleX(), 1334);
    // 164 taller than its picture, whatever the picture's height.
    EXPECT_FLOAT_EQ(sky->getContentSize().height * sky->getScaleY(), sky->getContentSize().height + 164);

    Sprite* sun = world->sunMoonWheel;
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->getParent(), world->skyBatch);
    EXPECT_EQ(sun->getLocalZOrder(), 10);
    EXPECT_EQ(sun->getPosition(), Vec2(0, 320));
    // An anchor of -1 lies one picture height below the sprite, so the sun is drawn that far above
    // its position.
    EXPECT_EQ(sun->getAnchorPoint(), Vec2(0, -1));
    ASSERT_EQ(sun->getChildrenCount(), 1u);
    Node* moon = sun->getChildren().front();
    const Size& sunSize = sun->getContentSize();
    // The moon is the sun's child, so its place is given in the sun's coordinates and follows from
    // the sun's size: half a width across and two and a half heights up.
    EXPECT_EQ(moon->getPosition(), Vec2(sunSize.width / 2, sunSize.height * 2.5f));
    // The filter belongs to the texture, not to the sprite, so sprites that share a texture share
    // the setting.
    EXPECT_EQ(static_cast<Sprite*>(moon)->getTexture()->getFilter(), Texture::Filter::LINEAR);

    // The ground strip under the mountains, crisp when stretched.
    Node* groundStrip = nullptr;
    // The strip is recognised by its depth of -99 alone. If no child has it, the pointer stays
    // null and the ASSERT stops the test.
    for (Node* child : world->groundBatch->getChildren())
        if (child->getLocalZOrder() == -99) groundStrip = child;
    ASSERT_TRUE(groundStrip);
    EXPECT_EQ(groundStrip->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(groundStrip->getScaleX(), 1334);
    EXPECT_EQ(static_cast<Sprite*>(groundStrip)->getTexture()->getFilter(), Texture::Filter::NEAREST);
}

TEST_F(FieldBuildTest, TheTreeOfLifeCarriesItsFrontFootAndFourLeaves) {
    buildField();
    ASSERT_TRUE(world->treeBack);
    EXPECT_EQ(world->treeBack->getParent(), world->mainTreeBatch);
    EXPECT_EQ(world->treeBack->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(world->treeBack->getPosition(), Vec2(1341, 280));
    // ElementsAre also fixes the order and the number of children, so a leaf hung on the back of
    // the tree instead of the front would fail here.
    EXPECT_THAT(world->treeBack->getChildren(), ElementsAre(world->treeFront, world->treeFoot));
    EXPECT_EQ(world->treeFront->getPosition(), Vec2(128, 202));
    EXPECT_EQ(world->treeFoot->getPosition(), Vec2(127, 214));

    ASSERT_EQ(world->treeLeaves.size(), 4u);
    // These are coordinates inside treeFront, the leaves' parent, not in the field.
    const Vec2 expected[] = {{32, 177}, {93, 229}, {170, 231}, {231, 181}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Node* leaf = world->treeLeaves.at(i);
        EXPECT_EQ(leaf->getParent(), world->treeFront);
        EXPECT_EQ(leaf->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(leaf->getPosition(), expected[i]);
    }
}

TEST_F(FieldBuildTest, MountainOneStartsWhereMountainZeroEnds) {
    // Art of a width no code could guess.
    constexpr float kArtWidth = 310;
    // Registered before the build, so the builder meets this size instead of the one from the
    // sheet.
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create("mountain0.png", Rect(0, 0, kArtWidth, 120)),
                                                   "mountain0.png");
    buildField();
    const std::vector<Sprite*> mountains = spritesAtZeroZ(world->groundBatch);
    ASSERT_EQ(mountains.size(), 4u);
    const Vec2 anchors[] = {{0, 0}, {0, 0}, {1, 0}, {1, 0}};
    // At scale 2 the 310-wide mountain ends at 620, where the next one has to start. The last two
    // are anchored at their right edge, so 2110 and 2668 say where they end.
    const Vec2 positions[] = {{0, 363}, {2 * kArtWidth, 361}, {2110, 366}, {2668, 364}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(mountains[i]->getScaleX(), 2);
        EXPECT_FLOAT_EQ(mountains[i]->getScaleY(), 2);
        EXPECT_EQ(mountains[i]->getAnchorPoint(), anchors[i]);
        EXPECT_EQ(mountains[i]->getPosition(), positions[i]);
    }
    // The same rule without numbers: no gap and no overlap between the first two mountains.
    EXPECT_FLOAT_EQ(mountains[1]->getBoundingBox().getMinX(), mountains[0]->getBoundingBox().getMaxX());

    const std::vector<Sprite*> rocks = spritesAtZeroZ(world->frontRockBatch);
    ASSERT_EQ(rocks.size(), 3u);
    EXPECT_EQ(rocks[0]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(rocks[1]->getPosition(), Vec2(534, 0));
    EXPECT_EQ(rocks[2]->getPosition(), Vec2(2668, 0));
    // Anchored on the right at 2668, the last rock ends flush with the field's right edge.
    EXPECT_EQ(rocks[2]->getAnchorPoint(), Vec2(1, 0));
}

TEST_F(FieldBuildTest, TheColourTestPanelIsHiddenAndItsTintsAreInvisible) {
    Node* layout = world->mainLayout;
    buildField();
    EXPECT_FALSE(ui::findByPath(layout, "testNode")->isVisible());
    const struct {
        Node* field;
        const char* path;
    } lookups[] = {
        {world->sliderR, "testNode/sliderR"},   {world->sliderG, "testNode/sliderG"},
        {world->sliderB, "testNode/sliderB"},   {world->sliderR0, "testNode/sliderR_0"},
        {world->sliderG0, "testNode/sliderG_0"}, {world->sliderB0, "testNode/sliderB_0"},
        {world->lblR, "testNode/lblR"},         {world->lblG, "testNode/lblG"},
        {world->lblB, "testNode/lblB"},         {world->lblR0, "testNode/lblR_0"},
        {world->lblG0, "testNode/lblG_0"},      {world->lblB0, "testNode/lblB_0"},
    };
    // Compares addresses: the scene's field must be the very node that the layout has under this
    // path.
    for (const auto& lookup : lookups) EXPECT_EQ(lookup.field, ui::findByPath(layout, lookup.path)) << lookup.path;

    for (Sprite* tint : {world->redTintSprite, world->greenTintSprite, world->blueTintSprite}) {
        ASSERT_TRUE(tint);
        EXPECT_EQ(tint->getParent(), fieldContent());
        EXPECT_EQ(tint->getOpacity(), 0);
        EXPECT_TRUE(tint->getBlendFunc().isAdditive());
        // This is the middle of a 1334 by 750 screen, given in the field's content coordinates.
        EXPECT_EQ(tint->getPosition(), Vec2(667, 375));
    }
}

TEST_F(FieldBuildTest, EdgeMarkersWaitHiddenAtTheScreensSides) {
    buildField();
    struct Case {
        Sprite* marker;
        int z;
        float rotation;
        Vec2 position;
        Vec2 iconPosition;
    };
    // The four markers share one height, three quarters up the screen.
    const float y = kHeight * 3 / 4;
    const Case cases[] = {
        {world->edgeBubble0, 9, 90, {0, y}, {36, 38}},
        {world->edgeBubble1, 9, -90, {kWidth, y}, {24, 38}},
        {world->edgeBubble2, 10, 90, {0, y}, {29, 37}},
        {world->edgeBubble3, 10, -90, {kWidth, y}, {29, 37}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        ASSERT_TRUE(c.marker);
        EXPECT_EQ(c.marker->getParent(), world);
        EXPECT_FALSE(c.marker->isVisible());
        EXPECT_EQ(c.marker->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(c.marker->getRotation(), c.rotation);
        // The anchor is the middle of the marker's bottom edge, so that edge sits on the side of
        // the screen after the quarter turn.
        EXPECT_EQ(c.marker->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(c.marker->getPosition(), c.position);
        ASSERT_EQ(c.marker->getChildrenCount(), 1u);
        Node* icon = c.marker->getChildren().front();
        // The icon turns back by the marker's angle, 90 and -90 making 0, so it stays upright on
        // either side.
        EXPECT_FLOAT_EQ(icon->getRotation(), -c.rotation);
        EXPECT_EQ(icon->getPosition(), c.iconPosition);
    }
}

TEST_F(FieldBuildTest, AQuickMoveDoesNotScrollTheFieldButALaterOneDoes) {
    buildField();
    world->mainLayout->setVisible(false);  // the lists and buttons over the field are not under test
    EventDispatcher& events = *director->getEventDispatcher();
    const float home = world->fieldView->getInnerContainerPosition().x;

    events.dispatchTouchBegan(1, Vec2(400, 400));
    stepFrames(3);  // 0.05 s
    events.dispatchTouchMoved(1, Vec2(300, 400));
    EXPECT_FLOAT_EQ(world->fieldView->getInnerContainerPosition().x, home);
    stepFrames(4);  // past 0.1 s
    events.dispatchTouchMoved(1, Vec2(200, 400));
    // Only the step from 300 to 200 counts. The 100 units moved during the early window are
    // dropped, not caught up later, or the result would be home - 200.
    EXPECT_FLOAT_EQ(world->fieldView->getInnerContainerPosition().x, home - 100);
    events.dispatchTouchEnded(1, Vec2(200, 400));

    // The window opens again with the next touch.
    events.dispatchTouchBegan(1, Vec2(400, 400));
    events.dispatchTouchMoved(1, Vec2(300, 400));
    EXPECT_FLOAT_EQ(world->fieldView->getInnerContainerPosition().x, home - 100);
    events.dispatchTouchEnded(1, Vec2(300, 400));
    // The second touch reports no move: an ignored early move does not reach the scene's handler
    // either.
    EXPECT_THAT(world->calls, ElementsAre("field began", "field moved", "field ended", "field began", "field ended"));
}

TEST_F(FieldBuildTest, TouchesOnTheFieldReachItsHandlerAndWhatLiesBehind) {
    buildField();
    world->mainLayout->setVisible(false);
    // A button behind the field.
    ui::Button* behind = makeButton("behind");
    behind->setPosition(Vec2(400, 400));
    // Depth -1 puts the button under the field view at depth 0, so the field gets the touch first
    // and the button hears of it only if the field lets it through.
    world->addChild(behind, -1);
    int behindClicks = 0;
    behind->addClickEventListener([&behindClicks](Ref*) { ++behindClicks; });
    director->step(kFrame);

    EventDispatcher& events = *director->getEventDispatcher();
    events.dispatchTouchBegan(1, Vec2(400, 400));
    events.dispatchTouchEnded(1, Vec2(400, 400));
    EXPECT_THAT(world->calls, ElementsAre("field began", "field ended"));
    EXPECT_EQ(world->fieldTouchSender, world->fieldView);
    EXPECT_EQ(behindClicks, 1);
}

// Draws the built field once so that it can be looked at: build/field.png.
TEST_F(FieldBuildTest, RendersTheFieldOffscreen) {
    View* view = View::createWithRect("field", Rect(0, 0, kWidth, kHeight));
    // The design size equals the view's size, so one scene unit is one pixel in the saved picture.
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::EXACT_FIT);
    director->setView(view);
    std::unique_ptr<Renderer> renderer = Renderer::createOffscreen(static_cast<int>(kWidth), static_cast<int>(kHeight));
    ASSERT_TRUE(renderer);
    // The sky and the ground are strips a pixel or two wide, stretched across the field; a 64-pixel placeholder
    // stretched as far lies beyond what the renderer draws, so without the art they stand in at the art's width.
    struct Strip {
        const char* frame;
        Size size;
    };
    for (const Strip& strip : {Strip{"sky.png", Size(1, 420)}, Strip{"ground.png", Size(2, 380)}}) {
        SpriteFrameCache& frames = SpriteFrameCache::getInstance();
        // A frame that came with the sheets is kept; only a name not yet in the cache gets a strip
        // cut from a texture. This has to happen before buildField, which reads the sizes.
        if (frames.hasSpriteFrame(strip.frame)) continue;
        Texture* art = TextureCache::getInstance().addImage(strip.frame);
        frames.addSpriteFrame(SpriteFrame::createWithTexture(art, Rect(Vec2(0, 0), strip.size)), strip.frame);
    }
    buildField();
    // Where start-up leaves it in landscape: bottom centre, the tree left of the lists.
    world->fieldView->setPosition(Vec2(kWidth / 2, 0));
    // Shifts the content so that its home x falls on the middle of the screen. buildField does not
    // do this itself.
    world->fieldView->getInnerContainer()->setPositionX(kWidth / 2 - screenlayout::kInnerHomeLandscape);
    world->mainLayout->setVisible(false);
    // Half a second passes first, so the actions that the build started are under way in the
    // picture.
    stepFrames(30);
    renderer->renderScene(scene);
    RefPtr<Image> pixels(renderer->readPixels());
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(pixels->saveToFile(std::string(MQ_BINARY_DIR) + "/field.png", true));
}

}  // namespace
