/*
 * Builds the errors the evaluator throws: an id picks a message template, and the argument takes
 * the place of its "%s".
 */
#include "foundation/ExpressionError.h"

namespace {
constexpr size_t kMaxMessage = 253;
}

Error::Error(int row, int col, int id, std::string_view arg) : row_(row), col_(col), id_(id), msg_(msgdesc(id)) {
    // The argument is outside text (a token, a name), so it is pasted in, never used as a format.
    if (const size_t at = msg_.find("%s"); at != std::string::npos) msg_.replace(at, 2, arg);
    // Cut after the paste, because the argument may be as long as the rest of the expression.
    if (msg_.size() > kMaxMessage) msg_.resize(kMaxMessage);
}

// The message is copied already filled in, so the argument is not needed again.
// Parser::parse_level9 uses this to give a position to an error raised at -1, -1.
Error::Error(int row, int col, const Error& from) : row_(row), col_(col), id_(from.id_), msg_(from.msg_) {}

const char* Error::msgdesc(int id) {
    switch (id) {
        case 1: return "Syntax error in part \"%s\"";
        case 2: return "Syntax error";
        case 3: return "Parentesis ) missing";
        case 4: return "Empty expression";
        case 5: return "Unexpected part \"%s\"";
        case 6: return "Unexpected end of expression";
        case 7: return "Value expected";
        case 101: return "Unknown operator %s";
        case 102: return "Unknown function %s";
        case 103: return "Unknown variable %s";
        case 200: return "Too long expression, maximum number of characters exceeded";
        case 300: return "Defining variable failed";
        case 400: return "Integer value expected in function %s";
        default: return "Unknown error";
    }
}
