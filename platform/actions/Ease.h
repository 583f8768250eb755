#pragma once
#include "platform/actions/Action.h"

namespace engine {

// Progress curves: each maps 0 to 0 and 1 to 1.
namespace easing {
float powerIn(float t, float rate);     // t^rate
float powerOut(float t, float rate);    // t^(1/rate)
float powerInOut(float t, float rate);  // powerIn on the first half, its mirror on the second
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Back curves overshoot: backIn dips below 0 first, backOut passes 1 and comes back, backInOut does both.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
}  // namespace easing

// Wraps an interval action and reshapes its progress: the wrapped action gets update(curve(t)), exactly 0
// and 1 at the ends. Its duration is the wrapped action's.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    bool initWithAction(ActionInterval* action);  // fails for null
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

template <float (*Curve)(float)>
class EaseCurve final : public ActionEase {
public:
    static EaseCurve* create(ActionInterval* action) { return createAndInit<EaseCurve>(action); }
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseCurve* clone() const override { return create(cloneAs(inner_.get())); }

protected:
    float ease(float t) const override { return Curve(t); }
};

template <float (*Curve)(float, float)>
class EaseRateCurve final : public ActionEase {
public:
    // Fails for a null action or a rate that is not positive.
    static EaseRateCurve* create(ActionInterval* action, float rate) { return createAndInit<EaseRateCurve>(action, rate); }
    bool init(ActionInterval* action, float rate) {
        if (!(rate > 0)) return false;
        rate_ = rate;
        return initWithAction(action);
    }
    EaseRateCurve* clone() const override { return create(cloneAs(inner_.get()), rate_); }
    float getRate() const { return rate_; }

protected:
    float ease(float t) const override { return Curve(t, rate_); }

private:
    float rate_ = 1;
};

using EaseIn = EaseRateCurve<easing::powerIn>;
using EaseOut = EaseRateCurve<easing::powerOut>;
using EaseInOut = EaseRateCurve<easing::powerInOut>;
using EaseSineIn = EaseCurve<easing::sineIn>;
using EaseSineOut = EaseCurve<easing::sineOut>;
using EaseSineInOut = EaseCurve<easing::sineInOut>;
using EaseBackIn = EaseCurve<easing::backIn>;
using EaseBackOut = EaseCurve<easing::backOut>;
using EaseBackInOut = EaseCurve<easing::backInOut>;

}  // namespace engine
