/*
 * Scrolls a view by running move actions on its inner container, either to centre a point or to
 * shift by pages. Each target is clamped first, so the content's edges do not come inside the
 * view.
 */
#include <cmath>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/ui/ScrollView.h"

using namespace engine;

namespace {

// The inner container's position stays between `low` (its far edge on the view's) and 0.
float clampToEdges(float value, float low) {
    // Expects content no smaller than the view, so that low is not positive. For a view of 300 and
    // content of 1000, low is -700: 50 becomes 0 and -900 becomes -700.
    if (value > 0) return 0;
    return value < low ? low : value;
}

}  // namespace

void GameManager::scrollToItem(ui::ScrollView* view, const Vec2& point, const Vec2& offset) {
    if (!view) return;
    Node* inner = view->getInnerContainer();
    const Size& viewSize = view->getContentSize();
    const Size& innerSize = inner->getContentSize();
    // Half the view minus the point brings that point to the middle.
    const float targetY = clampToEdges(viewSize.height / 2 - (point.y + offset.y), viewSize.height - innerSize.height);
    const float targetX = clampToEdges(viewSize.width / 2 - (point.x + offset.x), viewSize.width - innerSize.width);
    // Only the horizontal distance sets the pace.
    const float duration = std::fabs(inner->getPositionX() - targetX) * 0.1f / 300;
    // A distance of 300 takes 0.1 seconds; a purely vertical move has duration 0 and lands at
    // once.
    inner->runAction(EaseOut::create(MoveTo::create(duration, Vec2(targetX, targetY)), 2));
}

void GameManager::scrollToItem(ui::ScrollView* view, Node* item) {
    if (!item) return;
    scrollToItem(view, item->getPosition(), Vec2::ZERO);
}

void GameManager::scrollTheLayer(ui::ScrollView* view, bool towardsStart, bool horizontal, int pages) {
    if (!view || !horizontal) return;
    Node* inner = view->getInnerContainer();
    const float viewWidth = view->getContentSize().width;
    // A positive shift moves towards the start.
    const float shift = viewWidth * (towardsStart ? 1.0f : -1.0f) * static_cast<float>(pages);
    const float targetX = clampToEdges(inner->getPositionX() + shift, -(inner->getContentSize().width - viewWidth));
    inner->runAction(MoveTo::create(0.3f, Vec2(targetX, inner->getPositionY())));
}
