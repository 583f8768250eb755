#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "animals/AnimalArea.h"
#include "animals/Character.h"
#include "animals/RelicEffectKind.h"
#include "economy/TapRewardRules.h"
#include "foundation/SoundEffects.h"
#include "foundation/World.h"
#include "platform/base/RefVector.h"
#include "platform/runtime/EventKeyboard.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

class BigNum;
class Character;
namespace engine {
class Event;
class EventListenerKeyboard;
class PointArray;
class Scene;
class Sprite;
class SpriteBatchNode;
class Touch;
namespace ui {
class Button;
class ImageView;
class ScrollView;
class Slider;
class Text;
}
}  // namespace engine

// The main scene: the layer that holds the field, the tabs, the popups and the game's state.
// Each block below stands under the banner of the file that defines its methods and writes its fields, folder
// by folder (scene, economy, animals, goals), files in name order; the least bodies that later subsystems
// replace close each folder. A method is virtual only where a test overrides it to watch the call. Fields
// that only the scene's own methods touch are private; the public ones are read by other classes or by the
// tests, and their block says which.
class HelloWorldScene : public World {
public:
    // ---- scene/HelloWorldScene.cpp ----
    HelloWorldScene() = default;
    ~HelloWorldScene() override;
    static HelloWorldScene* create();
    static engine::Scene* createScene();
    bool init() override;

    // Every big number is made by init (value 0) and changed in place afterwards by the economy; the
    // application's background path stores the life, and tests set it.
    BigNum* theLife = nullptr;
    BigNum* lifePerSecond = nullptr;
    BigNum* tapReward = nullptr;
    BigNum* absentReward = nullptr;
    BigNum* treeUpgradePrice = nullptr;
    BigNum* nextAnimalPrice = nullptr;
    // Tests that build the scene piece by piece set these two.
    bool initDone = false;
    engine::Size visibleSize;
    // Everything placed against the screen (toasts too) reads the scene's own visible size.
    engine::Size getVisibleSize() const override { return visibleSize; }

private:
    engine::EventListenerKeyboard* keyboardListener = nullptr;  // the back key's

public:
    // ---- scene/FieldBuild.cpp ----
    // Start-up builders, in the order init calls them. Everything they make lives as long as the scene.
    void buildFieldView();           // "svField" moved onto the layer, with its ground sheet
    void buildSpriteBatches();       // the six batches of the sky and the field
    void buildSky();                 // sky sheet, sun-and-moon wheel, sun rays, star dots
    void buildGround();              // the ground strip; the field's touches go to onFieldTouch
    void buildTreeOfLife();          // the tree and its four leaves
    void buildMountainsAndRocks();   // four mountains behind, three rocks in front
    void buildColourTestPanel();     // the hidden "testNode" panel and the three tint overlays
    void buildEdgeMarkers();         // four hidden markers for bubbles off the screen's edges

    static constexpr int SPRITE_BATCH_CAPACITY = 29;
    static constexpr int SUN_RAY_COUNT = 20;
    static constexpr int SKY_STAR_COUNT = 100;
    static constexpr int TREE_LEAF_COUNT = 4;

    // The field view is set again by the orientation layout and the start-up; the field tests scroll it and
    // read the nodes below to check what the field shows.
    engine::ui::ScrollView* fieldView = nullptr;
    engine::SpriteBatchNode* skyBatch = nullptr;
    engine::SpriteBatchNode* groundBatch = nullptr;
    engine::SpriteBatchNode* starBatch = nullptr;
    engine::SpriteBatchNode* baobabBatch = nullptr;
    engine::SpriteBatchNode* mainTreeBatch = nullptr;
    engine::SpriteBatchNode* frontRockBatch = nullptr;
    engine::Sprite* skySprite = nullptr;
    engine::Sprite* sunMoonWheel = nullptr;  // the sun, with the moon as its child
    engine::RefVector<engine::Sprite> sunRays;
    engine::RefVector<engine::Sprite> skyStars;
    engine::Sprite* treeBack = nullptr;
    engine::Sprite* treeFront = nullptr;
    engine::Sprite* treeFoot = nullptr;
    engine::RefVector<engine::Node> treeLeaves;
    engine::Sprite* redTintSprite = nullptr;
    engine::Sprite* greenTintSprite = nullptr;
    engine::Sprite* blueTintSprite = nullptr;
    engine::ui::Slider* sliderR = nullptr;
    engine::ui::Slider* sliderG = nullptr;
    engine::ui::Slider* sliderB = nullptr;
    engine::ui::Slider* sliderR0 = nullptr;
    engine::ui::Slider* sliderG0 = nullptr;
    engine::ui::Slider* sliderB0 = nullptr;
    engine::ui::Text* lblR = nullptr;
    engine::ui::Text* lblG = nullptr;
    engine::ui::Text* lblB = nullptr;
    engine::ui::Text* lblR0 = nullptr;
    engine::ui::Text* lblG0 = nullptr;
    engine::ui::Text* lblB0 = nullptr;
    // Markers for a bubble off screen: 0 and 1 a life leaf left and right, 2 and 3 a relic left and right.
    engine::Sprite* edgeBubble0 = nullptr;
    engine::Sprite* edgeBubble1 = nullptr;
    engine::Sprite* edgeBubble2 = nullptr;
    engine::Sprite* edgeBubble3 = nullptr;

    // ---- scene/FieldZoom.cpp ----
    // When the scenery gains a decoration after start-up: the field scrolls to it, zooms in with sparkles
    // and zooms back (scale 1 after 1.6 s, the inner container home after 2.2 s).
    void zoomInScrolllView(engine::Node* node, float scale);
    void zoomInEnded();
    // The field's resting height: 584 in portrait, 0 in landscape.
    static float fieldHomeY();

    // ---- scene/FloatingLabels.cpp ----
    static constexpr int LABEL_POOL_SIZE = 10;
    // Ten labels kept by the pool while detached; start-up makes them once.
    void createLabelPool();
    // The next pool label under `parent` at `position`: rises by `rise` over 1.5 s, fades out after 0.5 s for
    // 1.0 s, then goes back to the pool. A label still in flight is taken away from its flight.
    void showLabelFromPool(engine::Node* parent, const engine::Vec2& position, const std::string& text, int rise);
    // Detaches the label without cleanup; needs nothing of the scene, so a flight may outlive it.
    static void backToLabelPool(engine::Ref* label);

    // The pool's tests read its size and cursor and take labels out of it.
    engine::RefVector<engine::Label> labelPool;
    int labelPoolSize = 0;
    int labelPoolCursor = 0;

    // ---- scene/HourlyAttack.cpp ----
    // The main loop's step: settles the attack of the hour just ended; the warning icon.
    void checkHourlyAttack();
    // The game clock's hour number (seconds since the epoch / 3600), the unit of "KEY_LAST_ATTACK_CHECK_TIME".
    static int currentHour();
    // After an attack's result: the next attack is due the hour after this one.
    void closeAttackHour();
    // Stamps the current hour as checked and answers how many hours since the last stamp went unsettled
    // (0 when the hour was stamped already or there was no stamp before).
    int stampAbsentAttackHours();
    // The hunter's attack power at a level.
    static int getAttackerPower(int level);
    static constexpr int ATTACK_ICON_Z = 5;

    // The attack's warning icon, null when none; the loop tests press it.
    engine::ui::Button* attackIcon = nullptr;

    // ---- scene/ListPages.cpp ----
    // The lower half of the main screen: seven pages of rows 104 high, 6 apart, at x 12.
    void buildPlantPage();       // row templates, geometry, the "mainTree" row
    void buildAnimalPage();
    void buildPlantRows();       // then updateTotalSanhoEffect
    void buildListPanel();
    void buildCollectionPage();  // icons of species never obtained in grey
    void buildRelicPage();       // then resetRelic
    void buildMapPage();         // "coming soon"; then updateMap
    void buildShopPage();        // the last copies of the plant row template, which is then let go
    void buildAchievementPage(); // then the generic row template is kept detached
    void disablePageScrollBars();
    // The map page shows only "coming soon" and has nothing to refresh.
    virtual void updateMap();

    // The row pitch: height and gap.
    int listRowPitch() const { return listItemHeight + listItemSpacing; }
    static constexpr float LIST_ROW_X = 12;
    static constexpr int TREE_ROW_TAG = 10000;
    static constexpr int COLLECTION_COLUMNS = 5;
    static constexpr float COLLECTION_PITCH = 140;
    static constexpr int ACHIEVEMENT_COLUMNS = 4;
    static constexpr float ACHIEVEMENT_CELL_HEIGHT = 232;
    static constexpr float ACHIEVEMENT_TOP_BAND = 12;  // a margin above the first row of cards

