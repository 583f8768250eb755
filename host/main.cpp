/*
 * Runs the game through the host's command line, leaving out the program name.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "host/Program.h"

int main(int argc, char** argv) {
    GameApp app;
    return host::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), app, std::cout, std::cerr);
}
