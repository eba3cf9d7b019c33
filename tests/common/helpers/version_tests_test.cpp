// The Windows version tests: which record makes which test answer 1, and the fallback to the plain record.
#include "common/helpers/version_tests.h"

#include "common/helpers/windows_version.h"
#include "platform/headless/os_version_setting.h"

#include <gtest/gtest.h>

TEST(VersionTests, EachVersionAnswersOnlyItsOwnTest) {
    struct Case {
        OsVersionRecord record;
        int extended_ok;
        int is95, is98, is2000, isxp, isnt6, is7, newer;
    } cases[] = {
        {{OS_PLATFORM_9X, 4, 0, 0}, 1, 1, 0, 0, 0, 0, 0, 0},
        {{OS_PLATFORM_9X, 4, 10, 0}, 1, 0, 1, 0, 0, 0, 0, 0},
        {{OS_PLATFORM_NT, 5, 0, 3}, 1, 0, 0, 1, 0, 0, 0, 0},  // 2000 for any product type
        {{OS_PLATFORM_NT, 5, 1, 1}, 1, 0, 0, 0, 1, 0, 0, 0},
        {{OS_PLATFORM_NT, 5, 1, 3}, 1, 0, 0, 0, 0, 0, 0, 0},  // a server is not XP
        {{OS_PLATFORM_NT, 6, 0, 1}, 1, 0, 0, 0, 0, 1, 0, 0},
        {{OS_PLATFORM_NT, 6, 1, 1}, 1, 0, 0, 0, 0, 1, 1, 0},
        {{OS_PLATFORM_NT, 6, 2, 1}, 1, 0, 0, 0, 0, 1, 0, 0},
        {{OS_PLATFORM_NT, 6, 1, 1}, 0, 0, 0, 0, 0, 0, 0, 0},  // plain record only: no product type
        {{OS_PLATFORM_NT, 10, 0, 1}, 1, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        set_os_version(c.record, c.extended_ok, 1);
        SCOPED_TRACE(::testing::Message() << c.record.major << "." << c.record.minor << " ext " << c.extended_ok);
        EXPECT_EQ(is_windows_95(), c.is95);
        EXPECT_EQ(is_windows_98(), c.is98);
        EXPECT_EQ(is_windows_2000(), c.is2000);
        EXPECT_EQ(is_windows_xp(), c.isxp);
        EXPECT_EQ(is_windows_nt6(), c.isnt6);
        EXPECT_EQ(is_windows_7(), c.is7);
        EXPECT_EQ(is_windows_newer_than_7(), c.newer);
    }
    set_os_version({OS_PLATFORM_NT, 5, 0, 1}, 0, 0);
    EXPECT_EQ(is_windows_2000(), 0) << "both calls failed";
    set_os_version({OS_PLATFORM_NT, 6, 1, OS_PRODUCT_WORKSTATION}, 1, 1);
}

TEST(VersionTests, StartUpKeepsTheResultsAndAsksForTheTaskDialogOnlyOnNt6) {
    set_os_version({OS_PLATFORM_NT, 6, 1, OS_PRODUCT_WORKSTATION}, 1, 1);
    set_module_loads(1);
    run_windows_version_tests();
    EXPECT_EQ(g_os_is_nt6, 1);
    EXPECT_EQ(g_os_is_7, 1);
    EXPECT_EQ(g_os_is_9x, 0);
    EXPECT_EQ(g_task_dialog_ok, 1);
    set_module_loads(0);
    run_windows_version_tests();
    EXPECT_EQ(g_task_dialog_ok, 0);

    set_module_loads(1);
    set_os_version({OS_PLATFORM_9X, 4, 10, 0}, 1, 1);
    run_windows_version_tests();
    EXPECT_EQ(g_os_is_98, 1);
    EXPECT_EQ(g_os_is_9x, 1);
    EXPECT_EQ(g_task_dialog_ok, 0);
    set_os_version({OS_PLATFORM_NT, 6, 1, OS_PRODUCT_WORKSTATION}, 1, 1);
    run_windows_version_tests();
}