    // The pages and templates the page tests and the menu tests read.
    engine::ui::ScrollView* plantListView = nullptr;   // "svSkill"
    engine::ui::ScrollView* animalListView = nullptr;  // "svCharacter"
    engine::ui::ScrollView* collectionView = nullptr;  // "svCollection"
    engine::ui::ScrollView* relicListView = nullptr;   // "svRelic"
    engine::ui::ScrollView* mapView = nullptr;         // "svMap"
    engine::ui::ScrollView* shopView = nullptr;        // "svShop"
    engine::ui::ScrollView* achievementView = nullptr; // "itemAchievement" > "svAchievement"
    engine::Node* achievementItem = nullptr;
    engine::Node* mapItem = nullptr;  // hidden
    engine::Node* uiBgPanel = nullptr;  // "pnlUIBG"; the orientation layout sets it again
    // The generic row ("item0" with copies of the plant row's checks, conditions and lock). Held for the
    // scene's life: the relic page copies it after it leaves the plant page.
    engine::RefPtr<engine::ui::Widget> listItemTemplate;
    // The plant row ("sanhoItem"), held from the plant page until the shop rows are copied from it.
    engine::RefPtr<engine::ui::Widget> plantRowTemplate;

private:
    int listItemSpacing = 6;
    int listItemHeight = 104;
    int achievementCount = 26;
    int shopItemCount = 5;

public:

    // ---- scene/MainLayout.cpp ----
    // The frame of the main screen, built once by init; where it stands is the orientation layout's business.
    using ClickHandler = void (HelloWorldScene::*)(engine::Ref* sender);
    // Binds the widget's click to the handler, called through the scene so that overrides hear it.
    void bindClick(engine::ui::Widget* widget, ClickHandler handler);
    // "btnSkill" and 2 give "btnSkill2".
    static std::string indexedName(const char* stem, int number);
    // A hidden button from "res/fild_bounus.png" named "btnBonus" at (51, 50) of a list row.
    engine::ui::Button* addBonusButton(engine::Node* row, ClickHandler handler);

    void buildCornerButtons();  // capture, capture-all, daily quest, settings, achievements, record
    void buildMainLayout();     // "HorizontalLayer.csb" with its looped timeline, fold buttons, life label
    void buildTreeItem();       // the x10 and x100 copies are made before the tree's own buy handler is bound
    void buildRelicItem();
    void buildAnimalItem();
    void buildSkillButtons();  // layout children, hidden draw node, coloured timer, grey timer; "lblTime" above
    void buildTreeRowButtons();
    void buildTabButtons();
    void buildFrameNodes();  // uiTop, uiBackground

    static constexpr int SKILL_COUNT = 4;
    static constexpr int MAIN_TAB_COUNT = 7;
    static constexpr int SKILL_TIME_Z_ORDER = 101;
    static constexpr int RECORD_BUTTON_Z_ORDER = 99999;
    static constexpr int CORNER_BUTTON_Z_ORDER = 10;

    // The widgets of the main screen; the host's node paths start at the main layout, the orientation layout
    // places the rest, and the layout, menu and orientation tests read them all.
    engine::Node* mainLayout = nullptr;  // root of "HorizontalLayer.csb"
    engine::Node* uiTop = nullptr;
    engine::Node* uiBackground = nullptr;
    engine::ui::Text* lifeLabel = nullptr;  // "pnlStatus" > "lblLifeCount"
    engine::Node* treeItem = nullptr;
    engine::Node* animalItem = nullptr;
    engine::Node* relicItem = nullptr;
    // "itemTree", "itemAnimal", "svSkill", "svCharacter", "svCollection", "svRelic", "svMap", "svShop",
    // "itemAchievement", in that order.
    engine::RefVector<engine::Node> tabPages;
    engine::RefVector<engine::ui::Button> mainMenuButtons;  // tag = tab index
    engine::ui::Button* upgrade10Button = nullptr;   // off screen at (-1000, 0) until an offer shows it
    engine::ui::Button* upgrade100Button = nullptr;
    engine::ui::Button* captureButton = nullptr;
    engine::ui::Button* captureAllButton = nullptr;  // hidden
    engine::ui::Button* dailyQuestButton = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    engine::ui::Button* achievementButton = nullptr;
    engine::ui::Button* recordButton = nullptr;  // hidden
    engine::RefVector<engine::ui::Button> skillButtons;  // 0 auto tap, 1 big tap, 2 buff, 3 reset
    engine::RefVector<engine::ProgressTimer> skillTimers;
    engine::RefVector<engine::ProgressTimer> skillTimersGray;

private:
    int relicSlotPrice = 999;

public:

    // ---- scene/MainLoop.cpp ----
    // Run every frame; gameUpdate's steps follow.
    void gameUpdate(float dt);
    void moveUpdate(float dt);
    void cullFieldAnimals();          // off-screen animals leave the field view; the edge markers follow
    void runOneSecondTick();          // income, the open page, protection and rain, the life label
    void runSaveTick();               // every 1.3 s: the tree's buy button, "TheLife", the red dots
    // Stores the life ("TheLife"). Whatever stores a change that the life pays for, or that pays the life, calls
    // it in the same frame, so that both land in one store commit; the save tick stores the income between.
    void saveLife();
    void countPlayTime(float dt);     // "TOTAL_PLAY_TIME" +7 every 7 s of frames
    void updateFieldDepth();          // lower animals in front and larger
    // The skeleton scale at height y: 1 at the ground, 0.5 at 550, never below MIN_DEPTH_SCALE.
    static float depthScale(float y);

    static constexpr float FIELD_BAND_MARGIN = 90;   // animals this far outside the window stay attached
    static constexpr float EDGE_MARKER_MARGIN = 50;  // further out than this an animal's bubble lights a marker
    static constexpr float MIN_DEPTH_SCALE = 0.1f;   // keeps the facing sign meaningful far up the field
    static constexpr float SAVE_INTERVAL = 1.3f;
    static constexpr float PLAY_TIME_STEP = 7.0f;
    static constexpr int TALK_KIND_LIFE = 0;
    static constexpr int TALK_KIND_RELIC = 3;

    // The loop's timers, in seconds; the loop tests move the save and sky timers to a tick, the skill tests step
    // to the frame of the skill check.
    float saveTimer = 1.5f;   // the first 1.3-second tick comes after 1.5 s
    float skyTimer = 60.0f;   // above 1 on the first frame: the sky is drawn at once
    float skillCheckInterval = 1.0f;
    float skillCheckTimer = 0;

private:
    float secondTimer = 0;    // the first one-second tick runs on the first frame
    float playTimeTimer = 0;

public:
    // ---- scene/MainMenu.cpp ----
    // The seven tabs: the value is the button's tag, the page's index and the number in "mainMenu%d".
    enum MainTab : int {
        TAB_FIELD = 0,
        TAB_ANIMAL,
        TAB_COLLECTION,
        TAB_RELIC,
        TAB_MAP,
        TAB_SHOP,
        TAB_ACHIEVEMENT,
    };

    void updateMainButtons();
    void updateCurrencyLabels();
    // The tab buttons' handler (tag = tab) and the fold buttons'.
    virtual void onMainMenuClick(engine::Ref* sender);
    virtual void OnAppearClick(engine::Ref* sender);
    virtual void OnHideClick(engine::Ref* sender);
    // Opens the tab's page (its handler), takes the bulk-upgrade offer away, selects the tab and redraws.
    void onTabChange(int tab);
    // One per page: shows it (with the tab sound) and refreshes it. They leave the selected tab alone.
    void onTreeClick();
    void onAnimalClick();
    void onCollectionClick();
    void onRelicClick();
    void onMapClick();
    void onShopClick();
    // The handler of the tab; nothing outside 0..6.
    void openTabPage(int tab);
    // Plays the tab sound, remembers the page and shows it alone (a tab outside 0..6 hides all seven).
    void showScrollView(int tab);
    // The menu is folded exactly while the main layout's "btnAppear" shows.
    bool isMenuFolded() const;

    // The page shown (0 plants .. 6 achievements) and the tab last chosen; the loop tests open a page by hand.
    int visibleTab = 0;
    int selectedTab = 0;

    // ---- scene/Messages.cpp ----
    // A message for the player from the Java side: shown as a toast 0.1 s later (a newer one replaces it).
    void showMessage(const std::string& message) override;
    void showMessageLater(float dt);

    std::string pendingMessage;  // the message tests read it

    // ---- scene/Orientation.cpp ----
    virtual void updateOrientation();
    // During the prologue everything but the prologue waits out of sight.
    void layOutForPrologue();
    static constexpr float LAYOUT_MOVE_TIME = 0.3f;

    // ---- scene/Popups.cpp ----
    // Two popup slots; the second is the top one when set. A slot holds a child of the scene at z 10, or null.
    enum class PopupSlot { First, Second };
    static constexpr int POPUP_Z_ORDER = 10;

    // The first free slot, first slot first; false (nothing changes) when both are taken.
    bool setAsPopup(engine::Node* node);
    bool isPopupAvailable() const;
    // The one way a slot is filled: whatever occupies it is closed first (with that slot's side effects) and
    // logged, so no popup is ever left on screen without a slot that can close it.
    void takePopupSlot(PopupSlot slot, engine::Node* node);
    // Closes one slot: the second also refreshes the draw price and stops the attack-ready countdown.
    void closePopupSlot(PopupSlot slot);
    // Ends a tutorial explanation on screen, then closes the top popup: the second slot before the first.
    void closePopup();
    // Pop-in from scale 0.1 (1.1, 0.95, 1.0 over 0.3 s) and centring on the visible area.
    void ddiyong(engine::Node* node);
    static engine::Vec2 getHalfPos(const engine::Size& size);
    // The steps every popup builder shares once its root is loaded: registers it (in `place`; a root refused
    // by setAsPopup is not added and false comes back), plays `sound` (-1: none), places it at the bottom
    // middle at z 10, pops it in when asked, and binds the buttons at `closePaths` to closePopup.
    enum class PopupPlace { FirstFree, First, Second };
    bool openPopup(engine::Node* root, PopupPlace place, bool popIn = true,
                   const std::vector<std::string>& closePaths = {"btnBlock", "frame/btnCloseBig"},
                   int sound = SOUND_POPUP_NORMAL);
    // Registers the scene's own multi-touch listener (touches ended only); nothing calls it.
    void addListener();

