// Writes the files a first start of the planner copies (the example scenarios and the settings it ships) into a
// folder: make_shipped_files <folder of example<n>.txt> <output folder>.
#include "planner/model/example_scenarios.h"

#include "platform/headless/message_box_log.h"

#include <cstdio>
#include <string>

namespace {
std::string as_folder(const char* path) {
    std::string folder = path;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <examples folder> <output folder>\n", argv[0]);
        return 2;
    }
    set_box_echo(true);
    int failures = write_shipped_files(as_folder(argv[1]).c_str(), as_folder(argv[2]).c_str());
    if (failures) std::fprintf(stderr, "%d file(s) could not be made\n", failures);
    return failures ? 1 : 0;
}
