// Headless file dialog: records each request and answers with what a test queued.
#include "platform/file_dialog.h"
#include "platform/headless/file_dialog_log.h"

#include <cstring>
#include <deque>

namespace {
std::vector<RecordedFileDialog> g_dialogs;
std::deque<std::pair<bool, std::string>> g_answers;
void (*g_probe)() = nullptr;
}  // namespace

std::vector<RecordedFileDialog>& recorded_file_dialogs() { return g_dialogs; }
void clear_recorded_file_dialogs() {
    g_dialogs.clear();
    g_answers.clear();
    g_probe = nullptr;
}
void queue_file_dialog_answer(const std::string& path) { g_answers.push_back({true, path}); }
void queue_file_dialog_cancel() { g_answers.push_back({false, ""}); }
void set_file_dialog_probe(void (*probe)()) { g_probe = probe; }

int platform_choose_file(WindowHandle, FileDialogRequest& request) {
    g_dialogs.push_back({request.save, request.title ? request.title : "", request.path ? request.path : "",
                         request.default_extension ? request.default_extension : "",
                         request.filter && request.filter[0] && request.filter[1] ? request.filter[1] : "",
                         request.may_change_folder, request.start_folder ? request.start_folder : "", request.path_size,
                         request.filter && request.filter[0] ? request.filter[0] : ""});
    if (g_probe) g_probe();
    if (g_answers.empty()) return 0;
    auto answer = g_answers.front();
    g_answers.pop_front();
    if (!answer.first || !request.path || request.path_size == 0) return 0;
    std::size_t n = answer.second.size();
    if (n >= request.path_size) n = request.path_size - 1;
    std::memcpy(request.path, answer.second.data(), n);
    request.path[n] = '\0';
    if (request.file_title && request.file_title_size) {
        std::size_t cut = answer.second.find_last_of("\\/");
        std::string name = cut == std::string::npos ? answer.second : answer.second.substr(cut + 1);
        std::size_t m = name.size() < request.file_title_size ? name.size() : request.file_title_size - 1;
        std::memcpy(request.file_title, name.data(), m);
        request.file_title[m] = '\0';
    }
    return 1;
}
