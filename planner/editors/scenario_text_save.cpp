// Save on the Scenario pane: the scenario description into a text file the user names.
#include "planner/editors/scenario_text_save.h"

#include "planner/editors/event_description.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "common/helpers/safe_file_write.h"
#include "platform/file_dialog.h"

#include <cstdio>
#include <vector>

namespace {

std::vector<char> described_text() {
    std::vector<char> text;
    std::FILE* scratch = std::tmpfile();
    if (!scratch) return text;
    describe_scenario_events(nullptr, scratch);
    std::fflush(scratch);
    std::rewind(scratch);
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, scratch)) > 0;) text.insert(text.end(), block, block + n);
    std::fclose(scratch);
    return text;
}

}  // namespace

std::size_t scenario_text(char* out, std::size_t size) {
    std::vector<char> text = described_text();
    if (size == 0) return text.size();
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    for (std::size_t i = 0; i < n; ++i) out[i] = text[i];
    out[n] = '\0';
    return text.size();
}

int save_scenario_text(WindowHandle owner) {
    static const char* const FILTER[] = {"Result Files (*.TXT)", "*.txt", nullptr};
    char path[1040] = "";
    FileDialogRequest request{};
    request.save = 1;
    request.title = "Save Scenario To A Text File";
    request.filter = FILTER;
    request.default_extension = "txt";
    request.path = path;
    request.path_size = sizeof path;
    g_file_dialog_open = 1;
    const int chosen = platform_choose_file(owner, request);
    g_file_dialog_open = 0;
    if (!chosen) return 0;
    std::vector<char> text = described_text();
    // The scratch file is binary: the text translation happens on the way out.
    if (write_file_safely(path, text.data(), text.size(), 1)) return 1;
    char message[1100];
    format_line(message, sizeof message, "Cannot save %s", path);
    show_message_box(owner, message, "FILE ERROR", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}
