#pragma once
#include <concepts>
#include <initializer_list>
#include <vector>

#include "platform/actions/Action.h"

namespace engine {

// What Sequence and Spawn share: they own a list of finite actions and are made from a vector, a braced
// list or the actions as arguments. A null in the list makes create fail.
template <class Derived, class Base>
class ActionList : public Base {
public:
    static Derived* create(const std::vector<FiniteTimeAction*>& actions) { return createAndInit<Derived>(actions); }
    static Derived* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... Rest>
        requires(std::convertible_to<Rest, FiniteTimeAction*> && ...)
    static Derived* create(FiniteTimeAction* first, Rest... rest) {
        return create({first, static_cast<FiniteTimeAction*>(rest)...});
    }

    const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return actions_; }

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions) {
        for (FiniteTimeAction* action : actions)
            if (!action) return false;
        actions_.assign(actions.begin(), actions.end());
        return true;
    }
    std::vector<FiniteTimeAction*> cloneActions() const {
        std::vector<FiniteTimeAction*> copies;
        for (const auto& action : actions_) copies.push_back(cloneAs(action.get()));
        return copies;
    }

    std::vector<RefPtr<FiniteTimeAction>> actions_;
};

}  // namespace engine