    // The slots, read by the tests of every popup; the tutorial's explanation, which the popup tests set.
    engine::Node* popupFirst = nullptr;
    engine::Node* popupSecond = nullptr;
    bool tutorialActive = false;
    engine::Node* tutorialNode = nullptr;

    // ---- scene/Prologue.cpp ----
    // The first-run prologue; it counts as seen once shown.
    void showPrologue();
    void onSignatureTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Safe to click twice: the prologue leaves once and the game starts once, on a later frame.
    void onOkPrologue();
    // startPlaying, plus the layout the menu column starts in.
    virtual void startGame();
    // An upward swipe of more than 50 unfolds a folded menu in landscape; no widget is bound to it.
    void onMainMenuTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    static constexpr float MENU_SWIPE_DISTANCE = 50;
    static constexpr float PROLOGUE_COVER_TIME = 4.0f;
    static constexpr float PROLOGUE_FADE_TIME = 0.5f;
    static constexpr float PROLOGUE_PAUSE = 2.0f;

    // The application's background path reads the prologue; the prologue tests read the signature.
    engine::Node* prologueNode = nullptr;
    engine::PointArray* signaturePoints = nullptr;  // retained
    engine::Vec2 signatureLastPoint;
    engine::Vec2 menuTouchStart;

    // ---- scene/SceneRestore.cpp ----
    // Start-up pieces of init.
    // A field animal for every issued id whose area is the field, in id order (ids past the cap are logged).
    void restoreFieldAnimals();
    static constexpr int MAX_RESTORED_ANIMAL_IDS = 100000;
    void restoreProtectionAndRain();
    // One day played per epoch day; the days-played achievements unlock at 3, 7, 14 and 30.
    void countAttendance();
    // The start of every later run: arms the tutorial, puts the field at its height, starts the main loop.
    void startPlaying();
    // The field's height for the current orientation and fold state.
    float fieldStartY() const;

    // The animals on the field, in creation order; the tap tests put one there.
    engine::RefVector<Character> fieldAnimals;
    // The tutorial's state; the prologue and start-up tests read it.
    int tutorialStep = 0;  // -1 armed: the first frame moves on to step 0
    bool tutorialGoalMet = false;
    engine::Node* selectedNode = nullptr;  // target of the developer placing tool

    // ---- scene/TutorialSteps.cpp ----
    // The first-run tutorial's step machine, run by the main loop while a tutorial shows: it tests the goal
    // once the explanation is put away, moves on to the next step, keeps the goal's progress on the panel and
    // points the finger. True when the frame ends there.
    virtual bool updateTutorialStep(float dt);
    bool isTutorialGoalMet() const;
    // The panel's finger, taken (still wiggling) onto a button, beside its left edge.
    void pointTutorialFingerAt(engine::Node* button);
    // Takes the finger off the plant and draw buttons, wherever a step left it.
    void removeTutorialFingers();
    // The buttons the first steps point at: plant row 0's and the normal draw's; null before they exist.
    engine::Node* tutorialPlantButton() const;
    engine::Node* tutorialDrawButton() const;
    static constexpr int TUTORIAL_TAP_GOAL = 200;

    // Seconds during which the panel's button ignores taps; the step machine sets it at each step change and
    // counts it down. The tutorial tests set it.
    float tutorialClickGuard = 1.0f;

    // ---- economy/AbsentReward.cpp ----
    // "KEY_LAST_PAUSED_TIME" := now: going to the background and every tab press stamp the time of leaving.
    void setAbsentRewardTime();
    // Back from the background: the next free frame settles the absence.
    void giveBackgroundReward();
    // The main loop's settlement, run while no first-slot popup is open (the loop clears the pending flag).
    // Pays the life per second for the time away (180 s to one day) with a toast; false when the frame ends here.
    virtual bool settleAbsentReward();

    // The absent-reward and loop tests and the application's paths set it.
    bool absentRewardPending = true;

    // ---- economy/BulkUpgrades.cpp ----
    // Bulk upgrades: the x10 and x100 buttons beside the row last bought, for three seconds. Their tag is the
    // target: TREE_ROW_TAG for the tree, 0 to 13 for a plant. Once faded they are hidden, and a click while
    // they are transparent does nothing, so an unseen button never buys.
    void showBigUpgradeButtons(int target);
    void updateBigUpgradeButtons();
    bool isBulkOfferClickable() const;
    // Buys `levels` levels of the buttons' target when the life covers the one price of the jump.
    void buyBulkLevels(int levels);
    virtual void onUpgrade10Click(engine::Ref* sender);
    virtual void onUpgrade100Click(engine::Ref* sender);
    static constexpr int BULK_HIDE_ACTION_TAG = 77;

    // ---- economy/FieldTaps.cpp ----
    // Presses and releases on the field. A press counts, sounds and sparkles at once; the life it earns waits
    // for the frame's payout, so any number of presses and auto taps within one frame pay once.
    virtual void onFieldTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void payPendingTap();
    virtual void updateTapReward();
    void showLifeEffect();  // twenty sparkles on the life label
    virtual void showParticle(engine::Node* target, int count);
    // Everything besides the level that the life per tap depends on, as it stands now.
    economy::TapMultipliers tapMultipliers() const;
    // The life per tap at the stored tree level, or at the given one, with the multipliers now in force.
    BigNum getTapReward() const;
    BigNum getTapReward(int treeLevel) const;
    // One sparkle at the position in the parent: fades in, drifts up and fades out, then removes itself.
    void addSparkle(engine::Node* parent, const engine::Vec2& position);
    // A touch's start position in the coordinates of the field's inner container.
    engine::Vec2 fieldTapPoint() const;

    static constexpr int TAP_SPARKLE_COUNT = 5;
    static constexpr int LIFE_EFFECT_SPARKLE_COUNT = 20;
    static constexpr float CAPTURE_DRAG_LIMIT = 50;  // a release after a longer drag picks no animal

    // A tap and the tap quest's counter (init reads it from the store); the tap and skill tests set them.
    bool tapPending = false;  // several taps within one frame pay once
    int tapQuestCount = 0;
    bool tapQuestDone = false;

private:
    engine::Vec2 fieldTouchStart;  // the inner container's position at the last press

public:
    // ---- economy/PlantRows.cpp ----
    // The rows "sanhoItem<k>" of the plant page: texts, prices, lock, bonus button and the buy button's state.
    void updateSanhoItems();
    void updateSanhoItem(int plant);  // nothing when there is no such row
    virtual void updateSanhoButtonsEnable();  // every row, then the buy images by the enabled state
    void handleTheLifeChanged();      // the tree row, then the plant rows
    virtual void onUpgradeSanhoClick(engine::Ref* sender);  // tag = plant
    virtual void onBonusSanhoClick(engine::Ref* sender);    // tag = plant

    // ---- economy/Plants.cpp ----
    // Fourteen plants make life every second. Their state lives only in the store, read afresh by every
    // accessor; stored levels below 0 read as 0. Prices and effects come from the economy rules.
    bool isSanhoUnlocked(int plant) const;
    int getSanhoLevel(int plant) const;
    int getSanhoBonusLevel(int plant) const;
    void addSanhoBonusLevel(int plant);  // free; the row offers it while the bonus level < level / 25
    static BigNum getUpgradeSanhoFirstPrice(int plant);
    static BigNum getUpgardeSanhoPriceForLevel(int plant, int level);
    // The price of the level reached after `count` more levels: 1 is the next level (or the unlock).
    BigNum getUpgradeSanhoPrice(int plant, int count) const;
    static BigNum getSanhoFirstEffect(int plant);
    // One plant's life per second now, with the owned animals.
    BigNum getSanhoEffect(int plant) const;
    // Neither checks a price: the click handlers pay first.
    void unlockSanho(int plant);
    void upgradeSanho(int plant, int count);
    // The one-second tick's income, while plant 0 is bought: the life per second added, with a floating "+"
    // label over the life label.
    virtual void payLifePerSecond();
    virtual void updateTotalSanhoEffect();
    // The animals' possession limit: 7, and 7 more for every plant bought.
    int getMaxAnimalPossessCount() const;
    static std::string getSanhoName(int plant);  // the language sheet's "plant<k + 1>"

    static constexpr int POSSESS_COUNT_PER_PLANT = 7;

    // ---- economy/SkillReset.cpp ----
    virtual void onResetClick(engine::Ref* sender);
    // Closes the reset question and asks for the rewarded video; only a completed video resets.
    void onResetConfirmed();
    // The video's reward: the three skills ready at the next check, the reset's own cool-down started.
    void resetSkills();

