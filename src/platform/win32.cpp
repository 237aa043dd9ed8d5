#include "platform/win32.h"

#ifdef _WIN32

#include <windows.h>

#include <array>
#include <vector>

namespace fichero::win32 {
namespace {

struct WindowSearch {
    std::wstring title;
    HWND found = nullptr;
};

std::wstring lowered(std::wstring text) {
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

BOOL CALLBACK considerWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    std::array<wchar_t, 1024> buffer{};
    if (!IsWindowVisible(window) || GetWindowTextW(window, buffer.data(), buffer.size()) == 0) return TRUE;

    const std::wstring title = lowered(buffer.data());
    const bool exact = title == search.title;
    if (exact || (!search.found && (title.starts_with(search.title) || title.ends_with(search.title))))
        search.found = window;
    return !exact;
}

INPUT keyEvent(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    return input;
}

} // namespace

bool applyPrintVerb(const std::wstring& file) {
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    // No box of the shell's own on a failure: a scheduled run would hang on it.
    request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    request.lpVerb = L"print";
    request.lpFile = file.c_str();
    request.nShow = SW_HIDE;
    return ShellExecuteExW(&request);
}

std::optional<int> runBatchFile(const std::wstring& file, const std::wstring& workingFolder) {
    std::array<wchar_t, MAX_PATH> system{};
    if (GetSystemDirectoryW(system.data(), system.size()) == 0) return {};
    const std::wstring interpreter = std::wstring(system.data()) + L"\\cmd.exe";
    std::wstring line = L"cmd.exe /d /s /c \"\"" + file + L"\"\"";

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(interpreter.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &startup, &process))
        return {};

    DWORD status = 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

std::optional<std::string> inBatchCodePage(const std::wstring& text) {
    // Without "best fit", which would turn a look-alike of a quotation mark into a real one.
    const bool unicode = GetOEMCP() == CP_UTF8;
    BOOL lossy = FALSE;
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(WideCharToMultiByte(CP_OEMCP, unicode ? 0 : WC_NO_BEST_FIT_CHARS, text.data(),
                                     static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, unicode ? nullptr : &lossy));
    if (lossy || bytes.empty()) return {};
    return bytes;
}

std::wstring defaultPrinter() {
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    std::vector<wchar_t> name(size + 1);
    return GetDefaultPrinterW(name.data(), &size) ? name.data() : L"";
}

bool setDefaultPrinter(const std::wstring& name) {
    return SetDefaultPrinterW(name.c_str());
}

bool activateWindow(const std::wstring& title) {
    WindowSearch search{lowered(title)};
    EnumWindows(considerWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return false;
    if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);

    // Only a thread that shares the input of the window in front may put another there.
    const DWORD inFront = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    AttachThreadInput(GetCurrentThreadId(), inFront, TRUE);
    const bool activated = SetForegroundWindow(search.found);
    AttachThreadInput(GetCurrentThreadId(), inFront, FALSE);
    return activated;
}

void sendKey(char key, bool withControl) {
    std::vector<INPUT> events{keyEvent(key, 0), keyEvent(key, KEYEVENTF_KEYUP)};
    if (withControl) {
        events.insert(events.begin(), keyEvent(VK_CONTROL, 0));
        events.push_back(keyEvent(VK_CONTROL, KEYEVENTF_KEYUP));
    }
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
}

} // namespace fichero::win32

#endif
