#include "host/Echo.h"

#include "platform/base/Log.h"

namespace host {

std::string echo(std::string_view text) {
    if (text.size() <= kEchoLength) return engine::printable(text);
    size_t cut = kEchoLength;
    // Not inside a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return engine::printable(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace host
