// The tests/ folder of the source tree, where the data beside the tests lies (golden runs, fuzz corpora), and the
// source tree's root above it.
#pragma once
#include <filesystem>

inline std::filesystem::path tests_folder() { return std::filesystem::path(__FILE__).parent_path(); }
inline std::filesystem::path source_root() { return tests_folder().parent_path(); }
