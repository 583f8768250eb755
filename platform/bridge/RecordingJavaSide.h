#pragma once
#include <map>
#include <string>

#include "platform/bridge/JavaArg.h"
#include "platform/bridge/JavaSide.h"

namespace engine {

// A Java side for tests: offers every method of the activity class, records each call with its arguments, and
// answers String methods with a canned result ("" until set).
class RecordingJavaSide : public JavaSide {
public:
    explicit RecordingJavaSide(std::string classPath);

    // Offers one more method (or offers one again after `withdraw`).
    void offer(const std::string& name, const std::string& signature);
    // Takes a method away, as on a Java side that lacks it.
    void withdraw(const std::string& name, const std::string& signature);
    void setResult(const std::string& name, std::string result) { results_[name] = std::move(result); }

    const CallLog& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    CallLog calls_;
    std::map<std::string, std::string> results_;
};

}  // namespace engine
