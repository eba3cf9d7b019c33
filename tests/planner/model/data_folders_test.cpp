// The data folder tree on the first start, the registry value "Base" and the file-type registration.
#include "planner/model/data_folders.h"

#include "planner/host/change_folders.h"
#include "common/helpers/file_types.h"
#include "planner/model/quick_scenario.h"
#include "planner/model/settings_files.h"
#include "planner/model/temp_files.h"
#include "platform/headless/registry_setting.h"
#include "platform/headless/shell_folders_setting.h"
#include "tests/scenario_file_fixture.h"

namespace {

namespace fs = std::filesystem;

class DataFolders : public ScenarioFileTest {
protected:
    std::string documents;
    std::string program;

    void SetUp() override {
        ScenarioFileTest::SetUp();
        clear_registry();
        documents = folder + "Documents";
        program = folder + "program" PATH_SEP;
        fs::create_directories(documents);
        set_documents_folder(documents);
        for (const char* sub : {"backups", "Documentation", "hdata", "bmps"}) fs::create_directories(program + sub);
        for (const char* name : {"prefinf.dat", "example1.qar", "Example6.qar", "logo.bmp", "chort.tmp", "myfile.txt",
                                 "other.dat"})
            write_file_text(program + name, name);
        write_file_text(program + "backups" PATH_SEP "accbak.acc", "acc");
        write_file_text(program + "Documentation" PATH_SEP "manual.pdf", "pdf");
        write_file_text(program + "hdata" PATH_SEP "stock1.dat", "1");
        write_file_text(program + "bmps" PATH_SEP "banner.bmp", "b");
        copy_text(g_program_folder, program.c_str());
        copy_text(g_documents_folder, documents.c_str());
        g_data_folder[0] = g_base_folder[0] = '\0';
    }
    void TearDown() override {
        set_documents_folder("");
        clear_registry();
        ScenarioFileTest::TearDown();
    }
};

TEST_F(DataFolders, FirstStartCreatesTheTreeUnderTheDocumentsFolder) {
    EXPECT_EQ(set_up_data_folders(), 1);
    std::string base = documents + PATH_SEP "KQSoftware" PATH_SEP "kqvault" PATH_SEP;
    EXPECT_STREQ(g_data_folder, base.c_str());
    EXPECT_STREQ(g_base_folder, base.c_str());
    EXPECT_STREQ(g_default_base_folder, base.c_str());
    EXPECT_STREQ(g_base_value, base.c_str());
    for (const char* name : {"prefinf.dat", "example1.qar", "Example6.qar", "logo.bmp", "chort.tmp", "myfile.txt",
                             "backups" PATH_SEP "accbak.acc", "Documentation" PATH_SEP "manual.pdf",
                             "Hdata" PATH_SEP "stock1.dat", "Bmps" PATH_SEP "banner.bmp",
                             "Scenarios" PATH_SEP "example1.qar", "Scenarios" PATH_SEP "Example6.qar"})
        EXPECT_TRUE(file_exists(base + name)) << name;
    EXPECT_FALSE(file_exists(base + "other.dat"));
    for (const char* sub : {"Backups", "Reports"}) EXPECT_TRUE(fs::is_directory(base + sub)) << sub;
    EXPECT_EQ(registry_value_bytes("Software\\Tolvern Software\\Qarv\\Base", "Base"), base + std::string(1, '\0'));

    // The next start takes the stored base.
    g_data_folder[0] = g_base_folder[0] = '\0';
    EXPECT_EQ(set_up_data_folders(), 0);
    EXPECT_STREQ(g_data_folder, base.c_str());
    EXPECT_STREQ(g_default_base_folder, base.c_str());
}

TEST_F(DataFolders, StoredBaseIsReadAsACountedStringAndGetsItsSeparator) {
    // Stored without a terminating zero and without the separator at its end.
    set_registry_value_bytes(BASE_REGISTRY_KEY, "Base", "D:" PATH_SEP "plans");
    EXPECT_EQ(set_up_data_folders(), 0);
    EXPECT_STREQ(g_data_folder, "D:" PATH_SEP "plans" PATH_SEP);
    EXPECT_STREQ(g_base_folder, g_data_folder);

    // A value too long for the planner's paths is refused with a message and the default base stands in.
    clear_recorded_boxes();
    set_registry_value_bytes(BASE_REGISTRY_KEY, "Base", std::string(400, 'x'));
    set_up_data_folders();
    EXPECT_STREQ(g_base_value, g_default_base_folder);
    EXPECT_STREQ(g_data_folder, g_default_base_folder);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "File Name Too Long");
    EXPECT_EQ(recorded_boxes()[0].text.rfind("The path of the folder is too long (at most 231 characters):\n", 0), 0u);
}

TEST_F(DataFolders, FileTypesOpenWithTheQuotedProgramAndFile) {
    register_scenario_file_types("C:\\Program Files\\Nestward\\kqpnr16.exe");
    EXPECT_EQ(registry_value_bytes("Software\\Classes\\.qar", ""), std::string("kqplan") + '\0');
    EXPECT_EQ(registry_value_bytes("Software\\Classes\\.qar10", ""), std::string("kqplan") + '\0');
    EXPECT_EQ(registry_value_bytes("Software\\Classes\\kqplan\\Shell\\open\\command", ""),
              std::string("\"C:\\Program Files\\Nestward\\kqpnr16.exe\" \"%1\"") + '\0');
    EXPECT_EQ(registry_value_bytes("Software\\Classes\\kqplan\\DefaultIcon", ""),
              std::string("C:\\Program Files\\Nestward\\kqpnr16.exe,0") + '\0');
    // An extension key the user already had keeps its value.
    set_registry_value_bytes("Software\\Classes\\.qar5", "", "mine");
    register_file_associations("C:\\k.exe", ".qar5");
    EXPECT_EQ(registry_value_bytes("Software\\Classes\\.qar5", ""), "mine");
}

