// The scratch folder of one fuzzing process: its own folder under the temporary folder, made once.
#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

// "<temp>/nestward-fuzz-<name>-<process id>/", with the separator at its end.
inline const std::string& fuzz_scratch_folder(const char* name) {
    static std::string scratch;
    if (scratch.empty()) {
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error) /
                                       ("nestward-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder, error);
        scratch = (folder / "").string();
    }
    return scratch;
}
