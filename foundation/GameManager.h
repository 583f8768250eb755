#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/bridge/AdListener.h"
#include "platform/scene/Node.h"

// -- game manager core: types the declarations below use --
class World;
class IntroScene;
class LogoSplash;
namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

// Kinds of rewarded video: what the main scene pays when the video has been watched.
enum VideoRewardKind : std::int32_t {
    VIDEO_REWARD_SKILL_RESET = 0,
    VIDEO_REWARD_GEM = 1,
    VIDEO_REWARD_RELIC_POINT = 2,
    VIDEO_REWARD_BLESS_RAIN = 3,
    VIDEO_REWARD_LIFE = 4,
};
// -- end of game manager core types --

// -- texts: engine classes the text declarations below use --
namespace engine {
class Label;
namespace ui {
class Text;
class TextBMFont;
}  // namespace ui
}  // namespace engine
// -- end of texts types --

// -- interface effects: types the declarations below use --
namespace engine {
class FiniteTimeAction;
namespace ui {
class ScrollView;
}
}  // namespace engine
// -- end of interface effects types --

// The process-wide game manager: the world registration, flags the application, intro and main scene share,
// currencies and stored settings, sounds, rewarded videos and messages from the Java side, and helpers.
// Main thread only.
class GameManager : public engine::Node, public engine::AdListener {
public:
    // Cuts text at every delimiter: n delimiters give n + 1 fields. At "," only, a double-quoted stretch hides
    // the commas inside it (the quotes stay in the field). An empty delimiter gives the whole text as one field.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

    // "2D", "1D 5H", "1D" or "hh:mm:ss" for a number of seconds.
    static std::string getTimeLeftInString(std::int64_t seconds);
    // The same, but on odd seconds the colons become blanks, so a countdown shown once a second blinks.
    static std::string getTimeLeftInStringHMS(std::int64_t seconds);
    // Sets the text to getTimeLeftInString of the seconds, every call (bitmap-font texts are texts too).
    static void setTimeLeft(engine::Label* label, std::int64_t seconds);
    static void setTimeLeft(engine::ui::Text* text, std::int64_t seconds);

    // Evaluates an arithmetic expression: -1 for "" or an unexpected failure, 0 for an expression in error.
    static float getValueForFunction(const std::string& expression);

    // -- game manager core, settings, sounds, image and random helpers --
    // Made on first use and never destroyed.
    static GameManager* getInstance();
    // Launch step, once, after the language sheet is loaded: volumes, push reset, achievement goals.
    void initGameManager();
    // The main scene registers itself here (null when it goes). What arrived for a world while none was
    // registered (a finished video, a message) is handed to the new world at once.
    void setWorld(World* world);
    World* getWorld() const { return world; }
    // Saves as going to the background does, then asks the engine to end.
    void exitGame();

    // Gems ("GemLeft", 30 on a fresh store) and coins ("CoinLeft", 0) flush the store at every write; sums
    // saturate at the int range. Every other setting waits for the background flush.
    int getGem() const;
    void setGem(int gems);
    void addGem(int delta);
    // Offer-wall gems from the Java side: only a positive amount is paid (others are logged and ignored).
    void rewardTapjoy(int gems);
    int getCoin() const;
    void setCoin(int coins);
    void addCoin(int delta);
    // One gem per 100 coins, a remainder rounded up.
    static int getGemForCoin(int coins);
    int getPotionCount() const;
    void setPotionCount(int count);
    void setNotificationOn(bool on);
    bool getNotificationOn() const;
    // "true" and "false" are stored as a bool, anything else as an int read from its leading digits.
    void setLoadedData(const std::string& key, const std::string& value);

    // Stored achievement goals ("Achievement_goal%d") and progress ("Achievement_current%d").
    void initAchievement();
    void setAchievementGoal(int id, int goal);
    // Stores min(value, goal); true only on the call that brings the progress up to the goal.
    bool setAchievement(int id, int value);
    int getAchievementGoalCount(int id) const;
    int getAchievementCurrentCount(int id) const;
    std::string getAchievementId(int id) const;
    void SendAchievement(const std::string& id, int value, int goal);

