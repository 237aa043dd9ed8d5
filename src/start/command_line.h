// The program's entry: reads the command, builds what it needs and runs it.
#pragma once

namespace fichero {

// Answers with the exit status: 0 done, 1 failed, 2 wrong usage.
int runCommandLine(int argc, char** argv);

} // namespace fichero
