// Registration of the scenario file types (.qar, .qar1 .. .qar10) for the current user.
#include "common/helpers/file_types.h"

#include "platform/registry.h"

#include <cstdio>

namespace {
// Room for the longest program path (264) with its quotes and the "%1" argument.
constexpr int VALUE_SIZE = 264 + 16;
}  // namespace

int register_file_associations(const char* program_path, const char* extension) {
    const char* program = program_path ? program_path : "";
    char key[64];
    std::snprintf(key, sizeof key, "Software\\Classes\\%s", extension ? extension : "");
    int created = 0;
    if (platform_registry_create_key(key, &created) && created)
        platform_registry_write_string(key, nullptr, "kqplan");

    char value[VALUE_SIZE];
    std::snprintf(value, sizeof value, "%s,0", program);
    platform_registry_write_string("Software\\Classes\\kqplan\\DefaultIcon", nullptr, value);
    std::snprintf(value, sizeof value, "\"%s\" \"%%1\"", program);
    platform_registry_write_string("Software\\Classes\\kqplan\\Shell\\open\\command", nullptr, value);
    return 1;
}

void register_scenario_file_types(const char* program_path) {
    register_file_associations(program_path, ".qar");
    for (int n = 1; n <= 10; ++n) {
        char extension[8];
        std::snprintf(extension, sizeof extension, ".qar%d", n);
        register_file_associations(program_path, extension);
    }
}
