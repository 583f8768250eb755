#pragma once
#include <string>

#include "platform/bridge/JavaArg.h"

namespace engine {

class PluginSdk;

// What the plug-ins share: their own init, which needs the SDK started first, and the record of their calls.
class Plugin {
public:
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // Starts the plug-in; without an initialised SDK it stays off (logged once).
    void init();
    bool isStarted() const { return started_; }
    const CallLog& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

protected:
    Plugin(const PluginSdk& sdk, const char* name) : sdk_(sdk), name_(name) {}
    ~Plugin() = default;

    void record(const std::string& call, JavaArgs args = {}) { calls_.add(RecordedCall{call, "", std::move(args)}); }
    // True when started; otherwise logs once that calls are ignored.
    bool ready();

private:
    const PluginSdk& sdk_;
    const char* name_;
    CallLog calls_;
    bool started_ = false;
    bool offLogged_ = false;
};

}  // namespace engine
