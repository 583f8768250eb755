#include "platform/bridge/RecordingJavaSide.h"

#include "platform/bridge/ActivityMethods.h"

namespace engine {

RecordingJavaSide::RecordingJavaSide(std::string classPath) : JavaSide(std::move(classPath)) {
    for (const JavaMethodDecl& decl : activityMethods()) offer(decl.name, decl.signature);
}

void RecordingJavaSide::offer(const std::string& name, const std::string& signature) {
    addMethod(name, signature, [this, name, signature](const JavaArgs& args) {
        calls_.add(RecordedCall{name, signature, args});
        auto it = results_.find(name);
        return it == results_.end() ? std::string() : it->second;
    });
}

void RecordingJavaSide::withdraw(const std::string& name, const std::string& signature) {
    JavaBridge::unregisterStaticMethod(getClassPath(), name, signature);
}

}  // namespace engine
