/*
 * Builds and times the animated opening of IntroScene. playCinematic lays out the scenery, animals
 * and car once, then starts three action sequences whose delays come from the same duration
 * fields, so that the animals, the rock and the car stay in step. Between those steps timers do
 * the work: runningBackground scrolls the strips while stripsRunning is set, turningAnimals turns
 * one animal a call, and animalCreating, started when the scrolling ends, feeds and thins the
 * herd. introAnimals holds the first ten animals and later the herd as well.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "foundation/SoundEffects.h"
#include "foundation/UniformRandom.h"
#include "intro/IntroScene.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/media/Texture.h"
#include "platform/runtime/Director.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/TimelineAction.h"
#include "scene/HelloWorldScene.h"

namespace {

// One parallax strip: its pieces are the frames of `frameFormat` with 1 .. variants, spaced by the piece's
// width + gap + a random part below `spread`. y is a fraction of the frame height plus a fixed offset.
struct StripSpec {
    // A pointer to the member, so one table serves both the building in playCinematic and the
    // scrolling in runningBackground.
    engine::RefVector<engine::Sprite> IntroScene::*strip;
    const char* frameFormat;
    int variants;
    float yOfHalfHeight;  // 1: y = H/2 + yOffset; 0: y = yOffset
    float yOffset;
    float scale;
    float gap;
    int spread;
    float speed;  // points per second, to the right
};

// Back to front: the far pieces are the larger and slower ones.
const StripSpec kStrips[] = {
    {&IntroScene::mountainStrip, "mountain%d.png", 2, 1, -14, 2.0f, 700, 700, 200},
    {&IntroScene::baobabStrip, "baobob%d_0.png", 3, 1, -14, 1, 200, 700, 400},
    {&IntroScene::bushStrip, "bush_d_%d.png", 4, 1, -40, 1, 200, 200, 900},
    {&IntroScene::farGrassStrip, "grass_c_%d.png", 6, 1, -140, 1, 10, 20, 1600},
    {&IntroScene::midGrassStrip, "grass_b_%d.png", 6, 0, 140, 1, 10, 90, 2400},
    {&IntroScene::nearGrassStrip, "grass_a_%d.png", 6, 0, 10, 1, 10, 50, 3200},
};

// The ten animals of the opening, by their place "Image_<i>" in the layout.
struct IntroAnimalSpec {
    const char* skeleton;  // the stem of the ".json.txt" and ".atlas" files
    const char* animation;
    float scaleX;          // the sign is the facing; the height is always 0.5
    // The named member that also gets this animal, for callbacks that address it directly; null
    // when none is needed.
    Character* IntroScene::*role;
};

// Order matters: the index picks the layout mark and is the turning order, and turningAnimals
// treats places 0 and 1, the two horses, differently from the rest.
const IntroAnimalSpec kIntroAnimals[IntroScene::kIntroAnimalCount] = {
    {"hors_1", "alert", 0.5f, &IntroScene::horseCharacter1},
    {"hors_1", "alert2", -0.5f, &IntroScene::horseCharacter2},
    {"s_gazel_1", "idle", -0.5f, nullptr},
    {"ape_3", "idle3", 0.5f, nullptr},
    {"ape_3", "idle3", -0.5f, &IntroScene::apeCharacter},
    {"bull_1", "idle", 0.5f, nullptr},
    {"s_gazel_3", "idle", 0.5f, nullptr},
    {"s_gazel_1", "rest", 0.5f, nullptr},
    {"s_gazel_1", "idle", -0.5f, nullptr},
    {"s_gazel_1", "rest", 0.5f, nullptr},
};

constexpr float kIntroAnimalHeight = 0.5f;
constexpr float kPhaseTail = 5.5f;          // from the running until the rock rises
constexpr float kRockToStop = 1.9f;         // from the rock until the scrolling ends
constexpr float kStopToPrompt = 1.5f;       // from the end of the scrolling until the touch prompt
constexpr float kExtraMountainDelay = 13.0f / 9.0f;
constexpr float kCameraRise = 180;          // the scenery drops by this as the rock comes up
constexpr float kHunterY = 190;
constexpr float kTurnInterval = 0.1f;
constexpr float kRunSeconds = 10;
constexpr float kRunOffSeconds = 3;
constexpr float kHerdCrossSeconds = 4;
constexpr float kGoneX = -50;               // an animal left of this has run off

// Keys of the intro's timers.
const char* const kRunningBackground = "runningBackground";
const char* const kAnimalCreating = "animalCreating";
const char* const kTurningAnimals = "turningAnimals";

// Scenery depth inside the background layer: lower on the screen is nearer.
int depthAt(float height, float y) { return static_cast<int>(height - y); }

void playSceneMusic(const char* file) {
    // The cinematic's own tracks go straight to the audio engine: they play at the music volume, whatever
    // the sound effects' setting.
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(file, true);
}

// Wraps a method as a step of a Sequence. It keeps a bare pointer to the intro, so run such
// actions only on the intro or nodes inside it.
engine::FiniteTimeAction* call(IntroScene* intro, void (IntroScene::*method)()) {
    return engine::CallFunc::create([intro, method] { (intro->*method)(); });
}

// A move of zero length, so that the jump happens at its place in a sequence and not when the
// sequence is built.
engine::FiniteTimeAction* jumpTo(const engine::Vec2& position) { return engine::MoveTo::create(0, position); }

}  // namespace

void IntroScene::playCinematic() {
    const float W = screenSize.width, H = screenSize.height;
    engine::Sprite* sky = engine::Sprite::createWithSpriteFrameName("sky.png");
    sky->setAnchorPoint(engine::Vec2(0, 0));
    sky->setPosition(0, H / 2 - 210);
    sky->setScaleX(1334);
    sky->setScaleY(1.9f);
    // A child of the scene, not of backgroundLayer, so the sky stays put when that layer drops by
    // kCameraRise.
    addChild(sky, -100);
    backgroundLayer = engine::Layer::create();
    addChild(backgroundLayer, -99);
    playSceneMusic("scene1.mp3");

    engine::Sprite* ground = engine::Sprite::createWithSpriteFrameName("ground.png");
    backgroundLayer->addChild(ground, -99);
    ground->setAnchorPoint(engine::Vec2(0, 0));
    ground->setPosition(0, 0);
    ground->setScaleX(1334);
    if (engine::Texture* texture = ground->getTexture()) texture->setAliasTexParameters();  // no seams when stretched

    for (const StripSpec& spec : kStrips) {
        engine::RefVector<engine::Sprite>& strip = this->*spec.strip;
        const float y = spec.yOfHalfHeight * H / 2 + spec.yOffset;
        const bool mountains = spec.strip == &IntroScene::mountainStrip;
        float x = 0;
        int variant = 1;
        // Pieces are laid until one starts beyond the right edge, so the strip spans the frame.
        // The variants repeat in turn: with three of them 1, 2, 3, 1 and so on.
        while (true) {
            engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(safeFormat(spec.frameFormat, {variant}));
            backgroundLayer->addChild(piece);
            strip.pushBack(piece);
            piece->setAnchorPoint(engine::Vec2(0, 0));
            piece->setScale(spec.scale);
            piece->setPosition(x, y);
            piece->setLocalZOrder(depthAt(H, y));
            if (W < x) break;
            // The width is the unscaled one. A mountain 500 wide, drawn at scale 2, fills 1000
            // points, and the next starts 1200 to 1899 points further on.
            x += piece->getContentSize().width + spec.gap + static_cast<float>(uniformRandomInt() % spec.spread);
            if (++variant > spec.variants) {
                if (mountains) break;  // the mountains are one pair
                variant = 1;
            }
        }
    }

    introRoot = engine::ui::LayoutLoader::createNode("Intro.csb");
    if (introRoot) {
        introRoot->setContentSize(screenSize);
        introRoot->setPosition(0, 0);
        introRoot->setAnchorPoint(engine::Vec2(0, 0));
        addChild(introRoot, kIntroRootZ);
    }

    // A layout without a place for a piece leaves that piece out (the lookup says what is missing).
    if (engine::Node* lionMark = engine::ui::findByPath(introRoot, "rockNode/imgLion")) {
        lionCharacter = Character::create();
        lionCharacter->setSpine("bigcat_1.json.txt", "bigcat_1.atlas");
        lionCharacter->runAnimation("idle", true);
        lionCharacter->setPosition(lionMark->getPosition() + engine::Vec2(0, -130));
        // Added under the mark's own parent, so the copied position means the same place and the
        // lion moves with the rock node. The mark goes last because its position and parent are
        // needed first.
        lionMark->getParent()->addChild(lionCharacter);
        lionMark->removeFromParent();
    }

    // The horses loop from 1.8 s, play once from 5.1 s and have their skeletons' actions stopped
    // at 5.4 s, after hideAnimals at 4.5 s has put them out of sight.
    scheduleOnce([this](float delay) { startHorseAni(delay); }, 1.8f, "startHorseAni");
    scheduleOnce([this](float delay) { startHorseAni2(delay); }, 5.1f, "startHorseAni2");
    scheduleOnce([this](float delay) { stopHorse(delay); }, 5.4f, "stopHorse");

    for (int i = 0; i < kIntroAnimalCount; ++i) {
        const IntroAnimalSpec& spec = kIntroAnimals[i];
        Character* animal = Character::create();
        introAnimals.pushBack(animal);
        backgroundLayer->addChild(animal, 9999);
        const std::string stem = spec.skeleton;
        animal->setSpine(stem + ".json.txt", stem + ".atlas");
        if (spec.role) this->*spec.role = animal;
        if (spec.role == &IntroScene::apeCharacter) {
            scheduleOnce([this](float delay) { statApeAni(delay); }, 0.5f, "statApeAni");
        }
        animal->runAnimation(spec.animation, true);
        const std::string place = safeFormat("Image_%d", {i});
        if (engine::Node* mark = engine::ui::findByPath(introRoot, place)) {
            // The mark is a direct child of introRoot, which lies at the origin, so its position
            // is used unchanged in the background layer. Without a mark the animal keeps its
            // starting position.
            animal->setPosition(mark->getPosition());
            mark->removeFromParent();
        }
        animal->setLocalZOrder(depthAt(H, animal->getPositionY()));
        if (animal->skeleton) {
            animal->skeleton->setScaleX(spec.scaleX);
            animal->skeleton->setScaleY(kIntroAnimalHeight);
        }
    }

    huntersCharacter = Character::create();
    huntersCharacter->setSpine("intro_guys.json.txt", "intro_guys.atlas");
    huntersCharacter->setScale(-1, 1);  // the car drives to the left
    huntersCharacter->runAnimation("drivibg", true);
    huntersCharacter->setPosition(3 * W / 4, -H);
    addChild(huntersCharacter, depthAt(H, -H));

    stripsRunning = false;
    schedule([this](float dt) { runningBackground(dt); }, kRunningBackground);

    calmDuration = 4.5f;
    hiddenDuration = 2.5f;
    alertDuration = 1.0f;
    turnDuration = 2.0f;
    // Counted from the start: hide at 4.5 s, show at 7 s, begin turning at 8 s, begin running at
    // 10 s.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(calmDuration), call(this, &IntroScene::hideAnimals),
        engine::DelayTime::create(hiddenDuration), call(this, &IntroScene::showAnimals),
        engine::DelayTime::create(alertDuration), call(this, &IntroScene::startTurningAnimals),
        engine::DelayTime::create(turnDuration), call(this, &IntroScene::startAnimalsRunning)));
    // A separate sequence on the same clock: the rock at 15.5 s, the end of the scrolling at 17.4
    // s, the touch prompt at 18.9 s.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(calmDuration + hiddenDuration + alertDuration + turnDuration + kPhaseTail),
        call(this, &IntroScene::onStartRockAnimation), engine::DelayTime::create(kRockToStop),
        call(this, &IntroScene::stopBackgroundRun), engine::DelayTime::create(kStopToPrompt),
        call(this, &IntroScene::startLabelBlink)));
    // The car shows only while the scenery scrolls past it.
    const engine::Vec2 driving(3 * W / 4, kHunterY), away(0, -H);
    // The car is in view from 4.5 to 7 s and again from 10 to 17 s, when hideHunter takes it away
    // shortly before the scrolling ends. Its delays reuse the phase fields, so a change to one of
    // them shifts all three sequences together.
    huntersCharacter->runAction(engine::Sequence::create(
        jumpTo(engine::Vec2(3 * W / 4, -H)), engine::DelayTime::create(calmDuration), jumpTo(driving),
        call(this, &IntroScene::startBackgroundsRun), engine::DelayTime::create(hiddenDuration), jumpTo(away),
        call(this, &IntroScene::stopBackgroundsRun), engine::DelayTime::create(alertDuration + turnDuration),
        jumpTo(driving), call(this, &IntroScene::startBackgroundsRun),
        engine::DelayTime::create(kPhaseTail + kStopToPrompt), call(this, &IntroScene::hideHunter)));

    // Done last: W and H above keep the size the scenery was built with, while the callbacks,
    // which run later, read the screenSize set here.
    if (GameManager::getInstance()->isPortrait) {
        screenSize = engine::Director::getInstance()->getWinSize();
        updateOrientation();
    }
}

void IntroScene::statApeAni(float) { apeCharacter->runAnimation("idle3", true); }

void IntroScene::startHorseAni(float) {
    horseCharacter1->runAnimation("alert", true);
    horseCharacter2->runAnimation("alert2", true);
}

void IntroScene::startHorseAni2(float) {
    horseCharacter1->runAnimation("alert", false);
    horseCharacter2->runAnimation("alert2", false);
}

void IntroScene::stopHorse(float) {
    for (Character* horse : {horseCharacter1, horseCharacter2}) {
        if (horse->skeleton) horse->skeleton->stopAllActions();
    }
}

void IntroScene::hideAnimals() {
    playSceneMusic("scene2.mp3");
    for (Character* animal : introAnimals) animal->setVisible(false);
}

void IntroScene::showAnimals() {
    playSceneMusic("scene3.mp3");
    for (Character* animal : introAnimals) animal->setVisible(true);
}

void IntroScene::startTurningAnimals() {
    // Changed at 8 s, while the car is out of view, so it comes back at 10 s already in this
    // animation.
    huntersCharacter->runAnimation("drivibg2", true);
    // Ten animals at 0.1 s each take about 1 s, which fits in the 2 s of turnDuration before the
    // running starts.
    schedule([this](float dt) { turningAnimals(dt); }, kTurnInterval, kTurningAnimals);
}

// Turns one animal per call. A missing skeleton still moves the index on, and the call that
// handles the tenth animal, making turningIndex 10, ends the timer.
void IntroScene::turningAnimals(float) {
    if (turningIndex < static_cast<int>(introAnimals.size())) {
        Character* animal = introAnimals.at(static_cast<size_t>(turningIndex));
        if (engine::SkeletonAnimation* skeleton = animal->skeleton) {
            skeleton->stopAllActions();
            skeleton->setScaleX(-0.5f);
            // The first horse looks back the way it faced; the second keeps its own alarm.
            if (turningIndex == 0) {
                skeleton->setScaleX(0.5f);
            } else if (turningIndex >= 2) {
                animal->runAnimation("alert", true);
            }
        }
        ++turningIndex;
    }
    if (turningIndex > kIntroAnimalCount - 1) unschedule(kTurningAnimals);
}

void IntroScene::startAnimalsRunning() {
    playSceneMusic("scene4.mp3");
    const float W = screenSize.width;
    for (Character* animal : introAnimals) {
        if (animal->skeleton) animal->skeleton->setScaleX(0.5f);
        animal->runAnimation("run", true);
        // Moved back by two thirds of the width, then sent two widths to the right: with W 1200,
        // an animal at 900 jumps to 100 and runs at 240 points a second.
        animal->setPositionX(animal->getPositionX() - (W + W) / 3);
        animal->runAction(engine::MoveBy::create(kRunSeconds, engine::Vec2(2 * W, 0)));
    }
}

void IntroScene::onStartRockAnimation() {
    if (introRoot) {
        if (engine::ui::TimelineAction* timeline = engine::ui::LayoutLoader::createTimeline("Intro.csb")) {
            introRoot->runAction(timeline);
            timeline->gotoFrameAndPlay(0, false);
        }
    }
    // Counted from 15.5 s, the extra mountains come at about 16.9 s and the 0.1 s drop follows.
    // They join the layer first so that they drop with it.
    backgroundLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kExtraMountainDelay), call(this, &IntroScene::createExtraMountain),
        engine::MoveBy::create(0.1f, engine::Vec2(0, -kCameraRise))));
}

void IntroScene::createExtraMountain() {
    const float H = screenSize.height;
    const float y = H / 2 - 14;
    engine::Sprite* first = engine::Sprite::createWithSpriteFrameName("mountain0.png");
    first->setAnchorPoint(engine::Vec2(0, 0));
    first->setScale(2.0f);
    first->setPosition(-200, y);
    backgroundLayer->addChild(first, depthAt(H, y));
    engine::Sprite* second = engine::Sprite::createWithSpriteFrameName("mountain1.png");
    second->setAnchorPoint(engine::Vec2(0, 0));
    second->setScale(2.0f);
    // Placed by the scaled width with an overlap of 20: a first mountain 500 wide ends at -200 +
    // 1000 = 800, so the second starts at 780.
    second->setPosition(first->getPositionX() + first->getContentSize().width * first->getScaleX() - 20, y);
    backgroundLayer->addChild(second, depthAt(H, y));
    engine::Sprite* bush = engine::Sprite::create("bush/bush_c_1.png");
    bush->setAnchorPoint(engine::Vec2(0.5f, 0));
    const float bushY = H / 2 - 54 - bush->getContentSize().height / 2;
    bush->setPosition(300, bushY);
    backgroundLayer->addChild(bush, depthAt(H, bushY));
}

void IntroScene::hideHunter() { huntersCharacter->setVisible(false); }

void IntroScene::runningBackground(float dt) {
    if (!stripsRunning) return;
    for (const StripSpec& spec : kStrips) runBackground(this->*spec.strip, spec.speed, dt);
}

// The strip is passed as a copy, but its entries point to the same sprites, so the moves show in
// the scene.
void IntroScene::runBackground(engine::RefVector<engine::Sprite> strip, float speed, float dt) {
    engine::Sprite* wrapping = nullptr;
    for (engine::Sprite* piece : strip) {
        piece->setPositionX(piece->getPositionX() + speed * dt);
        // x is the left edge, so a piece must be more than its own width past the right edge: with
        // W 1200 and width 300 it waits for x above 1500, then goes to -300. If several qualify,
        // the last in the strip wraps now and the others on later frames.
        if (piece->getPositionX() - piece->getContentSize().width * piece->getScaleX() > screenSize.width) {
            wrapping = piece;
        }
    }
    // One piece a frame goes back round, to just left of the frame.
    if (wrapping) wrapping->setPositionX(-(wrapping->getContentSize().width * wrapping->getScaleX()));
}

void IntroScene::stopBackgroundRun() {
    unschedule(kRunningBackground);
    const float W = screenSize.width;
    // Collected first, because erasing from baobabStrip while looping over it would break the
    // loop.
    std::vector<engine::Sprite*> near;
    for (engine::Sprite* piece : baobabStrip) {
        if (piece->getPositionX() < W / 2) near.push_back(piece);
    }
    for (engine::Sprite* piece : near) {
        piece->removeFromParentAndCleanup(true);
        baobabStrip.eraseObject(piece);
    }
    schedule([this](float dt) { animalCreating(dt); }, kAnimalCreating);
    for (Character* animal : introAnimals) {
        animal->runAction(engine::MoveBy::create(kRunOffSeconds, engine::Vec2(-2.5f * W, 0)));
    }
}

void IntroScene::animalCreating(float dt) {
    herdCountdown -= dt;
    if (herdCountdown > 0) return;
    // Leaves 0.04 to 0.13 s until the next animal; a random number ending in 7 gives 0.11 s.
    herdCountdown = static_cast<float>(uniformRandomInt() % 10) * 0.01f + 0.04f;
    const auto* world = dynamic_cast<const HelloWorldScene*>(GameManager::getInstance()->getWorld());
    // Becomes 0 when the world is not a HelloWorldScene or has no species; then only the clearing
    // at the end runs.
    const int species = world ? std::min(kHerdSpecies, world->getSpeciesCount()) : 0;
    if (species > 0) {  // no catalogue, no herd
        const float W = screenSize.width, H = screenSize.height;
        Character* animal = Character::create();
        introAnimals.pushBack(animal);
        backgroundLayer->addChild(animal, 9999);
        animal->setSpine(uniformRandomInt() % species);
        animal->setPosition(W, static_cast<float>(uniformRandomInt() % 150 + 150));
        if (!animal->skeleton || !animal->skeleton->hasAnimation("run")) {
            // A skeleton that cannot run takes no part, and is not kept either.
            animal->removeFromParent();
            introAnimals.eraseObject(animal);
            return;
        }
        animal->runAnimation("run", true);
        animal->skeleton->setScale(1.0f);
        // In a frame 750 high, an animal at y 150 gets depth 600 and one at 299 gets 451, so the
        // lower one is drawn in front.
        animal->setLocalZOrder(depthAt(H, animal->getPositionY()));
        // With W 1200 this is 750 points a second, so an animal passes kGoneX about 1.7 s after it
        // appears, well before the 4 s are over.
        animal->runAction(engine::MoveBy::create(kHerdCrossSeconds, engine::Vec2(-2.5f * W, 0)));
    }
    // Covers the first ten animals too, once they have run off. The list is made first so that
    // introAnimals does not change while it is being walked.
    std::vector<Character*> gone;
    for (Character* each : introAnimals) {
        if (each->getPositionX() < kGoneX) gone.push_back(each);
    }
    for (Character* each : gone) {
        each->removeFromParentAndCleanup(true);
        introAnimals.eraseObject(each);
    }
}
