#include "host/Screenshot.h"

#include <ostream>

namespace host {

bool reportNoRenderer(const std::string& /*file*/, std::ostream& err) {
    err << "screenshot: no renderer\n";
    return false;
}

}  // namespace host
