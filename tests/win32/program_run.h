// Runs one of the suite's small programs from the test program's folder and waits for its window and its end.
#pragma once
#include "tests/win32/planner_process.h"
#include "tests/win32/window_driver.h"

#include <windows.h>

#include <string>

struct ProgramRun {
    PROCESS_INFORMATION process = {};
    bool start(const std::string& program, const std::string& arguments) {
        std::string exe = test_program_folder() + program + ".exe";
        std::string line = "\"" + exe + "\" " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        return CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process) != 0;
    }
    // The process's visible top-level window of class MyWin; null on time-out.
    HWND wait_for_window(int timeout_ms) {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            HWND found = nullptr;
            for (HWND w = FindWindowExA(nullptr, nullptr, "MyWin", nullptr); w;
                 w = FindWindowExA(nullptr, w, "MyWin", nullptr)) {
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                if (owner == process.dwProcessId && IsWindowVisible(w)) found = w;
            }
            if (found) return found;
            if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }
    // The exit code once the process ended; -1 on time-out.
    long wait_for_exit(int timeout_ms) {
        if (WaitForSingleObject(process.hProcess, timeout_ms) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return static_cast<long>(code);
    }
    ~ProgramRun() {
        if (!process.hProcess) return;
        if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
};

// Waits up to 15 seconds for a top-level window of the process with this title; null when none shows or the
// process ends.
inline HWND wait_for_process_window(const ProgramRun& run, const char* title) {
    for (int waited = 0; waited < 15000; waited += 100) {
        if (HWND found = find_process_window(run.process.dwProcessId, title, "")) return found;
        if (WaitForSingleObject(run.process.hProcess, 100) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}
