#pragma once
#include "platform/bridge/Plugin.h"

namespace engine {

// The social plug-in: the game only starts it.
class PluginSocial : public Plugin {
public:
    explicit PluginSocial(const PluginSdk& sdk) : Plugin(sdk, "social") {}
};

}  // namespace engine