    // ---- economy/Skills.cpp ----
    // A skill's state comes only from its stored use time, its duration, its cool-down and the game clock.
    void CheckSkillTime();
    virtual void onAutoTapSkillClick(engine::Ref* sender);
    virtual void onBigTapSkillClick(engine::Ref* sender);
    virtual void onBuffSkillClick(engine::Ref* sender);
    // The duration in seconds at the stored level of the skill ("AutoTapLevel", "BigTapLevel", "BuffLevel").
    int getSkillPersistTime(int skill) const;
    int getSkillPersistTime(int skill, int level) const;
    // The rest after the duration, never below 0.
    int getSkillCoolTime(int skill) const;
    void stopAurora();
    // The main loop's frame steps: at most one auto tap per frame (tapPending), the buff's countdown (its end
    // recomputes the life per tap), and the big tap's second payment, due the frame after the click (the loop
    // clears bigTapPending).
    void updateAutoTap(float dt);
    void updateBuff(float dt);
    virtual void payBigTap();

    static constexpr int SKILL_RING_ACTION_TAG = 4100;  // the one running progress of a ring

    // Pieces of the handlers and the check.
    // Disables the button, stores the use time, counts daily quest 5 (up to its goal) and "KEY_TOTAL_SKILL_USE".
    void recordSkillUse(int skill);
    // The buff's rainbow goes (unless it is still appearing) and the life per tap is recomputed: false when
    // there was no rainbow to remove.
    bool removeBuffRainbow();
    // The check found the buff over by the clock: its seconds end too, and the life per tap drops it.
    void endBuffByClock();

    // The skills' state; the skill, tap and loop tests set it to start from a running skill.
    bool bigTapPending = false;
    float autoTapTimeLeft = 0;
    float buffTimeLeft = 0;
    int buffMultiplier = 3;
    engine::RefVector<engine::Sprite> auroraSprites;

private:
    float autoTapTimer = 0;
    engine::Node* rainbowNode = nullptr;

public:
    // ---- economy/TreeOfLife.cpp ----
    // The tree of life: its level ("Taplevel") and the bonus levels taken ("maintree_bonus_level") are stored;
    // stored values below 0 read as 0.
    int getMainTreeLevel() const;
    int getMainTreeBonusLevel() const;
    void addMainTreeBonusLevel();
    bool isMainTreeBonusOffered() const;
    // The price of the next level at the level given.
    static BigNum getUpgradeTapRewardPrice(int treeLevel);
    // The price at the stored level, kept in treeUpgradePrice until the next call.
    BigNum& getUpgradeTapRewardPrice();
    // Adds the levels with their achievements, sound, new life per tap and the bulk offer; never checks a price.
    void upgradeTapReward(int levels);
    virtual void updateMainTreeItem();
    virtual void onUpgradeMainTreeClick(engine::Ref* sender);
    virtual void onBonusMainTreeClick(engine::Ref* sender);
    virtual void onUpgradeDecoClick(engine::Ref* sender);  // the "mainTree" row, tag 10000

    // ---- economy/FieldScenery.cpp ----
    // The scenery that grows with the plants: the tree's height, its hills and base decorations, the grass and
    // the eight field decorations. Each stage is built once and never taken down; only the hills are rebuilt.
    void updateSanhoImages();
    void updateMainTree();
    void setMeerkat(int level);
    void setLion(int level);
    void setDuck(int level);
    void setStar0(int level);
    void setStar1(int level);
    void setStar2(int level);
    void setBaobob(int level);
    void setMonkey(int level);
    // The colour test panel, hidden: its sliders rest where the layout puts them.
    void updateBackgroundColor();
    // Stages shown for a plant level: one more each hundred levels, five at most.
    static int sceneryStageCount(int level);
    int unlockedPlantsInARow() const;

    // What the scenery built; the scenery tests read it.
    engine::RefVector<engine::Sprite> treeHills;  // the hills and the stage sprite of plant 8's group
    engine::RefVector<engine::Sprite> treeDeco0, treeDeco1, treeDeco2, treeDeco3, treeDeco4;
    engine::RefVector<engine::Sprite> sanhoSwaySprites;  // parts made by the latest refresh, by how they shake
    engine::RefVector<engine::Sprite> sanhoSquashSprites;
    engine::RefVector<engine::Sprite> meerkatSprites, lionSprites, duckSprites;
    engine::RefVector<engine::Sprite> star0Sprites, star1Sprites, star2Sprites;  // each led by its base
    engine::RefVector<engine::Sprite> baobabSprites, monkeySprites;              // the monkeys led by their base

private:
    void addRockStages(engine::RefVector<engine::Sprite>& rocks, const char* frame, int level,
                       const std::array<engine::Vec2, 5>& at);
    void addStarStages(engine::RefVector<engine::Sprite>& stars, int cluster, int level);
    int lastDecoShownCount = -1;
    int monkeyDepth = 0;  // from the first monkey's foot, shared by all of them

public:
    // ---- economy/Grass.cpp ----
    // Rebuilt from nothing at every scenery refresh: each plant's five tiers, by unlock and its first levels.
    void setGrass();
    engine::Sprite* addToField(const char* frame, const engine::Vec2& point);
    engine::RefVector<engine::Sprite> grassSprites;

    // ---- economy/Sky.cpp ----
    // The sky's height, the sun-and-moon wheel, the glints by day and the stars by night, from the local clock.
    virtual void updateSky();

private:
    float skyMinutes() const;  // minutes since local midnight, seconds left out
    int skyHourOverride = -1;  // 0 or more: the hour the sky shows instead of the clock's

public:
    // ---- economy/SkillWeather.cpp ----
    // The skills' weather: the buff's rainbow, the auto tap's aurora, the big tap's wind of notes. Skills.cpp
    // ends the rainbow and the aurora.
    virtual void showRainbow();
    void startRainbowShin(float dt);
    virtual void showAurora();
    void updatingAurora(float dt);
    virtual void showWind();
    bool isRainbowAppearing() const { return rainbowAppearing; }
    engine::Node* getRainbowNode() const { return rainbowNode; }

private:
    engine::Sprite* addAuroraStrip();
    bool rainbowAppearing = false;

public:
    // ---- economy/TreeAnimations.cpp ----
    // The tree breathes while the field is idle, shakes and sheds leaves on a tap; a plant's new base parts
    // wobble.
    void runTreeIdleAnimation();
    void shakeTree();
    void onLeafParticleMoveDone(engine::Node* leaf);
    void shakeSanho();
    engine::RefVector<engine::Sprite> fallingLeaves;  // at most 50

public:
    // ---- animals/AbsentAttacks.cpp ----
    // The attacks whose hour passed while the game was closed or away, at most MAX_ABSENT_ATTACKS, each
    // settled unattended one after the other, then one summary popup ("defenseMultiple.csb").
    virtual void checkAbsentAttack();
    static constexpr int MAX_ABSENT_ATTACKS = 10;

    // The main loop settles them on the next frame that finds it set; start-up and the application's
    // foreground path set it, and so do the loop tests.
    bool absentAttackPending = true;

    // ---- animals/AnimalCatalogue.cpp ----
    // The columns of "animals.csv" and "animalPrice.csv" the game reads, kept as text; index = catalogue index
    // (species tables) or purchase number (price tables). Filled once at start-up, never changed afterwards.
    void loadAnimalCSV();
    void loadAnimalPriceCsv();
    // Runs when the animal tab opens; nothing to refresh yet.
    void updateVisibleItemsOnAnimalTap();

    // The number of species rows (the length of the name column).
    int getSpeciesCount() const;
    bool isCatalogueIndex(int catalogueIndex) const;
    // A cell of one catalogue column; "" (which reads as 0) and a log line when the index is outside it.
    static const std::string& catalogueCell(const std::vector<std::string>& column, int catalogueIndex);
    // The price of purchase number n: row n, or the last row when n is outside the list. Nothing for an
    // empty list: the purchase must then be refused, never given away.
    static std::optional<int> priceForPurchase(const std::vector<std::string>& prices, int purchaseNumber);
    // Column 15 without its last character ("80%" -> 80).
    int getAnimalSpineScalePercent(int catalogueIndex) const;
    // The icon stem of an atlas name: the name without ".atlas" (kept whole when it does not end with it).
    static std::string iconStemOfAtlas(const std::string& atlasName);

    // The field animals read the skeleton columns; the catalogue tests read every column and fill some with
    // a small catalogue of their own.
    std::vector<std::string> csvAnimalNumber;         // column 0: species number
    std::vector<std::string> csvAnimalClass;          // column 1: "normal", "rare", "unique" or "limited"
    std::vector<std::string> csvAnimalName;           // column 3: text key of the name
    std::vector<std::string> csvAnimalCol8;           // column 8: life bonus in percent, as shown
    std::vector<std::string> csvAnimalLifePercent;    // column 9: life multiplier per owned animal (100 = none)
    std::vector<std::string> csvAnimalNeedTreeLevel;  // column 12: unlock condition 0
    std::vector<std::string> csvAnimalNeedAnimals;    // column 13: unlock condition 1
    std::vector<std::string> csvAnimalSpineScale;     // column 15: skeleton scale, "80%"
    std::vector<std::string> csvAnimalSpineAtlas;     // column 16: skeleton atlas file
    std::vector<std::string> csvAnimalSpineJson;      // column 18: skeleton json file
    std::vector<std::string> csvNormalAnimalPrice;    // "animalPrice.csv" column 2: normal price factor
    std::vector<std::string> csvRareAnimalPointPrice; // column 6: relic points of a rare draw
    std::vector<std::string> csvRelicPointPrice;      // column 7: relic points of a relic draw

