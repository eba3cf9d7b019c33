// The registry as Windows keeps it: the folder base "Base" and the scenario file types, written and read back.
#include "planner/model/data_folders.h"
#include "common/helpers/file_types.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/registry.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <string>

namespace {

std::string read_value(const char* key, const char* name) {
    char out[300];
    return platform_registry_read_string(key, name, out, sizeof out) ? std::string(out) : std::string("<none>");
}

TEST(Win32Registry, BaseValueIsStoredWithItsSeparatorAndReadBack) {
    std::string before = read_value(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE);
    copy_text(g_base_value, "C:\\Nestward test base");
    ASSERT_EQ(save_folder_base(), 1);
    EXPECT_EQ(read_value(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE), "C:\\Nestward test base\\");
    EXPECT_STREQ(g_data_folder, "C:\\Nestward test base\\");

    // A value stored without a terminating zero is still read as exactly its characters.
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, BASE_REGISTRY_KEY, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    const char text[] = "D:\\plans\\";
    RegSetValueExA(key, BASE_REGISTRY_VALUE, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text - 1);
    RegCloseKey(key);
    EXPECT_EQ(read_value(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE), "D:\\plans\\");

    if (before != "<none>") platform_registry_write_string(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE, before.c_str());
}

TEST(Win32Registry, FileTypesOpenTheQuotedProgramWithTheQuotedFile) {
    register_scenario_file_types("C:\\Program Files\\Nestward\\kqpnr16.exe");
    EXPECT_EQ(read_value("Software\\Classes\\kqplan\\Shell\\open\\command", nullptr),
              "\"C:\\Program Files\\Nestward\\kqpnr16.exe\" \"%1\"");
    EXPECT_EQ(read_value("Software\\Classes\\kqplan\\DefaultIcon", nullptr),
              "C:\\Program Files\\Nestward\\kqpnr16.exe,0");
    EXPECT_EQ(read_value("Software\\Classes\\.qar", nullptr), "kqplan");
    EXPECT_EQ(read_value("Software\\Classes\\.qar10", nullptr), "kqplan");
}

}  // namespace
