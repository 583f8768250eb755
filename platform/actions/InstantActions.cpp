/*
 * Changes a node in one go, or calls a function, whatever progress value update gets. Each clone
 * goes through the same factory as a new action, with the stored arguments, so it doesn't matter
 * whether the original has already run. Except in CallFunc, update works through target_, which
 * must be set by then.
 */
#include "platform/actions/InstantActions.h"

#include "platform/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) { return createAndInit<Place>(position); }

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const { return create(position_); }
void Place::update(float /*t*/) { target_->setPosition(position_); }

Show* Show::create() { return createAndInit<Show>(); }
Show* Show::clone() const { return create(); }
void Show::update(float /*t*/) { target_->setVisible(true); }

Hide* Hide::create() { return createAndInit<Hide>(); }
Hide* Hide::clone() const { return create(); }
void Hide::update(float /*t*/) { target_->setVisible(false); }

ToggleVisibility* ToggleVisibility::create() { return createAndInit<ToggleVisibility>(); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// Reads the state when it fires, not when the action is created, so two toggles in a row cancel
// out.
void ToggleVisibility::update(float /*t*/) { target_->setVisible(!target_->isVisible()); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAndInit<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
// Nothing may follow this call that relies on the action still running, since cleanup stops it.
void RemoveSelf::update(float /*t*/) { target_->removeFromParentAndCleanup(cleanup_); }

CallFunc* CallFunc::create(std::function<void()> function) { return createAndInit<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

// The clone gets its own copy of the function object; whatever that captured by pointer or
// reference stays shared.
CallFunc* CallFunc::clone() const { return create(function_); }

void CallFunc::update(float /*t*/) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAndInit<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const { return create(function_); }

void CallFuncN::update(float /*t*/) {
    if (function_) function_(target_);
}

}  // namespace engine
