// Small helpers shared by the tests: temporary folders, file contents, and globals put back after a test.
#include "tests/test_support.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

namespace {

// Every folder make_temp_folder made, removed with all it holds when the test program ends.
struct MadeFolders {
    std::mutex lock;
    std::vector<std::filesystem::path> paths;
    ~MadeFolders() {
        std::error_code ignored;
        for (const std::filesystem::path& p : paths) std::filesystem::remove_all(p, ignored);
    }
};
MadeFolders g_made_folders;

}  // namespace

std::string make_temp_folder() {
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // Another test program running at the same time may have made a folder of the same name: take the next.
    std::filesystem::path p;
    do {
        p = std::filesystem::temp_directory_path() /
            ("nestward-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    } while (!std::filesystem::create_directory(p));
    {
        std::lock_guard<std::mutex> held(g_made_folders.lock);
        g_made_folders.paths.push_back(p);
    }
    std::string s = p.string();
    if (s.empty() || s.back() != PATH_SEP[0]) s += PATH_SEP;
    return s;
}

std::string read_file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool write_file_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    return static_cast<bool>(out);
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

void KeptGlobals::keep_bytes(void* at, std::size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(at);
    kept_.push_back({at, std::vector<unsigned char>(bytes, bytes + size)});
}

void KeptGlobals::put_back() {
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept)
        std::memcpy(kept->at, kept->bytes.data(), kept->bytes.size());
    kept_.clear();
}
