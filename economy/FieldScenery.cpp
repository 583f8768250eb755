/*
 * Turns the plants' unlocks and levels into the scenery around the tree, and the colour sliders
 * into tints and labels. updateSanhoImages runs a whole refresh: the tree's surroundings first,
 * then the grass, then the decoration of each unlocked plant in its table. The hills and the group
 * 5 sprite are thrown away and made again each time, while the other decorations only grow, the
 * length of their sprite list telling which stage comes next. Those lists must therefore hold just
 * the sprites built here, in stage order.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"

namespace {

using engine::Sprite;
using engine::Vec2;

constexpr int kPlantCount = 14;
// Each stage table holds this many entries and sceneryStageCount never returns more, which keeps
// every stage index in range. The signature of addRockStages spells it as 5.
constexpr int kMaxStages = 5;
constexpr float kZoomScale = 2.0f;
constexpr float kTreeX = 1341;

// The format must take exactly one int. A name over 63 characters is cut to fit the buffer.
std::string framed(const char* format, int a) {
    char name[64];
    std::snprintf(name, sizeof name, format, a);
    return name;
}

std::string framed(const char* format, int a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// The tree's height, its hill and the hill's lower piece by the plants unlocked in a row.
struct TreeBase {
    // Rows must rise in this value, since treeBaseFor keeps the last row that fits.
    int minUnlocked;
    float treeY;
    int hillTier;  // -1: no hill
    Vec2 hill;
    Vec2 lowerPiece;
};
constexpr std::array<TreeBase, 7> kTreeBases = {{
    {0, 280, -1, {}, {}},
    {1, 303, 0, {1341, 280}, {}},
    {2, 311, 1, {1338, 272}, {1342, 235}},
    {3, 331, 2, {1342, 272}, {1341, 227}},
    {4, 338, 3, {1340, 252}, {1341, 195}},
    {7, 343, 4, {1340, 245}, {1344, 218}},
    {9, 358, 5, {1340, 243}, {1329, 171}},
}};

// With 5 or 6 plants in a row the row for 4 still holds: tree at y 338, hill 3. The first row's 0
// fits every count, so there is always an answer.
const TreeBase& treeBaseFor(int unlockedInARow) {
    const TreeBase* found = &kTreeBases[0];
    for (const TreeBase& base : kTreeBases) {
        if (unlockedInARow >= base.minUnlocked) found = &base;
    }
    return *found;
}

using StagePoints = std::array<Vec2, kMaxStages>;

// Added to the tree's position: with one plant unlocked, stage 0 lands at 1341 - 39 and 303 + 26,
// so (1302, 329). The other groups are used as they stand.
const StagePoints kGroup0Offsets = {{{-39, 26}, {-48, 38}, {-62, 38}, {50, 38}, {33, 30}}};
const StagePoints kGroup1 = {{{1356, 215}, {1402, 222}, {1458, 233}, {1516, 241}, {1555, 266}}};
const StagePoints kGroup2 = {{{1296, 231}, {1238, 248}, {1183, 255}, {1135, 289}, {1101, 309}}};
const StagePoints kGroup3 = {{{1573, 314}, {1562, 328}, {1527, 355}, {1496, 374}, {1451, 372}}};
const StagePoints kGroup4 = {{{1233, 366}, {1187, 377}, {1159, 393}, {1104, 352}, {1126, 409}}};
const StagePoints kGroup5 = {{{1434, 281}, {1438, 289}, {1446, 296}, {1353, 297}, {1349, 290}}};

const StagePoints kMeerkats = {{{1963, 247}, {2032, 255}, {2063, 247}, {1999, 263}, {2093, 265}}};
// Added to a depth taken from the meerkat's y. Stages 0 and 2 share y 247, so at equal heights the
// 3 alone puts stage 2 in front.
constexpr std::array<int, kMaxStages> kMeerkatDepthBias = {0, 2, 3, 0, 2};
const StagePoints kLionRocks = {{{2020, 504}, {1898, 443}, {2032, 402}, {1965, 680}, {1911, 637}}};
const StagePoints kDuckRocks = {{{968, 646}, {895, 584}, {1148, 543}, {1099, 612}, {883, 510}}};

// The index goes into the frame names and matches the entry's place in kStarClusters, which is
// what addStarStages looks up.
struct StarCluster {
    int index;
    Vec2 base;
    StagePoints stages;
};
const StarCluster kStarClusters[] = {
    {0, {2246, 536}, {{{2191, 535}, {2289, 590}, {2235, 526}, {2285, 484}, {2292, 548}}}},
    {1, {398, 646}, {{{455, 650}, {465, 596}, {380, 596}, {332, 665}, {372, 710}}}},
    {2, {1792, 666}, {{{1710, 626}, {1753, 680}, {1767, 629}, {1820, 655}, {1854, 686}}}},
};

// Stage 0 is one baobab, every later stage a pair.
const Vec2 kBaobabFirst = {984, 470};
// Indexed by stage - 1, because stage 0 has its own point above.
const std::array<std::array<Vec2, 2>, 4> kBaobabPairs = {{
    {{{910, 436}, {1669, 442}}},
    {{{622, 475}, {1712, 485}}},
    {{{169, 453}, {2465, 446}}},
    {{{78, 487}, {2624, 472}}},
}};

// Placed on the point, then anchored at the bottom centre over the same area, so it turns and scales about
// its foot.
void bottomAnchor(Sprite* sprite, const Vec2& at) {
    // A sprite 40 high meant for y 300 gets y 280 and spans 280 to 320, just as it would when
    // centred on 300.
    sprite->setPosition(Vec2(at.x, at.y - sprite->getContentSize().height / 2));
    sprite->setAnchorPoint(Vec2(0.5f, 0));
}

// Rounds down: 50 percent is 127.5 and gives 127, 100 percent gives 255. A percent from 0 to 100
// therefore fits an eight-bit opacity.
int percentToByte(const engine::ui::Slider* slider) {
    return static_cast<int>(static_cast<float>(slider->getPercent()) * 255.0f / 100.0f);
}

}  // namespace

// One stage from the start and one more per hundred levels: 99 gives 1, 100 gives 2, 400 and above
// give 5. A negative level counts as 0, so the result is at least 1 and can be used as count - 1
// for an index.
int HelloWorldScene::sceneryStageCount(int level) { return std::min(std::max(level, 0) / 100 + 1, kMaxStages); }

// Stops at the first locked plant: with 0, 1, 2 and 5 unlocked the answer is 3. The bound is
// tested first, so plant 14 is never asked about.
int HelloWorldScene::unlockedPlantsInARow() const {
    int w = 0;
    while (w < kPlantCount && isSanhoUnlocked(w)) ++w;
    return w;
}

void HelloWorldScene::updateSanhoImages() {
    updateMainTree();
    setGrass();
    // Each setter must bear being called again with the same level, since every refresh runs it.
    struct Decoration {
        int plant;
        void (HelloWorldScene::*set)(int);
    };
    static constexpr Decoration kDecorations[] = {
        {4, &HelloWorldScene::setMonkey}, {5, &HelloWorldScene::setLion},     {7, &HelloWorldScene::setStar0},
        {9, &HelloWorldScene::setDuck},   {10, &HelloWorldScene::setBaobob},  {11, &HelloWorldScene::setStar1},
        {12, &HelloWorldScene::setMeerkat}, {13, &HelloWorldScene::setStar2},
    };
    for (const Decoration& d : kDecorations) {
        // Only the plant itself has to be unlocked here, whereas the tree's groups also need every
        // plant before theirs.
        if (isSanhoUnlocked(d.plant)) (this->*d.set)(getSanhoLevel(d.plant));
    }
}

// The tree is moved before any group is built, because group 0 is placed from the tree's position.
// The lists behind the groups are kept between calls and only gain stages.
void HelloWorldScene::updateMainTree() {
    // The list also holds the lower piece and the group 5 sprite. Without this loop each refresh
    // would stack another copy of all of them in the batch.
    for (Sprite* hill : treeHills) hill->removeFromParentAndCleanup(true);
    treeHills.clear();
    sanhoSwaySprites.clear();
    sanhoSquashSprites.clear();

    const int w = unlockedPlantsInARow();
    const TreeBase& base = treeBaseFor(w);
    treeBack->setPosition(Vec2(kTreeX, base.treeY));

    Sprite* lowerPiece = nullptr;
    // With no plant unlocked the row's hillTier is -1, which stands for no frame, so no hill may
    // be made.
    if (w > 0) {
        Sprite* hill = Sprite::createWithSpriteFrameName(framed("treeBottomHill%d.png", base.hillTier));
        hill->setPosition(base.hill);
        hill->setAnchorPoint(Vec2(0.5f, 0));
        treeHills.pushBack(hill);
        mainTreeBatch->addChild(hill, -6);
    }
    // A single plant has a hill but no lower piece, and its row leaves that point empty.
    if (w > 1) {
        lowerPiece = Sprite::createWithSpriteFrameName(framed("treeBottomHill%dBottom.png", base.hillTier));
        lowerPiece->setAnchorPoint(Vec2(0.5f, 0));
        lowerPiece->setPosition(base.lowerPiece);
        treeHills.pushBack(lowerPiece);
    }

    struct Group {
        int gate;  // built while more plants than this are unlocked in a row
        int plant;
        engine::RefVector<Sprite>* parts;
        engine::RefVector<Sprite>* animation;
        const StagePoints* points;
        bool offsetFromTree;
        bool bottomAnchored;
    };
    // A row's place gives the first number in the frame name and selects the depth below, so
    // moving a row changes both. Rows 3 and 4 keep their sprites in treeDeco4 and treeDeco3, in
    // that order.
    const Group groups[] = {
        {0, 0, &treeDeco0, &sanhoSwaySprites, &kGroup0Offsets, true, true},
        {1, 1, &treeDeco1, &sanhoSquashSprites, &kGroup1, false, false},
        {2, 2, &treeDeco2, &sanhoSquashSprites, &kGroup2, false, false},
        {3, 3, &treeDeco4, &sanhoSwaySprites, &kGroup3, false, true},
        {6, 6, &treeDeco3, &sanhoSwaySprites, &kGroup4, false, true},
    };
    for (int g = 0; g < 5; ++g) {
        const Group& group = groups[g];
        // Gate 6 needs a run of 7, that is plants 0 to 6 all unlocked.
        if (w <= group.gate) continue;
        const int stages = sceneryStageCount(getSanhoLevel(group.plant));
        // Resumes after the stages already built: two sprites held and a level of 350 give stages
        // 2 and 3.
        for (int s = static_cast<int>(group.parts->size()); s < stages; ++s) {
            const std::string frame = framed("treeBottomDeco%d_%d.png", g, s);
            if (mainTreeBatch->getChildByName(frame)) continue;
            Sprite* part = Sprite::createWithSpriteFrameName(frame);
            part->setName(frame);
            // Group 2 runs from 0 back to -4, later stages behind earlier ones. Group 3 runs from
            // -7 to -11, behind the hill at -6. Group 4 goes the other way, -11 to -8 for stages 0
            // to 3, and its stage 4 goes in at -9.
            int z = 1;
            if (g == 2) z = -s;
            if (g == 3) z = -7 - s;
            if (g == 4) z = s == 4 ? -9 : s - 11;
            mainTreeBatch->addChild(part, z);
            group.parts->pushBack(part);
            part->setTag(group.plant);
            group.animation->pushBack(part);
            Vec2 at = (*group.points)[s];
            if (group.offsetFromTree) at = at + treeBack->getPosition();
            if (group.bottomAnchored) {
                bottomAnchor(part, at);
            } else {
                part->setPosition(at);
            }
            zoomInScrolllView(part, kZoomScale);
        }
    }

    // Group 5 shows only the current stage; it lives among the hills, so every refresh puts it back.
    if (w > 8) {
        const int n = sceneryStageCount(getSanhoLevel(8));
        // Compared before the maximum is raised, so a new stage is zoomed to once: going from 2 to
        // 3 zooms, and the next refresh at 3 does not.
        const bool grew = n > lastDecoShownCount;
        lastDecoShownCount = std::max(lastDecoShownCount, n);
        Sprite* stage = Sprite::createWithSpriteFrameName(framed("treeBottomDeco5_%d.png", n - 1));
        mainTreeBatch->addChild(stage, -6);
        treeHills.pushBack(stage);
        stage->setPosition(kGroup5[n - 1]);
        if (grew) zoomInScrolllView(stage, kZoomScale);
    }

    // Group 3's stage 0 has the same depth of -7. Adding this piece after the groups makes it the
    // later of the two on every refresh.
    if (lowerPiece) mainTreeBatch->addChild(lowerPiece, -7);
}

void HelloWorldScene::setMeerkat(int level) {
    const int stages = sceneryStageCount(level);
    for (int s = static_cast<int>(meerkatSprites.size()); s < stages; ++s) {
        Sprite* meerkat = Sprite::createWithSpriteFrameName(framed("meerkat%d.png", s));
        meerkat->setPosition(kMeerkats[s]);
        // Lower meerkats stand in front.
        const float depth = static_cast<float>(kMeerkatDepthBias[s]) - kMeerkats[s].y +
                            meerkat->getContentSize().height / 2;
        // With a height of 60, stage 1 gets 2 - 255 + 30 = -223.
        fieldView->addChild(meerkat, static_cast<int>(depth));
        meerkatSprites.pushBack(meerkat);
        zoomInScrolllView(meerkat, kZoomScale);
    }
}

void HelloWorldScene::setLion(int level) { addRockStages(lionSprites, "lionRock%d.png", level, kLionRocks); }

void HelloWorldScene::setDuck(int level) { addRockStages(duckSprites, "duckRock%d.png", level, kDuckRocks); }

// The frame format's one number is the stage. Stages are only added, so a call with a lower level
// removes nothing.
void HelloWorldScene::addRockStages(engine::RefVector<engine::Sprite>& rocks, const char* frame, int level,
                                    const std::array<engine::Vec2, 5>& at) {
    const int stages = sceneryStageCount(level);
    for (int s = static_cast<int>(rocks.size()); s < stages; ++s) {
        Sprite* rock = Sprite::createWithSpriteFrameName(framed(frame, s));
        rock->setPosition(at[s]);
        groundBatch->addChild(rock, 1);
        rocks.pushBack(rock);
        zoomInScrolllView(rock, kZoomScale);
    }
}

void HelloWorldScene::addStarStages(engine::RefVector<engine::Sprite>& stars, int cluster, int level) {
    const StarCluster& c = kStarClusters[cluster];
    // The base must be the first entry, because the loop below takes one off the list's size for
    // it. It also stays at the default depth, under the stages at 1.
    if (stars.empty()) {
        Sprite* base = Sprite::createWithSpriteFrameName(framed("star%d.png", c.index));
        base->setPosition(c.base);
        starBatch->addChild(base);
        stars.pushBack(base);
    }
    // The base sprite counts as no stage.
    const int stages = sceneryStageCount(level);
    // Just after the base is made the size is 1 and s starts at 0. A base with two stages has size
    // 3 and resumes at 2.
    for (int s = static_cast<int>(stars.size()) - 1; s < stages; ++s) {
        Sprite* star = Sprite::createWithSpriteFrameName(framed("star%d_%d.png", c.index, s));
        star->setPosition(c.stages[s]);
        starBatch->addChild(star, 1);
        stars.pushBack(star);
        zoomInScrolllView(star, kZoomScale);
    }
}

void HelloWorldScene::setStar0(int level) { addStarStages(star0Sprites, 0, level); }
void HelloWorldScene::setStar1(int level) { addStarStages(star1Sprites, 1, level); }
void HelloWorldScene::setStar2(int level) { addStarStages(star2Sprites, 2, level); }

void HelloWorldScene::setBaobob(int level) {
    const int stages = sceneryStageCount(level);
    // Stage 0 is one sprite, each later stage two: the stages built follow from the list's size.
    int s = baobabSprites.empty() ? 0 : (static_cast<int>(baobabSprites.size()) + 1) / 2;
    // Sizes 1, 3, 5, 7 and 9 mean 1 to 5 stages built. Both halves of a pair are added in one go,
    // so the size stays odd.
    for (; s < stages; ++s) {
        if (s == 0) {
            Sprite* tree = Sprite::createWithSpriteFrameName("baobob0.png");
            tree->setPosition(kBaobabFirst);
            baobabBatch->addChild(tree, 1);
            baobabSprites.pushBack(tree);
            zoomInScrolllView(tree, kZoomScale);
            continue;
        }
        Sprite* last = nullptr;
        for (int half = 0; half < 2; ++half) {
            last = Sprite::createWithSpriteFrameName(framed("baobob%d_%d.png", s, half));
            last->setPosition(kBaobabPairs[s - 1][half]);
            baobabBatch->addChild(last, 1);
            baobabSprites.pushBack(last);
        }
        zoomInScrolllView(last, kZoomScale);
    }
}

void HelloWorldScene::setMonkey(int level) {
    // Cut to a whole number. The heights below are measured down from the field's top.
    const float H = static_cast<float>(static_cast<int>(fieldView->getContentSize().height));
    if (monkeySprites.empty()) {
        Sprite* base = Sprite::createWithSpriteFrameName("ruby.png");
        fieldView->addChild(base);
        monkeySprites.pushBack(base);
    }
    Sprite* base = monkeySprites.at(0);
    const int stages = sceneryStageCount(level);
    // The base counts as no stage, and stage 2 adds no sprite.
    int built = static_cast<int>(monkeySprites.size()) - 1;
    // Stages 0 and 1 leave two sprites besides the base, which resumes at 3. With stage 3 added
    // there are three, which resumes at 4, so the gap at stage 2 is stepped over each time.
    if (built >= 2) ++built;
    for (int s = built; s < stages; ++s) {
        const char* frame = nullptr;
        Vec2 at;
        switch (s) {
            case 0:
                if (level == 1) {
                    frame = "1.png";
                    at = Vec2(742, H - 584);
                } else {
                    frame = "2_1.png";
                    at = Vec2(760, H - 616);
                }
                // The base is moved, not rebuilt: stages 0 and 1 set its place, stages 3 and 4
                // leave it there.
                base->setPosition(Vec2(736, H - 420));
                break;
            case 1:
                if (level == 2) {
                    frame = "2_2.png";
                    at = Vec2(728, H - 482);
                    base->setPosition(Vec2(736, H - 322));
                } else {
                    frame = "3_2.png";
                    at = Vec2(722, H - 426);
                    base->setPosition(Vec2(736, H - 202));
                }
                break;
            case 3:
                frame = "4_2.png";
                at = Vec2(788, H - 480);
                break;
            case 4:
                frame = "5_2.png";
                at = Vec2(672, H - 398);
                break;
            default:
                // Stage 2 ends up here. The continue belongs to the for loop, so no sprite is made
                // from the null frame.
                continue;
        }
        Sprite* monkey = Sprite::createWithSpriteFrameName(frame);
        monkey->setPosition(at);
        if (s == 0) {
            // Fixed by the stage 0 sprite and kept in a member, so stages built by a later call
            // join at the same depth.
            monkeyDepth = static_cast<int>(-(monkey->getContentSize().height / 2 - at.y));
        }
        fieldView->addChild(monkey, monkeyDepth);
        monkeySprites.pushBack(monkey);
        zoomInScrolllView(monkey, kZoomScale);
    }
    // The base was added before stage 0 had settled the depth, so it gets its order here.
    base->setLocalZOrder(monkeyDepth);
}

void HelloWorldScene::updateBackgroundColor() {
    // Only this slider is tested, so the other sliders, the labels and the tint sprites must exist
    // whenever it does.
    if (!sliderR) return;
    const int r = percentToByte(sliderR), g = percentToByte(sliderG), b = percentToByte(sliderB);
    lblR->setString(std::to_string(r));
    lblG->setString(std::to_string(g));
    lblB->setString(std::to_string(b));
    redTintSprite->setOpacity(static_cast<std::uint8_t>(r));
    greenTintSprite->setOpacity(static_cast<std::uint8_t>(g));
    blueTintSprite->setOpacity(static_cast<std::uint8_t>(b));
    // The second set of sliders only feeds its labels here and changes no tint.
    lblR0->setString(std::to_string(percentToByte(sliderR0)));
    lblG0->setString(std::to_string(percentToByte(sliderG0)));
    lblB0->setString(std::to_string(percentToByte(sliderB0)));
}
