#include "platform/bridge/JavaArg.h"

#include <algorithm>

namespace engine {

std::string JavaArg::asString() const {
    const auto* text = std::get_if<std::string>(&value_);
    return text ? *text : std::string();
}

std::int32_t JavaArg::asInt() const {
    const auto* number = std::get_if<std::int32_t>(&value_);
    return number ? *number : 0;
}

bool JavaArg::asBool() const {
    const auto* flag = std::get_if<bool>(&value_);
    return flag && *flag;
}

const char* javaKindName(JavaKind kind) {
    switch (kind) {
        case JavaKind::STRING: return "String";
        case JavaKind::INT: return "int";
        case JavaKind::BOOLEAN: return "boolean";
    }
    return "?";
}

size_t CallLog::count(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const RecordedCall& c) { return c.name == name; }));
}

}  // namespace engine
