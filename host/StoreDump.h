#pragma once
#include <string>

namespace engine {
class KeyValueStore;
}

namespace host {

// Every stored key as one "key=value" line, sorted by key (bytewise), each value as getStringForKey reads it.
// So that every entry stays one line: '\' becomes "\\", line breaks and tabs "\n" "\r" "\t", other control
// bytes "\xNN"; in keys '=' becomes "\=" too, so the first bare '=' ends the key.
std::string formatStore(const engine::KeyValueStore& store);

}  // namespace host
