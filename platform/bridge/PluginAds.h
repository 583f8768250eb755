#pragma once
#include <memory>
#include <string>

#include "platform/bridge/Plugin.h"

namespace engine {

class AdListener;

// The ads plug-in on the desktop: once started, every named placement is loaded and available (there is no ad
// network). `show` "presents" the placement and dismisses it again; `load` reports the placement received. The
// listener hears of it on the main thread, on the next frame; the listener in place then is the one told.
class PluginAds : public Plugin {
public:
    explicit PluginAds(const PluginSdk& sdk) : Plugin(sdk, "ads") {}

    void setListener(AdListener* listener) { listener_ = listener; }
    AdListener* getListener() const { return listener_; }

    bool isAvailable(const std::string& name);
    void load(const std::string& name);
    void show(const std::string& name);

private:
    // Runs `tell` with the listener on the main thread, unless this plug-in is gone by then.
    template <class Tell>
    void tellListenerLater(Tell tell);

    AdListener* listener_ = nullptr;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
