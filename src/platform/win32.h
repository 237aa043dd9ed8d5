// The calls to Windows itself. Free of Qt, so that a cross-compiler alone can check them.
#pragma once

#include <optional>
#include <string>

namespace fichero::win32 {

// Callers choose with `if constexpr`, so that both of their branches compile everywhere.
#ifdef _WIN32
inline constexpr bool present = true;
#else
inline constexpr bool present = false;
#endif

// The shell's "print" verb, with a hidden window. Does not wait for the print.
bool applyPrintVerb(const std::wstring& file);

// The exit status, or nothing if it could not be started.
std::optional<int> runBatchFile(const std::wstring& file, const std::wstring& workingFolder);

// The text in the code page that batch files are read in, or nothing if that lacks one of its characters.
std::optional<std::string> inBatchCodePage(const std::wstring& text);

std::wstring defaultPrinter();
bool setDefaultPrinter(const std::wstring& name);

// Brings to the front a window whose title is, or else begins or ends with, the text in any letter case.
bool activateWindow(const std::wstring& title);

// `key` is a capital letter, or '\r' for Enter.
void sendKey(char key, bool withControl);

} // namespace fichero::win32
