// Test hooks of the headless registry: an in-memory hive that tests can empty, inspect and fill.
#pragma once
#include <string>

// Forgets every key and value.
void clear_registry();
// 1 when the subkey exists (names compare without regard to case, as in the registry).
int registry_key_exists(const std::string& subkey);
// The stored bytes of a value ("" names the default value); empty when missing. A written string keeps its
// terminating zero as its last byte.
std::string registry_value_bytes(const std::string& subkey, const std::string& name);
// Stores raw bytes as a string value, so a test can store one without a terminating zero.
void set_registry_value_bytes(const std::string& subkey, const std::string& name, const std::string& bytes);
