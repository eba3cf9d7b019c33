// Drives the real planner program from a test: a private data folder, the process, its windows and dialogs.
#include "tests/win32/planner_process.h"

#include "tests/win32/window_driver.h"

#include "planner/model/example_scenarios.h"
#include "tests/tests_folder.h"

#include <winspool.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* BASE_KEY = "Software\\Tolvern Software\\Qarv\\Base";

struct EditSearch {
    HWND found;
};

BOOL CALLBACK find_edit(HWND w, LPARAM lp) {
    char cls[64] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (_stricmp(cls, "Edit") == 0 && IsWindowVisible(w)) {
        reinterpret_cast<EditSearch*>(lp)->found = w;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::string window_title(HWND window) { return window_text(window); }

std::string test_program_folder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string s = path;
    return s.substr(0, s.find_last_of('\\') + 1);
}

bool file_exists_at(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string read_text_lines(const std::string& path) {
    std::string text = read_whole_file(path), out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

PrivateDataFolder::PrivateDataFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    static int counter = 0;
    char name[MAX_PATH];
    std::snprintf(name, sizeof name, "%snwdata%lu_%d\\", temp, GetCurrentProcessId(), counter++);
    CreateDirectoryA(name, nullptr);
    path_ = name;
    CreateDirectoryA((path_ + "scenarios").c_str(), nullptr);
    CreateDirectoryA((path_ + "backups").c_str(), nullptr);
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, BASE_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
        char old[MAX_PATH] = {};
        DWORD size = sizeof old - 1, type = 0;
        if (RegQueryValueExA(key, "Base", nullptr, &type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS) {
            had_value_ = true;
            old_value_ = old;
        }
        RegSetValueExA(key, "Base", 0, REG_SZ, reinterpret_cast<const BYTE*>(path_.c_str()),
                       static_cast<DWORD>(path_.size()));
        RegCloseKey(key);
    }
}

namespace {
void remove_folder_tree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            std::string path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                remove_folder_tree(path + "\\");
            } else {
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}
}  // namespace

PrivateDataFolder::~PrivateDataFolder() {
    remove_folder_tree(path_);
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, BASE_KEY, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        if (had_value_)
            RegSetValueExA(key, "Base", 0, REG_SZ, reinterpret_cast<const BYTE*>(old_value_.c_str()),
                           static_cast<DWORD>(old_value_.size()));
        else
            RegDeleteValueA(key, "Base");
        RegCloseKey(key);
    }
}

PlannerProcess::PlannerProcess(const std::string& arguments, std::vector<AutoAnswer> answers)
    : answers_(std::move(answers)) {
    std::string exe = test_program_folder() + "kqpnr16.exe";
    std::string line = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
        process_ = {};
        return;
    }
    answerer_ = std::thread([this] {
        while (!stop_) {
            for (const AutoAnswer& a : answers_)
                if (HWND w = find_process_window(process_.dwProcessId, a.title, "#32770"))
                    if (press(w, a.button)) {
                        ++answered_;
                        Sleep(300);
                    }
            Sleep(100);
        }
    });
}

PlannerProcess::~PlannerProcess() {
    stop_ = true;
    if (answerer_.joinable()) answerer_.join();
    if (process_.hProcess) {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
}

HWND PlannerProcess::wait_for_main_window(const std::string& title, int timeout_ms) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        HWND w = find_process_window(process_.dwProcessId, "", "Tolvern Class");
        if (w && (title.empty() || window_title(w) == title)) {
            main_ = w;
            return w;
        }
        Sleep(100);
    }
    return nullptr;
}

void PlannerProcess::wait_until_started() {
    // Start-up's last box is the missing-printer warning: with a default printer there is none to wait for.
    char printer[256];
    DWORD printer_size = sizeof printer;
    if (!GetDefaultPrinterA(printer, &printer_size))
        for (int waited = 0; waited < 8000 && answered_ == 0; waited += 100) Sleep(100);
    for (int waited = 0; waited < 5000; waited += 100) {
        bool box_open = false;
        for (const AutoAnswer& a : answers_)
            if (find_process_window(process_.dwProcessId, a.title, "#32770")) box_open = true;
        if (!box_open) break;
        Sleep(100);
    }
    // Idle once the rest of start-up ran and the windows the box covered are painted again.
    WaitForInputIdle(process_.hProcess, 10000);
    Sleep(500);
    RedrawWindow(main_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    WaitForInputIdle(process_.hProcess, 5000);
    Sleep(300);
}

HWND PlannerProcess::wait_for_dialog(const std::string& title, int timeout_ms) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        if (HWND w = find_process_window(process_.dwProcessId, title, "")) return w;
        Sleep(100);
    }
    return nullptr;
}