    // ---- animals/AnimalCreation.cpp ----
    // A draw's three stages: the summoning effect and the counts at once, the animal on the field when the
    // effect's opening has played, the end (and the animal-got popup) 5 s after the start. createAnimal checks
    // neither limit nor price: the draw handlers do.
    void createAnimal(int catalogueIndex);
    void createAnimalLater();
    void createAnimalDone();
    // Where the effect plays and the new animal first stands, in field coordinates.
    static constexpr float CALL_POINT_X = 1334;
    static constexpr float CALL_POINT_Y = 130;
    static constexpr float CREATION_TIME = 5.0f;
    static constexpr int NEW_ANIMAL_IDLE_CHOICES = 6;

    // A draw in flight holds the tabs back; the menu tests set it. The draw tests read the rest.
    bool creatingAnimal = false;
    int newAnimalId = -1;  // catalogue index of the species being created
    Character* callEffect = nullptr;  // the latest summoning effect, until its last animation ends

private:
    bool newAnimalPending = false;  // between the first and the second stage

public:
    // ---- animals/AnimalDraw.cpp ----
    // The possession limit, the prices and the draw handlers. Every draw refuses, paying nothing, while another
    // runs, at the limit, without the price, or when the catalogue has no species of the class drawn.
    void updateNextAnimalPrice();
    // The normal draw button's price and icon.
    virtual void updateAnimalPickTab();
    // Relic points of the next rare draw; INT_MAX (nothing pays it) without a price table.
    virtual int gerRareAnimalPointPrice() const;
    virtual void onPickNormalAnimalClick(engine::Ref* sender);
    virtual void onPickRareAnimalClick(engine::Ref* sender);
    // The two-button draw popup; the tab opens only the rare one.
    void showAnimalDrawPopup(bool rare);
    void onGetNormalAnimalByPoint();
    void onGetNormalAnimalByGem();
    void onGetRareAnimalByPoint();
    void onGetRareAnimalByGem();
    // A random species of the class ("normal", "rare"); nothing when the catalogue has none.
    std::optional<int> pickAnimalOfClass(const std::string& animalClass) const;

    static constexpr int FIRST_ANIMAL_PRICE = 5000;
    static constexpr int GEM_DRAW_SPECIES = 33;  // the gem draw of the normal popup picks among the first rows

private:
    // No draw running and room on the field (else the limit's toast); then the gems, else their refusal.
    bool mayStartDraw();
    bool hasGems(int price);
    int rareAnimalGemPrice = 500;
    int normalAnimalGemPrice = 100;

public:
    // ---- animals/AnimalGotPopup.cpp ----
    // Presents a species: its skeleton on the day or night backdrop, name, level, survival power, rareness and
    // bonus, and the put-in and put-out buttons; a drawn animal (isNew) also gets two turning light rays.
    void showAnimalGot(int catalogueIndex, bool isNew);
    static constexpr float GOT_ANIMAL_SCALE = 1.5f;
    static constexpr float BACK_LIGHT_SCALE = 1.7f;

    // ---- animals/AnimalManagement.cpp ----
    // The inventory of owned animals, built afresh on every open: one cell per owned id in id order, five to a
    // row, with six statistic lines below. A tap on a cell opens that id's detail above it.
    virtual void onManageCharacterClick(engine::Ref* sender);
    void onAnimalDetailClickFromInventory(engine::Ref* sender);  // tag = animal id
    int getProtectedAnimalCount() const;
    // Not enforced: keeping animals off the field is unlimited.
    static int getMaxProtectedAnimalCount() { return 5; }
    // The grade label of a class: "label_r.png", "label_u.png", "label_l.png", else "label_n.png".
    static std::string gradeLabelFile(const std::string& animalClass);

    static constexpr int MANAGE_COLUMNS = 5;
    static constexpr float MANAGE_CELL_PITCH_X = 140;
    static constexpr float MANAGE_ROW_PITCH = 130;
    static constexpr float MANAGE_INNER_WIDTH = 713;
    static constexpr int MANAGE_STAT_COUNT = 6;

    // ---- animals/AnimalPlacement.cpp ----
    // One owned animal's detail (tag = the id) and what moves animals between the field, protection and nature.
    void showAnimalDetailFromInventory(int id);
    void showAnimal(engine::Ref* sender);  // the detail's id back on the field
    void hideAnimal(engine::Ref* sender);  // the detail's id kept off the field
    void onToNatureClick(engine::Ref* sender);
    void onToNatureConfirmed();
    void onToNatureCanceled();
    // By species, from the top popup's tag: the field's characters and the area counts only; nothing of the
    // ids changes, so a restart shows the stored field again.
    void onAnimalPutInClick();
    void onAnimalPutOutClick();
    void onAnimalToNature();
    virtual void onAnimalDetailClick(engine::Ref* sender);  // tag = species
    void onAnimalManageAreaClick() {}
    void onMoveToRegionClick(engine::Ref*) {}
    // The popups' backdrop and animal: day or night by the device's local hour; the species' skeleton
    // standing still at 1.5 below the middle of the frame.
    static void setPopupBackdrop(engine::ui::ImageView* innerFrame, bool nineSliceOff);
    static Character* addPopupAnimal(engine::ui::ImageView* innerFrame, int species, int z);

    static constexpr float PLACED_ANIMAL_X = 1334;
    static constexpr float PLACED_ANIMAL_Y = 130;
    static constexpr int TO_NATURE_GEMS = 2;

private:
    // The first field character that matches, out of the list and off its parent; false when none matches.
    bool removeFieldCharacter(const std::function<bool(Character*)>& matches);
    // A new character of the species walking in at the field's centre (the field scrolls there at once).
    Character* placeFieldCharacter(int species);
    // The top popup's tag: the species of the animal-got or species popup that was tapped.
    int topPopupTag() const;
    // Closes the top popup and, when a first-level popup remains, closes it and rebuilds the management popup.
    void closeAndRebuildManagement();
    engine::Node* popupFrame(engine::Node* root) const;
    // "animalDetail.csb" in the second slot with its tag, the species' name, backdrop and animal: its frame, or
    // null when it could not open.
    engine::Node* openAnimalDetailLayout(int tag, int species, bool nineSliceOff);

public:
    // ---- animals/AnimalTab.cpp ----
    // The animal tab's counts and the collection's levels, refreshed from the store; the unlock conditions of a
    // species and their texts.
    virtual void updateAnimalTapDescription();
    virtual void updateCollectionItems();
    bool isAnimalCondition0Meet(int catalogueIndex) const;
    bool isAnimalCondition1Meet(int catalogueIndex) const;
    std::string getAnimalCondition0(int catalogueIndex) const;
    std::string getAnimalCondition1(int catalogueIndex) const;
    // With check: evaluates the flag and stores it (a species other than "normal" is never unlocked); without:
    // reads it.
    bool isAnimalUnlocked(int catalogueIndex, bool check);
    static std::string getAreaIconName(int area);

private:
    int currentArea = 0;  // nothing changes it

public:
    // ---- animals/HunterAttack.cpp ----
    // The hourly hunter: whether the herd holds an attack off, the defence popup with its countdown, the
    // result popup, the animal the hunters may take and the notification of the next attack.
    // Defended under protection, else when the herd's survival power (cut to 80 % unattended) reaches the
    // hunter's power, in single precision.
    static bool isAttackDefended(bool protection, int survivalPower, int hunterLevel, bool unattended);
    // The outcome against the stored hunter level, the herd now and the protection now.
    bool doAttackIsSuccess(bool unattended);
    // The defence popup, opened by the attack's warning icon; the first one also explains the hunter.
    virtual void showAttackReady();
    void updateAttackReady(float dt);  // every second while the defence popup is open
    void startDefense();               // the defence popup's button: an attended attack
    // Applies an attack's result (relic point, hunter level, a taken animal) and shows it.
    virtual void showAttackResult(bool success, bool unattended);
    // The hunters take one owned animal, each equally likely; false (nothing taken) when none is owned.
    bool huntAnimal();
    // Cancels the scheduled notifications and schedules the one of the next unattended attack (when alerts
    // are on).
    void updateNotification();

