#pragma once

namespace host {

// What the program answers to whoever started it (docs/host.md).
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;      // the window or the game could not start
inline constexpr int kExitBadArguments = 2;  // bad arguments, or a script that cannot be read or parsed
inline constexpr int kExitScriptFailed = 3;  // a script command could not be carried out (click)

}  // namespace host
