#include "platform/bridge/JavaBridge.h"

#include <exception>
#include <map>
#include <set>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/bridge/JniSignature.h"
#include "platform/runtime/Director.h"

namespace engine {
namespace {

using MethodKey = std::tuple<std::string, std::string, std::string>;  // class path, name, signature

struct StaticMethod {
    JniSignature signature;
    JavaBridge::Method method;
    const void* owner;
};

struct NativeMethod {
    std::string signatureText;
    JniSignature signature;
    JavaBridge::NativeCallback callback;
    const void* owner;
};

struct Registry {
    std::map<MethodKey, StaticMethod> methods;
    std::map<std::string, NativeMethod> natives;
    std::set<MethodKey> missingLogged;
    std::set<std::string> missingNativeLogged;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::string describe(const MethodKey& key) {
    return std::get<0>(key) + "." + std::get<1>(key) + std::get<2>(key);
}

// The handler to run, or null after logging why there is none or why the call does not fit.
const StaticMethod* findCallable(const MethodKey& key, const JavaArgs& args, bool wantsString) {
    Registry& r = registry();
    auto it = r.methods.find(key);
    if (it == r.methods.end()) {
        if (r.missingLogged.insert(key).second)
            log("JavaBridge: no static method %s; calls do nothing", describe(key).c_str());
        return nullptr;
    }
    const JniSignature& signature = it->second.signature;
    if (signature.returnsString != wantsString) {
        log("JavaBridge: %s called as a %s method; refused", describe(key).c_str(), wantsString ? "String" : "void");
        return nullptr;
    }
    if (!signature.accepts(args)) {
        std::string given;
        for (const JavaArg& arg : args) given += std::string(given.empty() ? "" : ", ") + javaKindName(arg.kind());
        log("JavaBridge: arguments (%s) do not fit %s; refused", given.c_str(), describe(key).c_str());
        return nullptr;
    }
    return &it->second;
}

// Runs a copy of the handler, so that it may register or remove methods itself.
bool invoke(const MethodKey& key, JavaBridge::Method method, const JavaArgs& args, std::string& result) {
    try {
        result = method(args);
        return true;
    } catch (const std::exception&) {
        log("JavaBridge: %s failed with an exception", describe(key).c_str());
    } catch (...) {
        log("JavaBridge: %s failed with an exception", describe(key).c_str());
    }
    result.clear();
    return false;
}

void dispatchNative(const std::string& name, const JavaArgs& args) {
    Registry& r = registry();
    auto it = r.natives.find(name);
    if (it == r.natives.end()) {
        if (r.missingNativeLogged.insert(name).second)
            log("JavaBridge: no native callback %s; calls do nothing", name.c_str());
        return;
    }
    if (!it->second.signature.accepts(args)) {
        log("JavaBridge: arguments do not fit native callback %s%s; refused", name.c_str(),
            it->second.signatureText.c_str());
        return;
    }
    JavaBridge::NativeCallback callback = it->second.callback;
    callback(args);
}

}  // namespace

bool JavaBridge::registerStaticMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, Method method, const void* owner) {
    auto parsed = JniSignature::parse(signature);
    if (!parsed || !method) {
        log("JavaBridge: cannot register %s.%s%s (unsupported signature or no handler)", classPath.c_str(),
            name.c_str(), signature.c_str());
        return false;
    }
    MethodKey key{classPath, name, signature};
    registry().methods[key] = StaticMethod{*parsed, std::move(method), owner};
    registry().missingLogged.erase(key);
    return true;
}

void JavaBridge::unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature) {
    registry().methods.erase(MethodKey{classPath, name, signature});
}

bool JavaBridge::hasStaticMethod(const std::string& classPath, const std::string& name,
                                 const std::string& signature) {
    return registry().methods.count(MethodKey{classPath, name, signature}) != 0;
}

bool JavaBridge::callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, const JavaArgs& args) {
    MethodKey key{classPath, name, signature};
    const StaticMethod* found = findCallable(key, args, false);
    if (!found) return false;
    std::string ignored;
    return invoke(key, found->method, args, ignored);
}

std::string JavaBridge::callStaticStringMethod(const std::string& classPath, const std::string& name,
                                               const std::string& signature, const JavaArgs& args) {
    MethodKey key{classPath, name, signature};
    const StaticMethod* found = findCallable(key, args, true);
    std::string result;
    if (found) invoke(key, found->method, args, result);
    return result;
}

bool JavaBridge::registerNativeMethod(const std::string& name, const std::string& signature,
                                      NativeCallback callback, const void* owner) {
    auto parsed = JniSignature::parse(signature);
    if (!parsed || parsed->returnsString || !callback) {
        log("JavaBridge: cannot register native callback %s%s (unsupported signature or no handler)", name.c_str(),
            signature.c_str());
        return false;
    }
    registry().natives[name] = NativeMethod{signature, *parsed, std::move(callback), owner};
    registry().missingNativeLogged.erase(name);
    return true;
}

void JavaBridge::unregisterNativeMethod(const std::string& name) { registry().natives.erase(name); }

void JavaBridge::callNativeMethod(const std::string& name, JavaArgs args) {
    Director::getInstance()->performFunctionInMainThread(
        [name, args = std::move(args)] { dispatchNative(name, args); });
}

void JavaBridge::unregisterOwner(const void* owner) {
    if (!owner) return;
    Registry& r = registry();
    std::erase_if(r.methods, [owner](const auto& entry) { return entry.second.owner == owner; });
    std::erase_if(r.natives, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void JavaBridge::reset() {
    Registry& r = registry();
    r.methods.clear();
    r.natives.clear();
    r.missingLogged.clear();
    r.missingNativeLogged.clear();
}

}  // namespace engine