bool PlannerProcess::dialog_shows(const std::string& title, int within_ms) {
    return wait_for_dialog(title, within_ms) != nullptr;
}

bool PlannerProcess::closes(HWND window, int within_ms) {
    for (int waited = 0; IsWindow(window); waited += 50) {
        if (waited >= within_ms) return false;
        Sleep(50);
    }
    return true;
}

std::string PlannerProcess::dialog_text(HWND dialog) { return child_texts(dialog); }

bool PlannerProcess::press(HWND dialog, const std::string& button) {
    HWND found = nullptr;
    for (int i = 0; i < 50 && !found; ++i) {
        found = find_button(dialog, button.c_str());
        if (!found) Sleep(50);
    }
    if (!found) return false;
    PostMessageA(found, BM_CLICK, 0, 0);
    return true;
}

bool PlannerProcess::answer_file_dialog(HWND dialog, const std::string& path) {
    return answer_any_file_dialog(dialog, path);
}

bool answer_any_file_dialog(HWND dialog, const std::string& path) {
    EditSearch s{nullptr};
    for (int i = 0; i < 50 && !s.found; ++i) {
        EnumChildWindows(dialog, find_edit, reinterpret_cast<LPARAM>(&s));
        if (!s.found) Sleep(100);
    }
    if (!s.found) return false;
    SendMessageA(s.found, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
}

void PlannerProcess::post_command(int id) { PostMessageA(main_, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

bool PlannerProcess::wait_for_exit(int timeout_ms) {
    return process_.hProcess && WaitForSingleObject(process_.hProcess, timeout_ms) == WAIT_OBJECT_0;
}

std::string PlannerProcess::title() { return main_ ? window_title(main_) : std::string(); }

namespace {
struct TitleList {
    DWORD pid;
    std::string titles;
};
BOOL CALLBACK list_titles(HWND w, LPARAM lp) {
    auto* t = reinterpret_cast<TitleList*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == t->pid && IsWindowVisible(w)) t->titles += "[" + window_title(w) + "] ";
    return TRUE;
}
}  // namespace

std::string PlannerProcess::window_titles() {
    TitleList t{process_.dwProcessId, ""};
    EnumWindows(list_titles, reinterpret_cast<LPARAM>(&t));
    DWORD code = 0;
    if (process_.hProcess && GetExitCodeProcess(process_.hProcess, &code) && code != STILL_ACTIVE) {
        char ended[64];
        std::snprintf(ended, sizeof ended, "(the planner ended with 0x%lx)", code);
        t.titles += ended;
    }
    return t.titles;
}

std::string print_job_path() {
    const char* unix_path = std::getenv("NESTWARD_PRINT_FILE");
    if (!unix_path || unix_path[0] != '/') return "";
    std::string path = std::string("Z:") + unix_path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string wait_for_print_job(const std::string& path, int timeout_ms) {
    std::string text;
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        text = read_whole_file(path);
        if (text.find("%%EOF") != std::string::npos) break;
        Sleep(100);
    }
    return text;
}

std::string write_example_scenario(const PrivateDataFolder& data, const char* name) {
    std::filesystem::path folder = source_root() / "data" / "examples";
    // Under Wine the build's Unix paths are reached through drive Z:.
    if (!std::filesystem::exists(folder)) folder = std::filesystem::path("Z:" + folder.string());
    if (write_shipped_files((folder / "").string().c_str(), data.path().c_str()) != 0) return "";
    const std::string scenario = data.file(name);
    std::FILE* finance = std::fopen(data.file("finance.dat").c_str(), "w");
    if (!finance) return "";
    std::fprintf(finance, "%s\n  1.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 1\n\n\n\n\n\n\n",
                 scenario.c_str());
    std::fclose(finance);
    return scenario;
}

HWND shown_tab_pane(HWND main_window) {
    HWND best = nullptr;
    long best_area = 0;
    for (HWND child = FindWindowExA(main_window, nullptr, "#32770", nullptr); child;
         child = FindWindowExA(main_window, child, "#32770", nullptr)) {
        RECT r;
        if (!IsWindowVisible(child) || !GetClientRect(child, &r)) continue;
        const long area = static_cast<long>(r.right) * r.bottom;
        if (area > best_area) best = child, best_area = area;
    }
    return best;
}