    static constexpr const char* ATTACK_READY_SCHEDULE = "updateAttackReady";
    static constexpr float UNATTENDED_FACTOR = 0.8f;
    static constexpr int HUNT_CHANCE_PERCENT = 5;  // a draw mod 100 of at most 4
    static constexpr int HUNT_FIELD_MINIMUM = 3;
    static constexpr int REWARD_RELIC_COUNT_LIMIT = 100;
    static constexpr int LEVEL_AFTER_DEFENCE = 1;
    static constexpr int LEVEL_AFTER_LOSS = -2;

private:
    // A lost attack draws the hunt's chance; an animal is taken when it comes up and the field has more than
    // HUNT_FIELD_MINIMUM animals. True when one was taken (the life per tap and per second then follow).
    bool rollHunt();
    // The hunter's level after an attack (+1 for a defence, -2 for a loss), stored unless protection is on;
    // the best level stored follows it up.
    void storeHunterLevel(int level);
    void recordBestHunterLevel();
    // A text of a popup the hunter's screens fill: as given, or the language sheet's text of a key.
    static void setPopupText(engine::Node* root, const std::string& path, const std::string& text);
    static void setPopupTextOfKey(engine::Node* root, const std::string& path, const std::string& key);

public:
    // ---- animals/OwnedAnimals.cpp ----
    // Every animal obtained is a stored id with a species and an area; nothing here is cached, every query
    // reads the store.
    int getAnimalIndex(int catalogueIndex) const;  // species number (column 0)
    int getArea(int id) const;
    int getAnimalIndexForID(int id) const;  // catalogue index of the id
    // Refused (logged) for an id that was never issued, such as the -1 of an animal put out by species.
    void setAnimalArea(int id, int area);
    bool isIssuedAnimalId(int id) const;

    int getTotalAnimalCountThatIHave() const;
    // All owned ids of every species: the argument does not narrow the count.
    int getTotalAnimalCount(int catalogueIndex) const;
    int getTotalAnimalCountInArea(int area) const;

    int getAccumulatedAnimalCount(int catalogueIndex) const;
    void addAccumulatedAnimalCount(int catalogueIndex);
    void subtractAccumulatedAnimalCount(int catalogueIndex);  // never below 0
    static int getAnimalCountForLevelUp(int level);
    int getAnimalLevel(int catalogueIndex) const;
    int getAnimalExp(int catalogueIndex) const;
    int getSurvivalPower(int catalogueIndex) const;
    int getTotalSurvivalPower() const;
    bool isHunted(int catalogueIndex) const;
    void setHunted(int catalogueIndex, bool hunted);

    int getAnimalCountInArea(int area, int catalogueIndex) const;
    // Never below 0.
    void addAnimalCountInArea(int area, int catalogueIndex, int delta);

    // One multiplication by column 9 x 0.01 per owned id, in id order.
    void applyAnimalEffect(BigNum* value) const;

    bool isAreaUnlocked(int area) const;
    void unlockArea(int area);
    void onExpandInventoryClick();
    // The number of animals on the field; 0 until the field's walking animals exist.
    int getInventorySlotCount() const;
    // "KEY_INVENTORY_SLOT_COUNT" := the field's count + 1 (nothing reads the key).
    void addInventorySlotCount();

    // ---- animals/RelicDraw.cpp ----
    // The draw popup "relicGet.csb": one relic not yet owned, for gems or relic points, shown 1.3 s after paying.
    virtual void onGochaRelicClick(engine::Ref* sender);
    void onGochaWithGemClick();
    void onGochaWithRelicClick();
    // The relic-point price of the next draw by the number owned; never affordable without a price list.
    int getRelicPrice() const;
    void onRelicPickLater(float dt);
    // Rolls rand % 1000 over the weights; a roll on an owned relic or past the weights gives the lowest
    // unowned relic. Marks the relic owned and answers it, -1 when every relic is owned.
    int gochaRelic();
    int getNextAvailableRelicIndex() const;  // -1 when every relic is owned
    bool isThereRelicLeftToPick() const;
    static constexpr float RELIC_PICK_DELAY = 1.3f;
    static constexpr int RELIC_ROLL_RANGE = 1000;

private:
    enum class RelicCurrency { Gem, RelicPoint };
    // Both pay paths: the refusals, the payment, the animation and the pick's timer.
    void payRelicDraw(RelicCurrency currency);
    int relicDrawGemPrice = 250;
    // One draw is in flight at a time, across popups: what it cost, so that a pick that finds nothing refunds it.
    bool relicDrawInFlight = false;
    RelicCurrency relicDrawCurrency = RelicCurrency::Gem;
    int relicDrawPaid = 0;

public:

    // ---- animals/RelicEffects.cpp ----
    // Sums over the equipped relics, in relic-number order, of the relics that have the effect.
    int getRelicEffectSum(int kind) const;
    // start + every v x 0.01, accumulated in single precision (1 + life-per-second rate, big-tap factor).
    float getRelicEffectRate(int kind, float start) const;
    // The tap reward's factors, 1 + v x 0.01 each, applied one after another so they compound.
    std::vector<float> getRelicTapFactors() const;
    // The two effect texts of one relic: tap and life-per-second percent; the first skill effect or "".
    std::string getRelicEffect0(int relic) const;
    std::string getRelicEffect1(int relic) const;

    // ---- animals/RelicList.cpp ----
    // The relic tab: the rows of the owned relics, each equipping or unequipping its relic, the draw and manage
    // buttons and the five slots; slots 3 and 4 are bought with gems.
    virtual void resetRelic();   // rebuilds the rows, then updateRelic
    virtual void updateRelic();  // the rows' states and countdowns, the buttons and the slots
    void onRelicItemClick(engine::Ref* sender);          // tag = relic
    virtual void onRelicSlotClick(engine::Ref* sender);  // tag = slot
    void tryUnlockRelicSlot(int slot);
    // The relic's grade as stars along the node's bottom edge; earlier stars are replaced.
    void addStarToIcon(engine::Node* node, int relic);
    // The draw button and an unlocked slot lose the price and icon that only the layout's first look needs.
    static void removeRelicPrice(engine::Node* node);

private:
    void buildRelicRows();
    void updateRelicRow(engine::ui::Widget* row, int relic);
    // The slot's relic, at 92 x 92 and the scale, with its stars, in the holder; hidden for none. Answers it.
    int showRelicInSlot(engine::ui::ImageView* holder, int slot, float scale);

public:
    // ---- animals/RelicManagement.cpp ----
    // The management popup (slots, the equipped relics' summed effects, every relic) and the relic detail.
    virtual void onRelicManageClick(engine::Ref* sender);
    void showRelicDetail(int relic);
    void onRelicDetailClick(engine::Ref* sender);  // tag = relic
    static constexpr int RELIC_GRID_COLUMNS = 5;
    static constexpr int RELIC_SCROLLING_EFFECT_LINES = 6;  // more effect lines than this scroll

private:
    void showManagedSlots(engine::Node* root);
    void showEquippedEffects(engine::ui::ScrollView* effects);
    void buildRelicGrid(engine::ui::ScrollView* grid);

public:
    // ---- animals/RelicState.cpp ----
    // The key-value store is the only record of what the player owns and wears; nothing of it is cached here.
    enum class RelicState { NotOwned, Equipped, GettingReady, Free };
    static constexpr int RELIC_SLOT_COUNT = 5;
    static constexpr int RELIC_FREE_SLOT_COUNT = 3;  // slots 0 to 2 need no purchase

    // Relic points: changed only through addRelicPoint, which also counts every gain, and given back by a refund,
    // which is no gain.
    int getRelicPoint() const;
    void addRelicPoint(int amount);
    void refundRelicPoint(int amount);

    // Owned and equipped state. Reads of a relic number outside the table answer false and writes to one
    // are refused (logged), so no key of a relic that does not exist is ever written.
    bool isRelicUnlocked(int relic) const;
    void unlockRelic(int relic);
    bool isRelicInUse(int relic) const;
    // Both refresh the tree row, the tap reward and the life per second, in that order.
    void equipRelic(int relic);
    void unequipRelic(int relic);  // also starts the re-equip delay
    RelicState getRelicState(int relic) const;
    // How many relics of the table are owned.
    int getOwnedRelicCount() const;
    // The equipped relics in relic-number order.
    std::vector<int> getEquippedRelics() const;

    // The re-equip delay. The stamp is the game-clock second of the last unequip, 0 without one, -1 once the
    // delay has been seen to end.
    int getRelicReadyStartedTime(int relic) const;
    int getRelicReadyTime() const;
    // For an unequipped relic with a stamp: the seconds left (0 or more) while it is getting ready. When the
    // delay has run out this marks the relic free ("-1") and gives nothing, as it does for every other relic.
    std::optional<int> refreshRelicReady(int relic);

    // Slots are a count: the j-th unlocked slot shows the j-th equipped relic.
    bool isRelicSlotUnlocked(int slot) const;
    void unlockRelicSlot(int slot);
    int getUnlockedRelicSlotCount() const;
    // The relic the slot shows, -1 for a locked or empty slot.
    int getRelicInSlot(int slot) const;

    // ---- animals/RelicTable.cpp ----
    using RelicRow = std::vector<std::string>;
    static constexpr int RELIC_COLUMN_COUNT = 16;
    static constexpr int RELIC_FIRST_EFFECT_COLUMN = 5;

    // Fills relicTable from "relic.csv" (CRLF lines, two header lines, ends at the first line whose first
    // field is empty). Rows that break the table's rules are kept and logged.
    void loadRelicCSV();

