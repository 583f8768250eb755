#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The kinds of value that cross the Java bridge.
enum class JavaKind { STRING, INT, BOOLEAN };

// One argument of a Java call: a UTF-8 text, a 32-bit int or a boolean.
// A null character pointer becomes "" (the Java side would crash on it).
class JavaArg {
public:
    JavaArg(std::string text) : value_(std::move(text)) {}  // NOLINT: implicit by design
    JavaArg(const char* text) : value_(std::string(text ? text : "")) {}  // NOLINT
    JavaArg(std::int32_t number) : value_(number) {}  // NOLINT
    JavaArg(bool flag) : value_(flag) {}  // NOLINT

    JavaKind kind() const { return static_cast<JavaKind>(value_.index()); }
    // Each accessor answers the empty value of its kind when the argument is of another kind.
    std::string asString() const;
    std::int32_t asInt() const;
    bool asBool() const;

    bool operator==(const JavaArg& other) const = default;

private:
    std::variant<std::string, std::int32_t, bool> value_;
};

using JavaArgs = std::vector<JavaArg>;

const char* javaKindName(JavaKind kind);

// One call seen by a recording stand-in: the method, its signature (empty for plug-in calls) and arguments.
struct RecordedCall {
    std::string name;
    std::string signature;
    JavaArgs args;
    bool operator==(const RecordedCall& other) const = default;
};

// The calls a stand-in has seen, in order.
class CallLog {
public:
    void add(RecordedCall call) { calls_.push_back(std::move(call)); }
    const std::vector<RecordedCall>& all() const { return calls_; }
    size_t count(const std::string& name) const;
    void clear() { calls_.clear(); }

private:
    std::vector<RecordedCall> calls_;
};

}  // namespace engine
