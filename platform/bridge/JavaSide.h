#pragma once
#include <string>

#include "platform/bridge/JavaBridge.h"

namespace engine {

// Base of the stand-ins for the activity's Java class: what a side registers on the bridge under its class path
// it takes back when it goes (methods that another side has since replaced stay).
class JavaSide {
public:
    explicit JavaSide(std::string classPath) : classPath_(std::move(classPath)) {}
    virtual ~JavaSide() { JavaBridge::unregisterOwner(this); }
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    const std::string& getClassPath() const { return classPath_; }

protected:
    bool addMethod(const std::string& name, const std::string& signature, JavaBridge::Method method) {
        return JavaBridge::registerStaticMethod(classPath_, name, signature, std::move(method), this);
    }

private:
    std::string classPath_;
};

}  // namespace engine
