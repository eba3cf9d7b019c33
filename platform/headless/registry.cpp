// Headless registry: an in-memory hive of the current user's keys and string values.
#include "platform/registry.h"
#include "platform/headless/registry_setting.h"

#include <cctype>
#include <cstring>
#include <map>

namespace {

std::string folded(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// key name -> value name -> stored bytes
std::map<std::string, std::map<std::string, std::string>>& hive() {
    static std::map<std::string, std::map<std::string, std::string>> keys;
    return keys;
}

}  // namespace

void clear_registry() { hive().clear(); }

int registry_key_exists(const std::string& subkey) { return hive().count(folded(subkey.c_str())) ? 1 : 0; }

std::string registry_value_bytes(const std::string& subkey, const std::string& name) {
    auto key = hive().find(folded(subkey.c_str()));
    if (key == hive().end()) return {};
    auto value = key->second.find(folded(name.c_str()));
    return value == key->second.end() ? std::string() : value->second;
}

void set_registry_value_bytes(const std::string& subkey, const std::string& name, const std::string& bytes) {
    hive()[folded(subkey.c_str())][folded(name.c_str())] = bytes;
}

int platform_registry_create_key(const char* subkey, int* created) {
    if (!subkey) return 0;
    std::string key = folded(subkey);
    bool is_new = hive().count(key) == 0;
    hive()[key];
    if (created) *created = is_new ? 1 : 0;
    return 1;
}

int platform_registry_read_string(const char* subkey, const char* name, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    auto key = hive().find(folded(subkey));
    if (key == hive().end()) return 0;
    auto value = key->second.find(folded(name));
    if (value == key->second.end()) return 0;
    std::size_t n = value->second.size();
    if (n > size - 1) n = size - 1;
    std::memcpy(out, value->second.data(), n);
    out[n] = '\0';
    return 1;
}

int platform_registry_write_string(const char* subkey, const char* name, const char* text) {
    if (!subkey) return 0;
    std::string bytes = text ? text : "";
    bytes.push_back('\0');
    hive()[folded(subkey)][folded(name)] = bytes;
    return 1;
}
