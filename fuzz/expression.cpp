// Any text as an expression: an answer or an error text of the documented shape, never a crash or a hang.
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/ExpressionParser.h"
#include "foundation/GameManager.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The expression is a C string: it ends at the first NUL byte.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Parser parser;
    for (int round = 0; round < 2; ++round) {  // the second round sees the variables the first assigned
        const std::string result = parser.parse(text.c_str());
        FUZZ_CHECK(!result.empty());
        FUZZ_CHECK(result.size() <= 254);
        if (result.rfind("Error: ", 0) == 0 && result.size() < 254) {
            FUZZ_CHECK(result.find(" (col ") != std::string::npos);
            FUZZ_CHECK(result.back() == ')');
        }
    }
    (void)GameManager::getValueForFunction(text);
    return 0;
}
