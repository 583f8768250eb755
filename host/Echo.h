#pragma once
#include <string>
#include <string_view>

namespace host {

// A word or argument as an error message shows it: control characters as '?', and anything longer than
// kEchoLength cut there with its full size told, so a 10 MB script word gives a one-line message.
inline constexpr size_t kEchoLength = 80;
std::string echo(std::string_view text);

}  // namespace host