TEST_F(DataFolders, ChangingTheBaseCopiesScenarioFilesOnly) {
    std::string old_base = folder + "old" PATH_SEP;
    std::string new_base = folder + "new";
    for (const char* sub : {"Scenarios", "Documentation"}) fs::create_directories(old_base + sub);
    fs::create_directories(new_base);
    write_file_text(old_base + "Scenarios" PATH_SEP "plan.qar", "q");
    write_file_text(old_base + "Scenarios" PATH_SEP "notes.txt", "n");
    write_file_text(old_base + "Documentation" PATH_SEP "guide.txt", "g");
    write_file_text(old_base + "monte.dat", "temp");
    copy_text(g_base_folder, old_base.c_str());
    copy_text(g_data_folder, old_base.c_str());

    // The same base with copying asked: refused, nothing stored.
    clear_recorded_boxes();
    EXPECT_EQ(save_changed_folders(nullptr, old_base.c_str(), "", 0, 1), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "The old base and new base are the same!");
    EXPECT_EQ(recorded_boxes()[0].caption, "Copy Error!");
    EXPECT_EQ(registry_value_bytes(BASE_REGISTRY_KEY, "Base"), "");

    g_scenario_changed = 0;
    write_file_text(old_base + "monte.dat", "temp");
    g_no_recalc = 1;  // the projection after Save is not what this test is about
    EXPECT_EQ(save_changed_folders(nullptr, new_base.c_str(), "", 0, 1), 1);
    std::string stored = new_base + PATH_SEP;
    EXPECT_STREQ(g_base_folder, stored.c_str());
    EXPECT_STREQ(g_data_folder, stored.c_str());
    EXPECT_EQ(registry_value_bytes(BASE_REGISTRY_KEY, "Base"), stored + std::string(1, '\0'));
    EXPECT_TRUE(file_exists(stored + "Scenarios" PATH_SEP "plan.qar"));
    EXPECT_FALSE(file_exists(stored + "Scenarios" PATH_SEP "notes.txt"));
    EXPECT_TRUE(file_exists(stored + "Documentation" PATH_SEP "guide.txt"));
    for (const char* sub : {"Backups", "Reports", "Hdata", "Bmps"}) EXPECT_TRUE(fs::is_directory(stored + sub));
    EXPECT_FALSE(file_exists(old_base + "monte.dat"));  // temporary files went first
    EXPECT_EQ(g_scenario_changed, 1);

    // Use Default: the base under the documents folder.
    EXPECT_EQ(save_changed_folders(nullptr, "", "", 1, 0), 1);
    EXPECT_STREQ(g_base_folder, (documents + PATH_SEP "KQSoftware" PATH_SEP "kqvault" PATH_SEP).c_str());
    EXPECT_TRUE(fs::is_directory(std::string(g_base_folder) + "Scenarios"));
    g_no_recalc = 0;
}

TEST_F(DataFolders, TemporaryFilesAreDeletedAtExit) {
    copy_text(g_data_folder, folder.c_str());
    fs::create_directories(folder + "backups");
    const char* temporary[] = {"plotinf01.tmp", "monte.dat",    "rspage3", "chort.tmp", "page1", "page5",
                               "spage5",        "rpage19",      "backups" PATH_SEP "accbak.acc"};
    for (const char* name : temporary) write_file_text(folder + name, "x");
    write_file_text(folder + "page6", "beyond 3 x the year count");
    // Only the numbered names are page files.
    for (const char* kept : {"page01", "pages", "rpage", "spage1x"}) write_file_text(folder + kept, "kept");
    write_file_text(folder + "finance.dat", "kept");
    write_file_text(folder + "tradeinf.dat", "the trade-off inputs, kept between runs");
    g_graph_year_count = 2.0f;
    delete_temporary_files();
    for (const char* name : temporary) EXPECT_FALSE(file_exists(folder + name)) << name;
    EXPECT_TRUE(file_exists(folder + "page6"));
    for (const char* kept : {"page01", "pages", "rpage", "spage1x"}) EXPECT_TRUE(file_exists(folder + kept)) << kept;
    EXPECT_TRUE(file_exists(folder + "finance.dat"));
    EXPECT_TRUE(file_exists(folder + "tradeinf.dat"));
    g_graph_year_count = 0.0f;
}

TEST_F(DataFolders, QuickScenarioHoldsTheFirstThreeBlocks) {
    copy_text(g_base_folder, folder.c_str());
    fs::create_directories(folder + "scenarios");
    fill_sample_scenario();
    g_temp_scenario_counter = 9;
    EXPECT_EQ(write_temp_scenario_file(), 1);
    std::string quick = folder + "scenarios" PATH_SEP "temp11.qar";
    EXPECT_STREQ(g_scenario_path, quick.c_str());
    EXPECT_STREQ(g_save_path, quick.c_str());
    EXPECT_EQ(file_bytes(quick).size(), 80u + 4 * 160u + 4124u);
    clear_all_scenario_tables();
    copy_text(g_scenario_path, quick.c_str());
    ASSERT_EQ(read_scenario_file(), 1);
    EXPECT_EQ(g_event_count, 4);
    EXPECT_STREQ(g_accounts[2].name, "IRA");

    fs::remove_all(folder + "scenarios");
    clear_recorded_boxes();
    EXPECT_EQ(write_temp_scenario_file(), 0);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open temporary file!");
}

}  // namespace
