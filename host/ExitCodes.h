#pragma once

namespace host {

// What the program answers to whoever started it (docs/host.md).
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the window or the game could not start, the data folder is in use,
                                        // or the store cannot be saved
inline constexpr int kExitBadArguments = 2;  // bad arguments, a script that cannot be read or parsed, or a script
                                             // clock jump out of the clock's range
inline constexpr int kExitScriptFailed = 3;  // a script command could not be carried out (click)

}  // namespace host
