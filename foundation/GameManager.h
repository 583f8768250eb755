#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace engine {
class FiniteTimeAction;
class Layer;
class Node;
namespace ui {
class ScrollView;
}
}  // namespace engine

// The process-wide game manager. So far it holds the helpers that need none of its state.
class GameManager {
public:
    // Cuts text at every delimiter: n delimiters give n + 1 fields. At "," only, a double-quoted stretch hides
    // the commas inside it (the quotes stay in the field). An empty delimiter gives the whole text as one field.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

    // "2D", "1D 5H", "1D" or "hh:mm:ss" for a number of seconds.
    static std::string getTimeLeftInString(std::int64_t seconds);
    // The same, but on odd seconds the colons become blanks, so a countdown shown once a second blinks.
    static std::string getTimeLeftInStringHMS(std::int64_t seconds);

    // Evaluates an arithmetic expression: -1 for "" or an unexpected failure, 0 for an expression in error.
    static float getValueForFunction(const std::string& expression);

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
};