    // Table access. A relic number outside the table or a column the row lacks reads as an empty field.
    int getRelicCount() const;
    bool isRelicNumber(int relic) const;
    const std::string& getRelicField(int relic, int column) const;
    int getRelicGrade(int relic) const;
    // The draw weight in tenths of a percent: the percent times 10, truncated.
    int getRelicWeight(int relic) const;
    // "res/ui-icons/<stem>.png"; "" (the placeholder) when the stem is not a plain file name.
    std::string getRelicIconFile(int relic) const;
    // The effect value, or nothing when the relic has no effect of that kind.
    std::optional<int> getRelicEffectValue(int relic, int kind) const;

    // One row per relic, every field as written; the index is the relic number. The relic tests read it and
    // the plant tests put a table of their own in.
    std::vector<RelicRow> relicTable;

    // ---- animals/SpeciesDetail.cpp ----
    // One species with its two unlock conditions and its stored and field counts (tag = the species).
    void showAnimalDetail(int species);

    // ---- animals/TalkBubbles.cpp ----
    // The talk cycle, every 7 s from the first frame: a few animals get a leaf or a line of text, and those whose
    // daily relic check asked for it their relic bubble.
    void updateTalkBox(float dt);
    // The bubble rewards: ten taps' worth of life; one relic point, flying to the status panel.
    void onLifeOnAnimalTouched(Character* animal);
    void onRelicOnAnimalTouched(Character* animal);
    void onGemOnAnimalTouched(Character* animal);

private:
    // The reward rising from an animal's back in the field view.
    void showAnimalRewardLabel(Character* animal, const std::string& text);
    float talkBoxTimer = 0;

public:

    // ---- goals/AchievementList.cpp ----
    // The 26 achievements: a code, one goal and one reward each (gems, or below 0 one tree bonus level).
    // The achievement code at a list position 0..25, -1 elsewhere.
    static int getAchievementIndex(int position);
    // The goal of a level; every achievement has one goal, so the level is not read. -1 for an unknown code.
    static int getAchievementMax(int code, int level);
    // The reward for the goal (not read): gems, -1 for a tree bonus level; 100 for an unknown code.
    static int getAchievementReward(int code, int goal);
    // The language sheet's name key: "achievement name <code / 10 - 1>".
    static std::string getAchievementNameKey(int code);
    static constexpr int ACHIEVEMENT_TREE_BONUS_FIRST = 130;  // 130 to 132 reward a tree bonus level
    static bool isTreeBonusAchievement(int code);
    static constexpr int ACHIEVEMENT_TAP_FIRST = 90;     // 90 to 93: field taps, named in tens of thousands
    static constexpr int ACHIEVEMENT_PLANT_FIRST = 110;  // 110 to 112: the index of the highest plant bought

    // ---- goals/AchievementPage.cpp ----
    // Tab 6: the page of cells and the lifetime statistics above them.
    void onAchievementClick();
    // The statistics and every cell: name, progress, reward, claim state and red dot.
    virtual void updateAchievementItems();
    // A cell's claim (tag = list position): gems fly to the status panel, or the tree gains a bonus level.
    virtual void onAchievementItemClick(engine::Ref* sender);
    // The corner button: the play service's own achievements, or its sign-in first.
    virtual void onAchievementServiceClick(engine::Ref* sender);
    // The start of a claimed reward's flight, from the cell's position.
    static constexpr float ACHIEVEMENT_ICON_OFFSET_X = 80;
    static constexpr float ACHIEVEMENT_ICON_OFFSET_Y = -300;
    static constexpr float ACHIEVEMENT_ICON_INTERVAL = 0.03f;

private:
    void updateAchievementStatistics();
    void updateAchievementCell(int position);

public:
    // ---- goals/Achievements.cpp ----
    // Progress and claims live in the store only ("achievement_current_%d", "achievement_current_%d_reward").
    int getAchievementCurrent(int code) const;
    // Adds to "achievement_current_%d" (no flush) and answers the new value.
    int addAchievementCurrent(int code, int amount);
    // The counting places' one way in: adds, and asks the play service to unlock the achievement once the new
    // progress reaches its goal (again at every later advance). Answers the new progress.
    int advanceAchievement(int code, int amount);
    // As advanceAchievement for a progress that is replaced, not added to (the highest plant bought).
    void setAchievementCurrent(int code, int value);
    // The current goal: the goals walked level by level past the ones already claimed.
    int getAchievementMax(int code) const;
    int getAchievementRewardReceivedForHowMuchProgress(int code) const;
    void setAchievementRewardReceivedForHowMuchProgress(int code, int value);
    // Progress at the current goal and that goal not claimed yet.
    bool isAchievementClaimable(int code) const;
    bool isAchievementClaimed(int code) const;
    // Any of the page's cells claimable: the achievement tab's red dot (virtual: the dot tests set it).
    virtual bool isAchievementRedBeanEnabled() const;
    // Asks the play service to unlock the achievement configured for the code.
    static void unlockPlayServiceAchievement(int code);
    // The setting "achievement_id_<code>", by default "achievement_<code>".
    static std::string playServiceAchievementId(int code);
    static constexpr int ACHIEVEMENT_DAYS_PLAYED_FIRST = 100;  // 100 to 103: 3, 7, 14 and 30 days

    // ---- goals/AnimalPhotoView.cpp ----
    // In capture mode a tapped field animal poses in the photo view: a live copy to pinch, drag, freeze and
    // caption, shared as a 400 x 360 crop of the view.
    virtual void onAnimalOnFieldClick(Character* animal);
    // The gestures on "Image_6": two fingers pinch the copy (the second two-finger event starts changing it),
    // one finger drags it; the scale has no bound.
    void onAnimalShareTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void hideZoomerIcon();
    void takePicture();  // freezes or unfreezes the copy
    void onChangeShareModeClick();  // the card on or off
    void modifyShareLine();
    void onModifyLineDone();
    void onShareAnimalClick();
    // The view's capture succeeded: the crop goes over that screenshot and is shared 1.5 s later; nothing
    // when the view has closed meanwhile.
    void onShareAnimalDone();
    // The scene's own multi-touch end (addListener): ends a pinch.
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    // The caption dialog in the second slot, its OK calling `onOk`.
    void openCaptionDialog(void (HelloWorldScene::*onOk)());
    // Day backdrops from 07:00 to 17:59 local time.
    static bool isPhotoDaytime(int hour);
    bool isPhotoViewOpen() const;
    Character* photoCopy() const;  // the posing copy of the view last opened, null before

    static constexpr float PHOTO_CROP_WIDTH = 400;
    static constexpr float PHOTO_CROP_HEIGHT = 360;
    static constexpr float PHOTO_CROP_BELOW_CENTRE = 130.21f;
    static constexpr float PHOTO_SHARE_DELAY = 1.5f;

    // The view the builder made, held so that a late capture never reads another popup; the tests read it.
    engine::RefPtr<engine::Node> photoView;

private:
    bool sharePaused = false;
    float pinchPrevDistance = 0;
    float pinchCurDistance = 0;
    engine::Vec2 pinchPrevCenter;
    engine::Vec2 pinchCurCenter;
    bool isPinching = false;
    bool pinchStarted = false;
    bool isPanning = false;
    engine::Vec2 panLastPoint;

public:
    // ---- goals/AnimalSharePopups.cpp ----
    // The share request of an animal's gem bubble, and the word-teaching popup nothing opens.
    void showAnimalShare();
    void onJustGemAndClose();  // the request's gem handlers; its layout binds neither
    void onShareAndGem();
    void showAnimalInputText();
    void onAnimalInputTextClick();
    void onInputTextOk();
    void onAnimalShareClick();

    // ---- goals/BackKey.cpp ----
    // The back key closes the top popup, or asks whether to leave the game; nothing while the intro shows.
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event);
    void showExitPopup();
    void onExitClick();

    // ---- goals/BlessRainAndProtection.cpp ----
    // Both lengthen a running blessing by their whole length, else start it from now; the end stored is one
    // second short of the full length.
    void startRaining(int minutes);
    void startOdin(int days);
    void createOdinEffect();
    void destroyOdinEffect();
    void onOdinHeartHit();
    // Bless rain doubles the tap reward and the life per second while it lasts.
    void createRainingEffect();
    void stopRainingEffect();
    void raining(float dt);  // ten drops every 0.1 s
    void onRainDropHitGround(engine::Ref* drop);

    // The orientation layout places the icons and labels and the loop refreshes them; the rain and tap tests
    // read them and set the rain.
    bool isRaining = false;
    engine::Sprite* rainIcon = nullptr;
    engine::Label* rainTimeLabel = nullptr;
    engine::Sprite* protectionIcon = nullptr;  // set while protection is on
    engine::Label* protectionTimeLabel = nullptr;

    // ---- goals/DailyQuests.cpp ----
    // Seven quests a day, their progress and claims in the store, cleared when the day number changes.
    // The stored claim of today.
    bool isQuestRewardReceived(int quest) const;
    void setQuestRewardReceived(int quest, bool received);
    // Adds to the quest's progress up to its goal; refreshes the open panel when it changed anything.
    void addQuestProgress(int quest, int amount);
    // Complete: progress at the goal; the last quest when the six before it are.
    bool isQuestComplete(int quest);
    // A complete quest whose reward is not claimed, among those that keep a progress (not the last one).
    bool isQuestRewardWaiting();
    // On a day number other than the stored one, every quest starts again from nothing, the tap count too.
    void resetDailyQuestsOnNewDay();
    // The reward of a quest: a number of flying icons of one kind, each worth one.
    struct QuestReward {
        int kind;
        int icons;
    };
    static QuestReward getQuestReward(int quest);
    // A tap bonus level read by the life per tap; nothing in the game raises it.
    int getQuestTapBuffLevel() const;
    static constexpr int DAILY_QUEST_COUNT = 7;

    // ---- goals/FlyingIcons.cpp ----
    // The icons a claimed reward flies to the status panel as; the icon sprite carries its kind as its tag.
    enum IconKind { ICON_RELIC = 1, ICON_GEM_1, ICON_GEM_10, ICON_GEM_100 };
    // The node's position in this layer's coordinates: its own and its ancestors' positions added up.
    engine::Vec2 getPosInWorld(engine::Node* node);
    // One icon hops up, pauses and flies to `to`; its reward is credited when it arrives.
    void moveIconToPosition(int kind, const engine::Vec2& from, const engine::Vec2& to, float delay);
    void onIconMoveDone(engine::Ref* icon);
    // Credits and removes every icon still in flight: the background handler runs it before its flush, so a
    // process killed in the background keeps every claimed reward.
    void settleFlyingIcons();

