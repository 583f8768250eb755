#include "platform/bridge/PluginAds.h"

#include "platform/base/Log.h"
#include "platform/bridge/AdListener.h"
#include "platform/runtime/Director.h"

namespace engine {

template <class Tell>
void PluginAds::tellListenerLater(Tell tell) {
    std::weak_ptr<char> alive = alive_;
    Director::getInstance()->performFunctionInMainThread([this, alive, tell] {
        if (!alive.expired() && listener_) tell(*listener_);
    });
}

bool PluginAds::isAvailable(const std::string& name) {
    record("isAvailable", {name});
    return isStarted() && !name.empty();
}

void PluginAds::load(const std::string& name) {
    record("load", {name});
    if (!ready() || name.empty()) return;
    tellListenerLater([name](AdListener& l) { l.adViewDidReceiveAd(name); });
}

void PluginAds::show(const std::string& name) {
    record("show", {name});
    if (!ready()) return;
    if (name.empty()) {
        tellListenerLater([](AdListener& l) { l.adViewDidFailToReceiveAdWithError("", "no placement named"); });
        return;
    }
    logDebug("plug-in ads: showing placement %s", name.c_str());
    tellListenerLater([name](AdListener& l) {
        l.adViewWillPresentScreen(name);
        l.adViewDidDismissScreen(name);
    });
}

}  // namespace engine
