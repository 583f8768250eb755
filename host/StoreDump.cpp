/*
 * Turns a key-value store into text, one line per entry, by passing each key and value through
 * escaped and joining them with a bare '='.
 */
#include "host/StoreDump.h"

#include <cstdio>

#include "platform/store/KeyValueStore.h"

namespace host {
namespace {

std::string escaped(const std::string& text, bool isKey) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so bytes from 0x80 up, such as those of UTF-8 text, are not taken for control
        // bytes and pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '=' && isKey) out += "\\=";
        else if (byte < 0x20 || byte == 0x7f) {
            // A backslash, 'x', two digits and the end mark: byte 0x01 becomes \x01.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string formatStore(const engine::KeyValueStore& store) {
    std::string out;
    for (const std::string& key : store.keys()) {
        out += escaped(key, true);
        out += '=';
        out += escaped(store.getStringForKey(key), false);
        out += '\n';
    }
    return out;
}

}  // namespace host
