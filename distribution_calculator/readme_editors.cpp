// Starting an editor on the calculator's readme.txt by full paths.
#include "distribution_calculator/readme_editors.h"

#include "common/helpers/folder_path.h"
#include "platform/program_launch.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int STARTED_ABOVE = 31;

// folder + the separator + name into out; false when it does not fit or the folder is empty.
bool program_in(const char* folder, const char* name, char* out, std::size_t size) {
    if (!folder || !folder[0]) return false;
    const int n = std::snprintf(out, size, "%s", folder);
    if (n < 0 || static_cast<std::size_t>(n) >= size || !ensure_trailing_separator(out, size)) return false;
    const std::size_t used = std::strlen(out);
    return join_folder_path(out + used, size - used, "", name) != 0;
}

// The first folder of the ';'-separated list that holds the program.
bool program_on_search_path(const char* search_path, const char* name, char* out, std::size_t size) {
    for (const char* at = search_path; at && *at;) {
        const char* end = std::strchr(at, ';');
        const std::size_t length = end ? static_cast<std::size_t>(end - at) : std::strlen(at);
        char folder[300];
        if (length > 0 && length < sizeof folder) {
            std::memcpy(folder, at, length);
            folder[length] = '\0';
            if (program_in(folder, name, out, size)) {
                if (std::FILE* f = std::fopen(out, "rb")) {
                    std::fclose(f);
                    return true;
                }
            }
        }
        at = end ? end + 1 : nullptr;
    }
    return false;
}

}  // namespace

bool readme_editor_command(int editor, const ReadmeEditorPlaces& places, const char* file, char* out,
                           std::size_t size) {
    if (!out || size == 0) return false;
    out[0] = '\0';
    char program[320];
    bool found = false;
    switch (editor) {
    case 0: found = program_in(places.windows_folder, "notepad.exe", program, sizeof program); break;
    case 1:
        found = program_in(places.program_files_folder, "Windows NT\\Accessories\\wordpad.exe", program,
                           sizeof program);
        break;
    case 2: found = program_on_search_path(places.search_path, "winword.exe", program, sizeof program); break;
    default: break;
    }
    if (!found) return false;
    const int n = std::snprintf(out, size, "\"%s\" \"%s\"", program, file ? file : "");
    if (n < 0 || static_cast<std::size_t>(n) >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

int start_readme_editor(const ReadmeEditorPlaces& places, const char* file) {
    for (int editor = 0; editor < README_EDITOR_COUNT; ++editor) {
        char line[700];
        if (readme_editor_command(editor, places, file, line, sizeof line) &&
            platform_start_program(line) > STARTED_ABOVE)
            return editor;
    }
    return -1;
}
