/*
 * Turns the argument list into an Options or a single error message. Two tables drive it: one maps
 * flag names to bool members, the other maps names that take a value to a setter and a phrase for
 * the messages. parseOptions looks each name up among the flags first, then among the value
 * options, and stops at the first argument it can't accept. Text taken from the user goes through
 * echo() before it enters a message.
 */
#include "host/Options.h"

#include <functional>
#include <map>

#include "host/Echo.h"
#include "host/Numbers.h"

namespace host {
namespace {

using Setter = std::function<bool(Options&, const std::string&)>;

// Options that take a value, with what a bad value is told.
struct ValueOption {
    // Stores the value first and then judges it, so a refused value may already be in the Options;
    // parseOptions answers through failed(), which drops them.
    Setter set;
    // Completes both "is not ..." and "needs a value (...)", so it has to be a noun phrase.
    const char* expects;
};

// Built on the first call and returned by reference: find() and end() in parseOptions must come
// from the same map for their comparison to hold.
const std::map<std::string, ValueOption>& valueOptions() {
    static const std::map<std::string, ValueOption> options = {
        {"--seconds",
         {[](Options& o, const std::string& v) { return static_cast<bool>(o.seconds = parseSeconds(v)); },
          "a number of seconds from 0 to 1e9"}},
        {"--clock",
         {[](Options& o, const std::string& v) {
              o.clock = parseNumber(v);
              // Tests whether the optional is filled, not its number, so an epoch of 0 is
              // accepted.
              return o.clock && isClockTime(*o.clock);
          },
          "seconds since the epoch within the 64-bit range"}},
        {"--script", {[](Options& o, const std::string& v) { return !(o.script = v)->empty(); }, "a file"}},
        {"--data", {[](Options& o, const std::string& v) { return !(o.dataDir = v)->empty(); }, "a folder"}},
        {"--assets", {[](Options& o, const std::string& v) { return !(o.assetsDir = v)->empty(); }, "a folder"}},
    };
    return options;
}

const std::map<std::string, bool Options::*>& flagOptions() {
    static const std::map<std::string, bool Options::*> flags = {
        {"--headless", &Options::headless},
        {"--portrait", &Options::portrait},
        {"--dump-store", &Options::dumpStore},
        {"--verbose", &Options::verbose},
        {"--help", &Options::help},
        {"-h", &Options::help},
    };
    return flags;
}

// Pairs the message with fresh Options, so no half-parsed settings reach the caller. The message
// must not be empty, since ok() reads an empty one as success.
ParsedOptions failed(std::string message) { return {Options{}, std::move(message)}; }

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=', so "--data=a=b" gives the value "a=b". Only names with two
        // dashes are split: "-h=1" stays whole and is refused as an unknown option.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
            if (inlineValue) return failed(name + " takes no value");
            options.*(flag->second) = true;
            continue;
        }
        auto option = valueOptions().find(name);
        if (option == valueOptions().end()) {
            return failed(name.starts_with("-") ? "unknown option " + echo(name) : "unexpected argument " + echo(name));
        }
        // "--data=" passes here, because its inline value is present though empty; the setter then
        // refuses it.
        if (!inlineValue && i + 1 == args.size()) return failed(name + " needs a value (" + option->second.expects + ")");
        // Stepping `i` keeps the loop from reading the value as an option. The next argument is
        // taken even when it starts with '-', which lets "--clock -60" work.
        const std::string value = inlineValue ? *inlineValue : args[++i];
        if (!option->second.set(options, value)) {
            return failed(name + ": \"" + echo(value) + "\" is not " + option->second.expects);
        }
    }
    return parsed;
}

// A text of its own, not built from the tables above: an option added there shows up here only
// when it is written in as well. The raw string keeps its line breaks and indents as typed.
std::string usageText() {
    return R"(usage: marrowquill [options]

Plays Marrowquill in a 1334x750 window, or drives it without one.

  --headless         no window: frames of exactly 1/60 s, as fast as the machine allows
  --portrait         a 750x1334 screen instead of 1334x750
  --seconds S        run S seconds of game time, then quit (after --script: at least S in all)
  --script FILE      run the commands of FILE, one a line, then quit
  --data DIR         the writable folder (store, settings, logs)
  --assets DIR       the game's assets folder
  --clock EPOCH      start the game clock at EPOCH (seconds since 1970)
  --dump-store       print every stored key as key=value, sorted, after the run
  --verbose          log everything on stderr (by default only warnings and errors)
  -h, --help         show this text

Script commands: wait S | tap X Y | drag X1 Y1 X2 Y2 S | pinch X Y FROM TO S |
  click PATH | type TEXT | key back | background | foreground | resize W H |
  clock +S | screenshot FILE | dump

Exit codes: 0 done, 1 the window or game could not start, 2 bad arguments or script,
  3 a script command failed. The manual is docs/host.md.
)";
}

}  // namespace host
