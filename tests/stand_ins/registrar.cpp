// A library that "registers" any file that it can open.
#include <fstream>

extern "C" int DLLSelfRegister(const char* library) {
    return library[0] == '.' && std::ifstream(library) ? 0 : 3;
}
