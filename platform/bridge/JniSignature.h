#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/JavaArg.h"

namespace engine {

// A JNI method type signature limited to what the bridge carries:
// parameters String ("Ljava/lang/String;"), int ("I") and boolean ("Z"); result void ("V") or String.
struct JniSignature {
    std::vector<JavaKind> parameters;
    bool returnsString = false;

    // Nothing when the text is malformed or uses a type the bridge cannot carry.
    static std::optional<JniSignature> parse(const std::string& text);
    // True when the arguments have the parameters' kinds, in order.
    bool accepts(const JavaArgs& args) const;
};

}  // namespace engine
