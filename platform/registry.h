// Registry: string values under the current user's key (HKEY_CURRENT_USER), the only hive the planner uses.
#pragma once
#include <cstddef>

// Opens the subkey, creating it when missing; *created (when given) becomes 1 when it was created by this call,
// else 0. Returns non-zero when the key exists afterwards.
int platform_registry_create_key(const char* subkey, int* created);

// Reads the string value `name` of the subkey (null or "" names the key's default value) as a counted string:
// at most size-1 bytes of it are copied into out and out is always terminated, whether or not the stored data
// carried a terminating zero. Returns non-zero when the value exists and is a string; otherwise out is empty.
int platform_registry_read_string(const char* subkey, const char* name, char* out, std::size_t size);

// Sets the string value `name` (null or "" for the default value) of the subkey, creating the key when missing;
// the stored data includes the terminating zero. Returns non-zero on success.
int platform_registry_write_string(const char* subkey, const char* name, const char* text);
