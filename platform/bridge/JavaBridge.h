#pragma once
#include <functional>
#include <string>

#include "platform/bridge/JavaArg.h"

namespace engine {

// The engine's way to the phone's Java side and back.
//
// Out: static methods found by (class path, method name, JNI signature) and called with String, int and boolean
// arguments in signature order. Whatever stands in for the Java side registers one handler per method. A missing
// method logs once and does nothing (a String call answers ""); arguments that do not fit the signature, or a
// void call of a String method (and the reverse), log and do nothing. A handler that throws counts as a failed
// call (a Java exception, cleared): "" for a String call.
//
// Back: native callbacks by name. The Java side may call them from any thread; they run on the main thread at
// the start of the next frame, through the director's queue. A missing callback logs once.
//
// Everything but callNativeMethod belongs to the main thread.
class JavaBridge {
public:
    using Method = std::function<std::string(const JavaArgs& args)>;  // the result is ignored for void methods
    using NativeCallback = std::function<void(const JavaArgs& args)>;

    // Replaces an earlier handler of the same method. False (logged) when the signature is one the bridge cannot
    // carry. `owner` lets a Java side take back exactly what it registered.
    static bool registerStaticMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, Method method, const void* owner = nullptr);
    static void unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                       const std::string& signature);
    static bool hasStaticMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature);

    // True when the method ran to its end.
    static bool callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, const JavaArgs& args = {});
    static std::string callStaticStringMethod(const std::string& classPath, const std::string& name,
                                              const std::string& signature, const JavaArgs& args = {});

    // The game's native entry points. The signature says what the Java side passes ("(I)V", "()V" …).
    static bool registerNativeMethod(const std::string& name, const std::string& signature,
                                     NativeCallback callback, const void* owner = nullptr);
    static void unregisterNativeMethod(const std::string& name);
    // Safe from any thread while the director exists: queued, then run on the main thread.
    static void callNativeMethod(const std::string& name, JavaArgs args = {});

    // Removes the static methods and native callbacks registered under `owner`.
    static void unregisterOwner(const void* owner);
    // Forgets every method and callback, and which missing ones were already logged (tests).
    static void reset();
};

}  // namespace engine
