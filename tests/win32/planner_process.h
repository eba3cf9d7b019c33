// Drives the real planner program from a test: a private data folder, the process, its windows and dialogs.
#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// A data folder of its own for one test: HKCU "Base" points at a new empty folder while the object lives, and
// the old value comes back afterwards.
class PrivateDataFolder {
public:
    PrivateDataFolder();
    ~PrivateDataFolder();
    const std::string& path() const { return path_; }  // ends with a backslash
    std::string file(const char* name) const { return path_ + name; }

private:
    std::string path_;
    std::string old_value_;
    bool had_value_ = false;
};

// Buttons a helper thread presses whenever a dialog with that title shows in the process (for boxes a test
// does not look at, such as the missing-printer warning).
struct AutoAnswer {
    std::string title;
    std::string button;
};

class PlannerProcess {
public:
    // Starts kqpnr16.exe from the folder of the test program with the command line (after the program name).
    explicit PlannerProcess(const std::string& arguments, std::vector<AutoAnswer> answers = {});
    ~PlannerProcess();
    bool started() const { return process_.hProcess != nullptr; }
    HANDLE process_handle() const { return process_.hProcess; }
    // The main window (class "Tolvern Class") once its title is `title` (empty: any title); null on time-out.
    HWND wait_for_main_window(const std::string& title, int timeout_ms = 20000);
    HWND main_window() const { return main_; }
    // After the main window showed: waits until start-up has finished (its last box, the missing-printer
    // warning where there is no printer, was answered), so commands arrive in the message loop.
    void wait_until_started();
    // A visible top-level window of the process with this title; null on time-out.
    HWND wait_for_dialog(const std::string& title, int timeout_ms = 10000);
    bool dialog_shows(const std::string& title, int within_ms);
    // True once this window is gone (a posted button press or key may take a moment to close it).
    bool closes(HWND window, int within_ms);
    // The texts of a dialog's children joined by '\n'.
    std::string dialog_text(HWND dialog);
    bool press(HWND dialog, const std::string& button);
    // Types a file name into a file dialog and presses its default button.
    bool answer_file_dialog(HWND dialog, const std::string& path);
    void post_command(int id);
    // Waits for the process to end; returns false on time-out.
    bool wait_for_exit(int timeout_ms = 20000);
    std::string title();
    // The titles of the visible top-level windows of the process (for failure messages).
    std::string window_titles();

private:
    PROCESS_INFORMATION process_ = {};
    HWND main_ = nullptr;
    std::vector<AutoAnswer> answers_;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread answerer_;
};

std::string test_program_folder();
std::string window_title(HWND window);
bool file_exists_at(const std::string& path);
std::string read_whole_file(const std::string& path);
// A text file with its line ends as "\n".
std::string read_text_lines(const std::string& path);

// The file the tests' default printer writes each job to (NESTWARD_PRINT_FILE, a Unix path, on drive Z:); empty
// when the prefix has no file printer.
std::string print_job_path();
// The job file once the spooler has written the whole job (it ends in "%%EOF"); what is there after the
// time-out otherwise.
std::string wait_for_print_job(const std::string& path, int timeout_ms = 15000);
// Types a file name into a file dialog of any process and presses its default button.
bool answer_any_file_dialog(HWND dialog, const std::string& path);
