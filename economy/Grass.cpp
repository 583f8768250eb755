/*
 * Draws the grass and bushes that appear as plants are unlocked and gain their first levels. A
 * fixed table lists the tufts by plant and tier; setGrass walks it, and addToField makes a sprite
 * for each tuft due and hands it back to be kept in grassSprites. That list is how the next call
 * finds the old tufts, so a tuft left out of it would stay on the field and be doubled. Nothing is
 * carried over between calls: the whole set is rebuilt from the current unlocks and levels.
 */
#include <array>
#include <vector>

#include "platform/scene/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"

namespace {

struct Tuft {
    const char* frame;
    float x;
    float drop;  // below the field's top
};

using Tier = std::vector<Tuft>;
using PlantGrass = std::array<Tier, 5>;  // tier 0 when unlocked, tier t from level t

// The outer index is the plant's number and the next one the tier, so the order of the rows
// matters and a new row belongs at the end. The table is built on the first call and shared after
// that, which is why a reference to it can be returned.
const std::array<PlantGrass, 14>& grassTable() {
    static const std::array<PlantGrass, 14> table = {{
        {{{{"grass_e_1.png", 1320, 376}}, {{"grass_e_2.png", 1176, 374}}, {{"grass_e_3.png", 1482, 374}},
          {{"grass_e_4.png", 1586, 372}}, {{"grass_e_5.png", 1066, 372}}}},
        {{{{"grass_e_5.png", 950, 372}}, {{"grass_d_3.png", 976, 442}},
          {{"grass_d_4.png", 1708, 442}, {"grass_d_4.png", 1754, 442}}, {{"grass_e_6.png", 1720, 372}},
          {{"bush_d_2.png", 1714, 384}}}},
        {{{{"grass_e_6.png", 808, 372}},
          {{"grass_d_2.png", 874, 440}, {"grass_d_1.png", 918, 442}, {"grass_c_5.png", 930, 490}},
          {{"grass_c_5.png", 1792, 490}, {"grass_c_6.png", 1716, 496}},
          {{"grass_d_5.png", 1848, 442}, {"grass_d_6.png", 1892, 442}, {"grass_d_4.png", 1938, 442}},
          {{"grass_e_2.png", 1906, 374}}}},
        {{{{"grass_d_4.png", 594, 372}}, {{"grass_d_3.png", 808, 442}, {"grass_d_4.png", 750, 442}},
          {{"grass_c_6.png", 854, 496}, {"grass_c_4.png", 788, 488}}, {{"bush_a_2.png", 678, 602}},
          {{"bush_a_1.png", 814, 608}}}},
        {{{{"grass_b_5.png", 1048, 572}}, {{"grass_b_4.png", 1152, 576}}, {{"grass_b_2.png", 1318, 572}},
          {{"grass_b_5.png", 1444, 572}}, {{"grass_b_3.png", 1594, 572}}}},
        {{{{"grass_e_3.png", 2046, 374}}, {{"grass_d_1.png", 2040, 442}, {"grass_d_2.png", 1994, 440}},
          {{"grass_c_6.png", 1894, 496}, {"grass_c_3.png", 1972, 492}}, {{"grass_b_2.png", 1696, 572}},
          {{"grass_b_1.png", 1776, 572}}}},
        {{{{"grass_e_5.png", 424, 374}}, {{"grass_d_3.png", 534, 442}, {"grass_d_2.png", 466, 440}},
          {{"grass_c_1.png", 656, 494}, {"grass_c_2.png", 588, 496}}, {{"bush_c_1.png", 642, 442}},
          {{"grass_b_6.png", 932, 574}}}},
        {{{{"grass_e_2.png", 2240, 374}}, {{"grass_d_3.png", 2138, 442}}, {{"grass_d_2.png", 2204, 440}},
          {{"grass_c_4.png", 2148, 488}}, {{"grass_b_5.png", 1922, 572}}}},
        {{{{"grass_e_2.png", 306, 374}}, {{"grass_d_1.png", 424, 442}, {"grass_d_2.png", 356, 442}},
          {{"grass_c_1.png", 456, 494}, {"grass_c_3.png", 534, 492}},
          {{"grass_d_2.png", 290, 440}, {"grass_c_3.png", 388, 432}}, {{"grass_b_1.png", 594, 572}}}},
        {{{{"grass_b_6.png", 2014, 572}, {"grass_b_4.png", 2094, 574}},
          {{"grass_c_6.png", 2214, 496}, {"grass_c_5.png", 2288, 490}},
          {{"grass_d_1.png", 2248, 442}, {"grass_d_1.png", 2302, 442}},
          {{"grass_d_5.png", 2046, 442}, {"grass_d_6.png", 2362, 442}}, {{"bush_d_3.png", 2428, 386}}}},
        {{{{"grass_e_4.png", 148, 372}}, {{"grass_d_1.png", 246, 442}, {"grass_c_2.png", 338, 496}},
          {{"grass_b_3.png", 494, 572}}, {{"grass_b_2.png", 392, 572}},
          {{"grass_b_1.png", 296, 572}, {"grass_c_1.png", 282, 494}, {"bush_d_1.png", 22, 385}}}},
        {{{{"bush_d_4.png", 2508, 392}}, {{"grass_d_4.png", 2452, 442}, {"grass_d_4.png", 2508, 442}},
          {{"grass_c_4.png", 2456, 488}}, {{"grass_b_6.png", 2208, 572}, {"grass_b_5.png", 2318, 572}},
          {{"bush_b_2.png", 2408, 534}}}},
        {{{{"grass_b_2.png", 108, 572}, {"grass_b_2.png", 208, 572}}, {{"bush_b_1.png", 118, 500}},
          {{"grass_a_1.png", 162, 702}}, {{"grass_a_2.png", 356, 696}, {"grass_a_3.png", 488, 702}},
          {{"grass_a_2.png", 1122, 694}, {"grass_a_4.png", 1232, 692}, {"grass_a_6.png", 1372, 700}}}},
        {{{{"grass_a_2.png", 1458, 696}, {"grass_a_5.png", 1594, 696}},
          {{"grass_a_4.png", 1734, 694}, {"grass_a_6.png", 1870, 700}, {"grass_a_5.png", 1964, 696}},
          {{"grass_a_2.png", 2134, 702}, {"grass_a_3.png", 2256, 702}, {"grass_a_2.png", 2388, 694}},
          {{"grass_b_4.png", 2448, 574}, {"grass_b_6.png", 2568, 572}}, {{"bush_b_3.png", 2590, 500}}}},
    }};
    return table;
}

}  // namespace

