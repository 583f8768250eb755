#pragma once
#include <filesystem>
#include <string>

#include "platform/bridge/JavaArg.h"
#include "platform/bridge/PluginAds.h"
#include "platform/bridge/PluginPlayService.h"
#include "platform/bridge/PluginSocial.h"

namespace engine {

// The plug-in SDK stand-in: started with the app key and secret and a store name, it hosts the ads, play-service
// and social plug-ins. It keeps neither the key nor the secret (only a digest, so tests can check what it was
// given) and never logs them. An empty key or secret leaves it, and so every plug-in, off (logged once).
//
// The host makes one for the writable directory and installs it; `get()` answers the installed one, or a
// memory-only one when none is installed. Main thread only.
class PluginSdk {
public:
    explicit PluginSdk(std::filesystem::path writableDir = {});
    ~PluginSdk();
    PluginSdk(const PluginSdk&) = delete;
    PluginSdk& operator=(const PluginSdk&) = delete;

    static PluginSdk& get();
    // Null uninstalls. The SDK does not own what is installed; an installed SDK uninstalls itself when it goes.
    static void install(PluginSdk* sdk);

    void init(const std::string& appKey, const std::string& appSecret, const std::string& store, bool debug);
    bool isInitialized() const { return initialized_; }
    const std::string& getStore() const { return store_; }
    bool isDebug() const { return debug_; }
    // Whether the last init was given exactly this key and secret.
    bool wasInitializedWith(const std::string& appKey, const std::string& appSecret) const;

    PluginAds& ads() { return ads_; }
    PluginPlayService& playService() { return playService_; }
    PluginSocial& social() { return social_; }

    // "init" with (store, debug); the credentials are not recorded.
    const CallLog& calls() const { return calls_; }

private:
    bool initialized_ = false;
    bool offLogged_ = false;
    std::string store_;
    bool debug_ = false;
    std::string credentialDigest_;
    CallLog calls_;
    PluginAds ads_;
    PluginPlayService playService_;
    PluginSocial social_;
};

}  // namespace engine
