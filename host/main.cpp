#include <iostream>
#include <string>
#include <vector>

#include "host/DemoApp.h"
#include "host/Program.h"

int main(int argc, char** argv) {
    host::DemoApp app;
    return host::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), app, std::cout, std::cerr);
}
