#pragma once
#include <iosfwd>
#include <string>

namespace host {

// Until a renderer draws the frames there is nothing to capture: says so on `err` and answers false.
bool reportNoRenderer(const std::string& file, std::ostream& err);

}  // namespace host