    // Rewarded video: counts the request for daily quest 0, remembers the kind and asks the Java side to play.
    void showVideo(int kind);
    // The Java side reports the video watched: the music resumes and the world pays, once per request; a
    // report with no video requested pays nothing.
    void showVideoDone();
    // The video did not complete: the music resumes and the request is dropped unpaid.
    void showVideoFailed();
    // A message from the Java side, logged and shown by the world.
    void alertToUser(const std::string& message);

    // The ads plug-in's listener calls (nothing registers the manager as listener in the game).
    void adViewDidReceiveAd(const std::string& name) override;
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) override;
    void adViewWillPresentScreen(const std::string& name) override;
    void adViewDidDismissScreen(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
    void adViewWillLeaveApplication(const std::string& name) override;
    void reward(const std::string& name, const std::string& currency, double amount) override;

    // Small helpers the game does not call.
    static int getIndexOf(const std::vector<int>& values, int value);
    static int getColleaguePurchasePrice(int count);
    static int GetUpgradePrice(const engine::Vec2& point);
    static std::string GetSlotKey(int slot);
    engine::Layer* getShopLayer() const { return nullptr; }
    engine::Layer* getTitleLayer() const { return nullptr; }
    // Two yellow squares turning behind the node's content, `size` wide.
    void addYellowTurningBackground(engine::Node* node, int size);
    // Where showShining takes its picture from.
    enum class ImageKind { LOCAL_FILE, SPRITE_FRAME };
    // `count` particles rising and fading around `centre`, scattered over `spread` (below 3: nothing).
    void showShining(engine::Node* parent, int count, const std::string& image, float unused, const engine::Vec2& centre,
                     int spread, const engine::Color3B& colour, ImageKind kind);
    // Plays a layout file's timeline on the node (layout timelines are not loaded yet: logged).
    void runSceneAnimation(engine::Node* node, const std::string& file, bool loop);
    void onPlayServiceLogin(bool) {}
    void unscheduleAllNotifications() {}
    void scheduleLocalNotification() {}
    void scheduleLocalNotification(const std::string&, const std::string&, int) {}
    void clickAdsFailed() {}
    void clickAdsDone() {}
    void reset() {}
    void loadGameData() {}
    void saveGameData() {}
    void saveCoin() {}
    void getValueFromCSV(int, int, int) {}
    void setStageScene(engine::Scene*) {}
    void googleSignInOrOut(bool signedIn);

    // Sounds: index into the 26-entry table of SoundEffects.h.
    void playSoundEffect(int index);
    // Set the field, the audio engine's volume and the stored key, with no clamp and no flush.
    void setMusicVolumn(float volume);
    void setSoundVolumn(float volume);
    // The audio engine's music volume on the settings curve, and its effects volume.
    float getMusicVolumn() const;
    float getSoundVolumn() const;
    void preLoadAllSoundEffect();

    // Image helpers: each returns a new autoreleased sprite.
    // Channels become (r + g + b) / divisor, low 8 bits; alpha stays. A divisor below 1 counts as 1.
    engine::Sprite* getGrayScaleImage(const char* file, int divisor);
    engine::Sprite* getGrayScaleSpriteWithSpriteFrameName(const char* name);
    // Every pixel that is not fully transparent takes the colour.
    engine::Sprite* getSpriteShapeSolidColorSprite(const char* file, const engine::Color3B& colour);
    // Covers the window with tiles of the image behind everything else of the layer.
    void fillLayerWithTile(engine::Layer* layer, const std::string& file);
    // Effects 0..3: "blur", "outline", "noise", "edge_detect" of "2d_effects.material#sample".
    void setSpriteEffect(engine::Sprite* sprite, int effect);
    // Random helpers: getRandomPointFromRect draws with the C rand (x first); sizes below 1 count as 1.
    static engine::Color3B getRandomColor();
    static engine::Vec2 getRandomPointFromRect(const engine::Rect& rect);
    static double getAngle(const engine::Vec2& a, const engine::Vec2& b);
    // -- end of game manager core, settings, sounds, image and random helpers --

    // -- texts: language sheet, texts and fonts --
    // One row of the language sheet: column name ("korean", "japanese", "english") to text.
    using LanguageRow = std::unordered_map<std::string, std::string>;
    using LanguageSheet = std::unordered_map<std::string, LanguageRow>;
    // One row of any other table: column name to text, the first column included.
    using CsvRow = std::map<std::string, std::string>;

    static constexpr const char* LANGUAGE_SHEET_FILE = "fonts/pvlanguagesheet.csv";
    static constexpr const char* SELECTED_LANGUAGE_KEY = "SelectedLanguage";
    static constexpr int LANGUAGE_KOREAN = 8;
    static constexpr int LANGUAGE_JAPANESE = 9;
    static constexpr const char* FONT_DEFAULT = "GodoB.ttf";
    static constexpr const char* FONT_JAPANESE = "NotoSansCJKjp-Bold.otf";

    // Reads the language sheet (CRLF lines, "," fields with the quote rule) into languageSheet, replacing what
    // was there. A missing file gives an empty sheet, so every text shows its key.
    static void loadCSVFile();
    static void loadLanguageSheet();
    // The stored "SelectedLanguage" when it is 0 or more, else the device language.
    static int getLanguageType();
    static void setLanguageType(int language);
    // The key's text in the current language; the key itself when the sheet has no such row.
    static std::string getText(const std::string& key);
    // The key's text in a language: "\n" becomes a line break, and a text holding a double quote anywhere
    // loses its first and last character (its enclosing quotes). A row without that language's column
    // falls back to "english", then to the key.
    static std::string getText(const std::string& key, int language);
    // The font file of the current language.
    static std::string getLocalizedFont();
    // Shows the key's text on the label when it differs from what the label shows.
    static void setLocalizedString(engine::Label* label, const std::string& key);
    // Shows the key's text in the language's font when it differs from what the widget shows; an unchanged
    // text leaves the font as it is.
    static void setLocalizedString(engine::ui::Text* widget, const std::string& key);
    static void setLocalizedString(const std::string& key, engine::ui::Text* widget);
    // Shows a ready text (not a key) in the language's font.
    static void setStringWithLocalizedFont(const std::string& text, engine::ui::Text* widget);
    // A label in the language's font, size 60, left and top aligned, scaled 0.08 for the caller to resize.
    static engine::Label* getLocalizedLabel(const std::string& text, const engine::Color4B& color);
    static engine::Label* getLocalizedLabel();
    static void setFontSize(engine::Label* label, float size);
    // A font file when one of that name exists, else the name as a system font (the size is then not set).
    static void setFontName(engine::Label* label, const std::string& name, float size);
    static std::string getFont(int kind);
    // Reads any table: every field of a row, the first included, under its header column.
    static void loadCSV(std::vector<CsvRow>& rows, const std::string& fileName);

    static void loadNickNames();
    static std::string getNickName(int a, int b);
    static std::string getEnemyName(int a, int b);
    static int getEnemyIndex(int a, int b);
    // A league title: the text of its "league%d" key with an optional grade and step.
    static std::string getVillageName(int n);
    // Cuts a text longer than `limit` bytes after its last fitting character and adds "..."; a text that
    // fits comes back unchanged.
    static std::string getShortenedKoreanString(const std::string& text, int limit);
    static bool caseInsCharCompareN(char a, char b);
    static bool caseInsCompare(const std::string& a, const std::string& b);
    static long strToLong(const char* text);
    // Breaks a text into lines no wider than `width` (the widget's width times its x scale): at the last space
    // of an overflowing line, or, with none, just before the character that overflows.
    static void SetStringWithAutoLineBreak(engine::ui::TextBMFont* widget, const std::string& text, float width);

    // -- end of texts --

    // -- interface effects (GameManagerEffects.cpp) --
    // Stateless: each call makes its nodes and actions and forgets them. A null node does nothing.

    // A message that rises, waits and fades out above everything in `parent`, then removes itself (2 s).
    // The key is looked up in the language sheet; a missing key shows as itself.
    static void showDisposableMessage(const char* textKey, engine::Node* parent);

    // Spaces buttons as wide as the first evenly between the two x values (their anchors in the middle);
    // only x changes. One button sits at the left edge, none does nothing.
    static void arrange(float leftX, float rightX, std::span<engine::Node* const> buttons);
    template <class Button>
    static void arrange(float leftX, float rightX, const std::vector<Button*>& buttons) {
        const std::vector<engine::Node*> nodes(buttons.begin(), buttons.end());
        arrange(leftX, rightX, std::span<engine::Node* const>(nodes));
    }
    // Centres a and b side by side (widths as scaled) on centreX with a gap between, shifted by offset;
    // only x changes.
    static void alignToCenter(engine::Node* a, engine::Node* b, float gap, float centreX, float offset);

    // Scrolls the view so that the point (inner-container space) plus offset comes to its middle, as far as
    // the content's edges allow.
    static void scrollToItem(engine::ui::ScrollView* view, const engine::Vec2& point, const engine::Vec2& offset);
    static void scrollToItem(engine::ui::ScrollView* view, engine::Node* item);
    // Pages a horizontal view by whole view widths; a vertical one stays.
    static void scrollTheLayer(engine::ui::ScrollView* view, bool towardsStart, bool horizontal, int pages);

    // Where the gem counter sits on the window.
    static engine::Vec2 getGemCountPosition();

    // Squash and stretch, from the node's scale at the call.
    static void makeItSiluk(engine::Node* node, float duration, float strength);
    static void makeItSiluk(engine::Node* node);
    // One squash, stretch and settle; `strength` is also the uniform scale it ends at.
    static void makeItSilukOnce(engine::Node* node, float duration, float strength);
    static void makeItSilukOccationally(engine::Node* node, float pause, float duration);

    // Plays a cached frame animation (action tag 0), once or for ever.
    static void runAnimation(engine::Node* node, const char* animationName, bool loop);

    // 20 sprites burst from the position by `distance` in random directions and vanish. Source 1 takes the
    // image from the sprite-frame cache, any other from the file.
    static void showParticleExplosion(engine::Node* parent, const char* imageName, const engine::Vec2& position,
                                      int distance, float unused, int imageSource);
    static void SpriteMoveDone(engine::Node* node);

    // Pops a layer in over a dark backdrop covering the window.
    static void pushLayer(engine::Layer* parent, engine::Layer* layer);
    static void pushLayerWithoutDisable(engine::Layer* parent, engine::Layer* layer);
    static void animateFadeIn(engine::Node* node, engine::Node* parent);
    static void animationFadeInDone(engine::Node* node);
    // Pops the node out, then removes it and its backdrop.
    static void animateFadeOut(engine::Node* node);
    static void animationFadeOutDone(engine::Node* node);
    // The pop-in of popups and pushed layers: from the node's scale to 1.1, 0.95, then 1.0 (0.3 s).
    static engine::FiniteTimeAction* createPopInAction();
    // -- end of interface effects --

    // -- game manager core fields --
    IntroScene* introScene = nullptr;
    LogoSplash* logoSplash = nullptr;
    bool introActive = false;
    bool logoActive = false;
    std::string uuid;
    std::string appVersion;
    std::int32_t pendingVideoKind = VIDEO_REWARD_SKILL_RESET;
    float musicVolume = 0.0f;
    float soundVolume = 0.0f;
    bool layoutDirty = true;
    bool isPortrait = false;

private:
    GameManager() = default;
    static GameManager* m_mySingleton;
    World* world = nullptr;
    // A video asked for and not yet paid; what waits for a world to be registered.
    bool videoRequested_ = false;
    bool videoDoneWaiting_ = false;
    bool messageWaiting_ = false;
    std::string waitingMessage_;
    // -- end of game manager core fields --

public:
    // -- texts fields --
    static LanguageSheet languageSheet;
    static std::vector<std::string> nickNames;
    // -- end of texts fields --
};
