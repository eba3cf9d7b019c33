// Small helpers shared by the tests: temporary folders, file contents, and globals put back after a test.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#ifdef _WIN32
#define PATH_SEP "\\"
#else
#define PATH_SEP "/"
#endif

// A new empty folder under the system's temp folder, removed with its contents when the test program ends; the
// returned path ends with PATH_SEP.
std::string make_temp_folder();
// The whole contents of a file, or an empty text when it cannot be read.
std::string read_file_text(const std::string& path);
// Writes text to a file (replacing it); returns false when the file cannot be written.
bool write_file_text(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);

// The bytes of globals a test overwrites, put back (last kept first) when the keeper goes out of scope, so the
// tests that follow find them as they were.
class KeptGlobals {
public:
    KeptGlobals() = default;
    KeptGlobals(const KeptGlobals&) = delete;
    KeptGlobals& operator=(const KeptGlobals&) = delete;
    ~KeptGlobals() { put_back(); }
    template <class T>
    void keep(T& value) { keep_bytes(&value, sizeof value); }
    void keep_bytes(void* at, std::size_t size);
    void put_back();

private:
    struct Kept {
        void* at;
        std::vector<unsigned char> bytes;
    };
    std::vector<Kept> kept_;
};
