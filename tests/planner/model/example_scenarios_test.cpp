// The shipped example scenarios: made from data/examples, each reads back unchanged and without a warning.
#include "planner/model/example_scenarios.h"

#include "tests/scenario_file_fixture.h"
#include "tests/tests_folder.h"

namespace {

std::string examples_folder() {
    std::filesystem::path folder = source_root() / "data" / "examples";
#ifdef _WIN32
    // Under Wine the build's Unix paths are reached through drive Z:.
    if (!std::filesystem::exists(folder)) folder = std::filesystem::path("Z:" + folder.string());
#endif
    return (folder / "").string();
}

using ExampleScenarios = ScenarioFileTest;

TEST_F(ExampleScenarios, ShippedFilesAreMadeAndReadBackUnchanged) {
    ASSERT_TRUE(std::filesystem::exists(examples_folder())) << examples_folder();
    ASSERT_EQ(write_shipped_files(examples_folder().c_str(), folder.c_str()), 0);
    for (int n = 1; n <= 6; ++n) {
        std::string name = "Example" + std::to_string(n) + ".qar";
        SCOPED_TRACE(name);
        std::vector<unsigned char> shipped = file_bytes(path(name));
        ASSERT_GT(shipped.size(), 249926u);
        EXPECT_EQ((shipped.size() - 249926u) % 10224u, 0u);
        clear_recorded_boxes();
        ASSERT_EQ(read_from(name), 1);
        EXPECT_TRUE(recorded_boxes().empty());
        EXPECT_GE(g_account_count, 4);
        EXPECT_GE(g_event_count, 3);
        EXPECT_GT(+g_scenario_settings.end_age, +g_scenario_settings.start_age);
        ASSERT_TRUE(save_to("again.qar"));
        EXPECT_EQ(first_difference(file_bytes(path("again.qar")), shipped), -1);
    }
    EXPECT_EQ(file_bytes(path("dontdel.qar")).size(), 249926u);
    EXPECT_EQ(file_bytes(path("cashacc.dat")).size(), 4124u);
    EXPECT_EQ(file_bytes(path("prefinf.dat")).size(), 152u);
    EXPECT_TRUE(file_exists(path("myfile.txt")));
    EXPECT_TRUE(file_exists(path("chort.tmp")));
}

TEST_F(ExampleScenarios, DescriptionLinesAreCheckedAndTheWorkedFiguresHold) {
    const char* text =
        "# comment\n"
        "scenario start=40 end=85\n"
        "account \"Checking\" type=asset amount=1000 rate=1 order=1\n"
        "account \"House\" type=equity amount=0 rate=0 order=9\n"
        "mortgage \"Home\" start=40 end=70 price=200000 down=20000 rate=6 term=30 payments=\"Checking\" "
        "equity=\"House\"\n";
    int bad = 0;
    ASSERT_EQ(build_example_scenario(text, &bad), 1);
    // 180000 over 360 months at 0.5 % a month: 1079.19 a month.
    EXPECT_NEAR(+g_events[0].monthly_payment, 1079.19f, 0.01f);
    EXPECT_EQ(+g_events[0].equity_account, 2);
    EXPECT_EQ(+g_scenario_settings.initial_assets, 1000.0f);

    EXPECT_EQ(build_example_scenario("account \"Checking\" type=savings amount=1\n", &bad), 0);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(build_example_scenario("scenario start=40 end=85\n\ndeposit \"x\" start=40 to=\"Nobody\"\n", &bad), 0);
    EXPECT_EQ(bad, 3);
}

}  // namespace
