#include "platform/bridge/PluginSdk.h"

#include "platform/base/Log.h"
#include "platform/bridge/Hmac.h"

namespace engine {
namespace {
PluginSdk* installed = nullptr;

std::string digestOf(const std::string& appKey, const std::string& appSecret) {
    return sha256Hex(appKey + '\0' + appSecret);
}
}  // namespace

PluginSdk::PluginSdk(std::filesystem::path writableDir)
    : ads_(*this), playService_(*this, std::move(writableDir)), social_(*this) {}

PluginSdk::~PluginSdk() {
    if (installed == this) installed = nullptr;
}

PluginSdk& PluginSdk::get() {
    if (installed) return *installed;
    static PluginSdk memoryOnly;
    return memoryOnly;
}

void PluginSdk::install(PluginSdk* sdk) { installed = sdk; }

void PluginSdk::init(const std::string& appKey, const std::string& appSecret, const std::string& store, bool debug) {
    calls_.add(RecordedCall{"init", "", {store, debug}});
    store_ = store;
    debug_ = debug;
    if (appKey.empty() || appSecret.empty()) {
        initialized_ = false;
        credentialDigest_.clear();
        if (!offLogged_) log("plug-in SDK: the app key or secret is not set; the plug-ins stay off");
        offLogged_ = true;
        return;
    }
    initialized_ = true;
    credentialDigest_ = digestOf(appKey, appSecret);
    logDebug("plug-in SDK: initialised for store %s%s", store.c_str(), debug ? " (debug)" : "");
}

bool PluginSdk::wasInitializedWith(const std::string& appKey, const std::string& appSecret) const {
    return initialized_ && credentialDigest_ == digestOf(appKey, appSecret);
}

}  // namespace engine
