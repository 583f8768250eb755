#include "foundation/SafeFormat.h"

std::string safeFormat(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    const FormatArg* next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const char kind = format[i + 1];
        if (kind == '%') {
            out += '%';
            ++i;
        } else if ((kind == 'd' || kind == 's') && next != args.end()) {
            out += next->text();
            ++next;
            ++i;
        } else {
            out += c;  // kept literally; the next character is copied on its own turn
        }
    }
    return out;
}
