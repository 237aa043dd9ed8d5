/*
 * Hands the arguments on and returns the result as exit code.
 */
#include "start/command_line.h"

int main(int argc, char** argv) {
    return fichero::runCommandLine(argc, argv);
}
