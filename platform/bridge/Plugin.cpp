#include "platform/bridge/Plugin.h"

#include "platform/base/Log.h"
#include "platform/bridge/PluginSdk.h"

namespace engine {

void Plugin::init() {
    record("init");
    if (!sdk_.isInitialized()) {
        if (!offLogged_) log("plug-in %s: the plug-in SDK is not initialised; the plug-in stays off", name_);
        offLogged_ = true;
        return;
    }
    started_ = true;
    logDebug("plug-in %s: started", name_);
}

bool Plugin::ready() {
    if (started_) return true;
    if (!offLogged_) log("plug-in %s: not started; calls are ignored", name_);
    offLogged_ = true;
    return false;
}

}  // namespace engine
