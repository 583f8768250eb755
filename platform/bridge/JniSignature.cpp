#include "platform/bridge/JniSignature.h"

#include <string_view>

namespace engine {
namespace {
constexpr std::string_view kStringType = "Ljava/lang/String;";
}

std::optional<JniSignature> JniSignature::parse(const std::string& text) {
    std::string_view rest(text);
    if (rest.empty() || rest.front() != '(') return std::nullopt;
    rest.remove_prefix(1);
    JniSignature signature;
    while (!rest.empty() && rest.front() != ')') {
        if (rest.starts_with(kStringType)) {
            signature.parameters.push_back(JavaKind::STRING);
            rest.remove_prefix(kStringType.size());
        } else if (rest.front() == 'I') {
            signature.parameters.push_back(JavaKind::INT);
            rest.remove_prefix(1);
        } else if (rest.front() == 'Z') {
            signature.parameters.push_back(JavaKind::BOOLEAN);
            rest.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    if (rest.empty()) return std::nullopt;
    rest.remove_prefix(1);  // ')'
    if (rest == "V") return signature;
    if (rest == kStringType) {
        signature.returnsString = true;
        return signature;
    }
    return std::nullopt;
}

bool JniSignature::accepts(const JavaArgs& args) const {
    if (args.size() != parameters.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i].kind() != parameters[i]) return false;
    return true;
}

}  // namespace engine