private:
    void creditIcon(int kind);

public:
    // ---- goals/Present.cpp ----
    // A gift on the field, a minute after the scene starts running and a minute after each tap on it: the tap
    // offers one of four video rewards.
    void onPresentUpdate(float dt);
    void onPresentAppearDone();
    virtual void onPresentClick();
    void onPresentConfirmed();
    // The video kind of an offer (presentKind 0 to 3), and the question that offers it.
    static int getPresentVideoKind(int offer);
    static std::string getPresentOfferText(int offer);
    static constexpr float PRESENT_DELAY = 60;
    static constexpr int PRESENT_TRACKED_STEP = 10;  // every tenth offer taken is reported

    // The present on the field, null when none; the tap tests put one there. The offer drawn at the last tap.
    Character* presentCharacter = nullptr;
    int presentKind = 0;

    // ---- goals/QuestPanel.cpp ----
    // The quest panel hangs from the top left corner, outside the popup stack; the corner button toggles it.
    // The daily reset, the button's look and red dot, and the open panel's rows.
    virtual void updateQuest(float dt);
    // Opens or closes the panel; nothing while a draw is running.
    virtual void onDailyQuestClick(engine::Ref* sender);
    // A row's claim (tag = quest): its icons fly to the status panel and are credited as they land.
    virtual void onRecevieQuestRewardClick(engine::Ref* sender);
    static constexpr float QUEST_PANEL_X = -42.27f;
    static constexpr float QUEST_PANEL_SCALE = 1.3f;
    static constexpr float QUEST_ICON_INTERVAL = 0.05f;

    engine::Node* dailyQuestPopup = nullptr;  // outside the popup stack; the tap and layout tests set it

private:
    void updateQuestRow(int quest, bool complete);

public:
    // ---- goals/RedBean.cpp ----
    // A hidden "notice_point_2.png" named "redBean" on the node, at the point; (0, 0) puts it half a dot left
    // of the node's left edge at half its height.
    void addRedBean(engine::Node* node, const engine::Vec2& point);
    // Shows or hides the node's dot; a node without one is left alone.
    static void showRedBean(engine::Node* node, bool visible);
    // The dots of the animal, relic, shop and achievement tabs and of the three draw buttons.
    virtual void updateMainMenuRedBean();

    // ---- goals/ScreenCapture.cpp ----
    // Capture mode hides the menu and shows the shutter; a shot carries the logo mark, is written as
    // "marrowquillScreenshot<n>.png" and offered in the share popup 1.2 s later. A share counts for the daily
    // share quest and the share achievements.
    virtual void onScreenCaptureClick(engine::Ref* sender);
    virtual void onScreenCaptureAllClick(engine::Ref* sender);
    virtual void onRecordClick(engine::Ref* sender);
    void captureScreen();
    void captureLater();
    void capture(float unused);
    void afterCaptured(bool succeeded, const std::string& path);
    void askShare();
    void doShare();

    static constexpr float SHARE_POPUP_DELAY = 1.2f;
    static constexpr float CAPTURE_HIDE_TIME = 0.5f;  // the buttons' absence and the mark's presence
    static constexpr float WATERMARK_RIGHT_INSET = 110;
    static constexpr float WATERMARK_Y = 60;
    static constexpr float SHARE_PICTURE_HEIGHT = 406;

    bool captureMode = false;  // a field release picks an animal for its photo; the tap tests set it
    // The next screenshot's number (every launch starts at 0) and the latest written; the capture tests read them.
    int captureCount = 0;
    std::string capturedImagePath;

private:
    bool captureDone = false;
    bool shareAfterCapture = false;

public:
    // ---- goals/Settings.cpp ----
    // The three switches of the settings popup, by the kind changeSettingState takes.
    enum SettingKind { SETTING_MUSIC, SETTING_SOUND, SETTING_ALERT };
    static constexpr float SETTING_KNOB_ON_X = 23.21f;
    static constexpr float SETTING_KNOB_OFF_X = 88.15f;
    static constexpr float SETTING_KNOB_SLIDE_Y = 19.97f;

    // Opens the settings popup (not while an animal is being created); with the developer setting
    // "debug_grants" on, every press first grants life x 2^100 and 5000 gems.
    virtual void onSettingClick(engine::Ref* sender);
    // Shows a switch of the open settings popup on or off, at once or sliding; nothing when it is not open.
    void changeSettingState(int kind, bool on, bool animate);
    void changeItToSettingOn(engine::Node* background);
    void changeItToSettingOff(engine::Node* background);
    void changeSettingButtonToOn(engine::Node* knob);
    // Each flips its stored setting and applies it: the music, the sound effects, the attack alert.
    void onMusicClick();
    void onSoundEffectClick();
    void onAlertClick();

private:
    void grantDeveloperGifts();
    engine::RefPtr<engine::Node> settingsPopup;  // the popup the switches belong to, while it may be open

public:
    // ---- goals/Shop.cpp ----
    // The shop's rows: the row's place on the page, its button's tag and the number in its cool-down key.
    enum ShopItemIndex : int {
        SHOP_FREE_BLESS_RAIN = 0,  // video: three minutes of bless rain
        SHOP_FREE_GEM,             // video: five gems
        SHOP_FREE_RELIC,           // video: five relic points
        SHOP_BLESS_RAIN,           // 100 gems: fifteen minutes of bless rain
        SHOP_ODIN,                 // 100 gems: a day of protection
    };
    static constexpr int SHOP_VIDEO_ROW_COUNT = 3;
    static constexpr int SHOP_GEM_PRICE = 100;
    static constexpr int SHOP_VIDEO_COOL_DOWN = 3600;  // seconds a video row rests after its press
    // A row's button (tag = row): a video row asks for its video and starts its cool-down; a gem row pays 100
    // gems for its blessing, or tells the player the gems are too few.
    virtual void onShopItemClick(engine::Ref* sender);
    // Every row's timer, button and look, from the stored cool-down ends and the clock.
    virtual void updateShopItems();
    // The video kind a video row asks for.
    static int getShopVideoKind(int row);

    // ---- goals/TutorialNode.cpp ----
    // The tutorial's steps: the value of tutorialStep and the number in its texts.
    enum TutorialStep : int {
        TUTORIAL_START = -1,  // armed: the next frame shows step 0
        TUTORIAL_TAP = 0,     // tap the field 200 times
        TUTORIAL_PLANT,       // unlock the first plant
        TUTORIAL_ANIMAL,      // obtain an animal
        TUTORIAL_ATTACK,      // the hunter explained, with the first defence popup
        TUTORIAL_SHARE,       // sharing explained, with the first capture mode
        TUTORIAL_END,         // the closing words
    };
    // The panel of the current step ("TutorialNode.csb", in place of the one before): the explanation with its
    // button, the goal hidden until the explanation is put away, the finger hidden and wiggling.
    void removeAndCreateTutorialNode();
    // The panel's button: ends the share and closing steps, otherwise puts the explanation away.
    void onTutorialClick();
    // The language sheet's goal text of a step ("tutorial order <step>").
    static std::string tutorialOrderKey(int step);

    // ---- goals/VideoRewards.cpp ----
    // Pays the reward of the manager's pending video kind (the report of a finished video schedules it) and
    // shows the reward popup.
    void rewardVideoLater(float dt) override;
    void showRewardPopup(int kind);
    // The title a reward is shown by, in the reward popup and in the present's offer: "" outside 0 to 4.
    static std::string getVideoRewardTitle(int kind);
    static constexpr int VIDEO_GEM_AMOUNT = 5;
    static constexpr int VIDEO_RELIC_POINT_AMOUNT = 5;
    static constexpr int VIDEO_RAIN_MINUTES = 3;
    static constexpr int VIDEO_LIFE_TAPS = 500;

};