void HelloWorldScene::setGrass() {
    // Tufts leave the field before the list that names them is emptied. In the other order the
    // loop would find nothing to remove and the old grass would stay.
    for (engine::Sprite* tuft : grassSprites) tuft->removeFromParentAndCleanup(true);
    grassSprites.clear();
    // Every tuft hangs from the field's top, so a taller field carries all of it up.
    const int H = static_cast<int>(fieldView->getContentSize().height - 1.0f);
    const auto& table = grassTable();
    for (int plant = 0; plant < static_cast<int>(table.size()); ++plant) {
        const bool unlocked = isSanhoUnlocked(plant);
        const int level = getSanhoLevel(plant);
        for (int tier = 0; tier < 5; ++tier) {
            // Tier 0 follows the unlock and tiers 1 to 4 follow the level alone: an unlocked plant
            // at level 2 shows tiers 0, 1 and 2. A locked plant shows nothing as long as its level
            // is 0.
            const bool shown = tier == 0 ? unlocked : level >= tier;
            if (!shown) continue;
            for (const Tuft& tuft : table[plant][tier]) {
                // A field 1001 high gives H = 1000, so a drop of 376 puts the point at y 624.
                grassSprites.pushBack(addToField(tuft.frame, engine::Vec2(tuft.x, static_cast<float>(H) - tuft.drop)));
            }
        }
    }
}

// Adds the tuft to the field but does not record it, so the caller has to keep the returned sprite
// to be able to remove it later.
engine::Sprite* HelloWorldScene::addToField(const char* frame, const engine::Vec2& point) {
    engine::Sprite* tuft = engine::Sprite::createWithSpriteFrameName(frame);
    const float h = tuft->getContentSize().height;
    // Continuing with the point at y 624, a tuft 40 high is placed at 624 - 20 - 1 = 603 and, once
    // anchored at its foot, reaches from 603 up to 643.
    tuft->setPosition(engine::Vec2(point.x, point.y - h / 2 - 1));
    // The anchor moves to the foot but the position stays: the tuft stands h / 2 + 1 below the point.
    tuft->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Added first and ordered afterwards, because the depth comes from the final position: y 603
    // gives -603, and a tuft at y 537 gets -537 and covers it where they overlap.
    fieldView->addChild(tuft);
    // Lower tufts in front.
    tuft->setLocalZOrder(-static_cast<int>(tuft->getPositionY()));
    return tuft;
}
