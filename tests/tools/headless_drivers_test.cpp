// The headless drivers scenario_run and dialog_run on the shipped example scenarios: a Rule 72(t) event entered
// through its dialog, saved and projected; the option dialogs' checks and results; menu commands with their
// answers, files and program starts.
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#ifndef NESTWARD_TOOLS_FOLDER
#error "tests/CMakeLists.txt names the folder of the built tools"
#endif

namespace {

const std::string TOOLS = NESTWARD_TOOLS_FOLDER;
const std::string SHIPPED = NESTWARD_SHIPPED_DIR;

struct ToolRun {
    int status;
    std::string output;   // standard output and standard error together
};

std::string shell_quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a program with its arguments from inside `folder`, so that nothing depends on the current folder.
ToolRun run_program(const std::string& folder, const std::string& program, const std::vector<std::string>& args) {
    std::string command = "cd " + shell_quoted(folder) + " && " + shell_quoted(program);
    for (const std::string& a : args) command += " " + shell_quoted(a);
    command += " 2>&1";
    ToolRun run{-1, ""};
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ToolRun run_tool(const std::string& folder, const std::string& tool, const std::vector<std::string>& args) {
    return run_program(folder, TOOLS + tool, args);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Whether every expected line appears in the output, in this order.
bool has_lines_in_order(const std::string& output, const std::vector<std::string>& expected) {
    std::vector<std::string> lines = lines_of(output);
    std::size_t next = 0;
    for (const std::string& line : lines) {
        if (next < expected.size() && line == expected[next]) ++next;
    }
    return next == expected.size();
}

// The lines of the yearly totals of a results list (those that start with the age).
std::vector<std::string> year_lines(const std::string& text) {
    std::vector<std::string> years;
    for (const std::string& line : lines_of(text)) {
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') years.push_back(line);
    }
    return years;
}

// The text after "ID=" of the last line for a control or field (the dialog's last printout), or "(none)".
std::string value_of(const std::string& output, const std::string& name) {
    std::string value = "(none)";
    for (const std::string& line : lines_of(output)) {
        if (line.rfind(name + "=", 0) == 0) value = line.substr(name.size() + 1);
    }
    return value;
}


// Line n (0-based) of a text file as a number.
double value_on_line(const std::string& path, int n) {
    std::ifstream in(path);
    std::string line;
    for (int i = 0; i <= n && std::getline(in, line); ++i) {
    }
    return std::strtod(line.c_str(), nullptr);
}

}  // namespace

// A 72(t) event typed into its dialog: the amount is the balance at the start age over the single life
// expectancy at 50 (line 116 + 50 of mort.dat), and the projection of the saved scenario moves it.
TEST(HeadlessDrivers, RuleDialogAddsADistributionThatTheProjectionMoves) {
    std::string data = make_temp_folder();
    ToolRun dialog = run_tool(data, "dialog_run",
                          {"--date", "2026-12-27", "--command", "794", "--save", data + "rule.qar",
                           SHIPPED + "Example1.qar", data, "rule", "101=Early 401k income", "103=50", "112=60",
                           "104=50", "116=5", "+120", "113:401k", "124:Savings", "!114", "!105"});
    ASSERT_EQ(dialog.status, 0) << dialog.output;
    double balance = std::strtod(value_of(dialog.output, "117").c_str(), nullptr);
    double single_life_50 = value_on_line(TOOLS + "mort.dat", 116 + 50);
    ASSERT_GT(balance, 100000.0) << "the 401k has grown by 50";
    ASSERT_GT(single_life_50, 30.0);
    long amount = std::lround(std::floor(balance / single_life_50 + 0.5));
    char shown[32];
    std::snprintf(shown, sizeof shown, "%-12.2f", static_cast<double>(amount));
    EXPECT_EQ(value_of(dialog.output, "115"), shown);
    EXPECT_EQ(value_of(dialog.output, "120"), "[x]");
    EXPECT_TRUE(has_lines_in_order(dialog.output, {"closed", "name=Early 401k income", "kind=5", "subtype=2",
                                                   "start_age=50.00", "end_age=60.00", "term_years=72",
                                                   "special=72"}))
        << dialog.output;

    ToolRun run = run_tool(data, "scenario_run", {"--date", "2026-12-27", "--level", "4", data + "rule.qar", data,
                                              data + "out.txt"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(data + "out.txt");
    std::stringstream results;
    results << in.rdbuf();
    char money[32];
    std::snprintf(money, sizeof money, "$%ld,%03ld.00", amount / 1000, amount % 1000);
    EXPECT_NE(results.str().find(std::string("Early 401k income  Rule 72T Transfer ") + money +
                                 " from 401k to Savings"),
              std::string::npos)
        << "the first year moves the amount the dialog showed";

    // Opened again on the saved event, as the event list opens it: its fields are shown, Cancel keeps it.
    ToolRun again = run_tool(data, "dialog_run", {"--date", "2026-12-27", "--event", "Early 401k income", "--command",
                                                  "794", data + "rule.qar", data, "rule", "+119", "!2"});
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(has_lines_in_order(again.output, {"101=Early 401k income", "103=50.00 ", "112=60.00 ", "113=401k",
                                                  "119=[x]", "120=[ ]", "124=Savings", "closed",
                                                  "name=Early 401k income", "subtype=2"}))
        << again.output;

    // Left open and saved: every event is still in the file, so every year ends the same (the account combos
    // sorted the accounts by name, which only reorders the list of initial rates).
    ToolRun left_open = run_tool(data, "dialog_run", {"--date", "2026-12-27", "--event", "Early 401k income",
                                                      "--command", "794", "--save", data + "open.qar",
                                                      data + "rule.qar", data, "rule", "+119"});
    ASSERT_EQ(left_open.status, 0) << left_open.output;
    EXPECT_TRUE(has_lines_in_order(left_open.output, {"open"}));
    ASSERT_EQ(run_tool(data, "scenario_run", {"--date", "2026-12-27", "--level", "4", data + "open.qar", data,
                                              data + "open.txt"})
                  .status,
              0);
    std::ifstream reopened(data + "open.txt");
    std::stringstream open_results;
    open_results << reopened.rdbuf();
    EXPECT_EQ(year_lines(results.str()).size(), 61u) << "ages 30 to 90";
    EXPECT_EQ(year_lines(open_results.str()), year_lines(results.str()));

    // A copy of the tool in a folder without the life tables: the run names the table and fails.
    std::string bare = make_temp_folder();
    std::filesystem::copy_file(TOOLS + "scenario_run", bare + "scenario_run");
    ToolRun bare_run = run_program(data, bare + "scenario_run",
                                   {"--date", "2026-12-27", data + "rule.qar", data, data + "bare.txt"});
    EXPECT_EQ(bare_run.status, 1) << bare_run.output;
    EXPECT_TRUE(has_lines_in_order(bare_run.output,
                                   {"FILE ERROR: Cannot open the life expectancy table -- " + bare + "mort.dat",
                                    "The Rule 72(t) distribution cannot be computed.",
                                    "scenario_run: the projection reported an error"}))
        << bare_run.output;
    std::filesystem::remove_all(bare);
    std::filesystem::remove_all(data);
}

TEST(HeadlessDrivers, OptionAndTableDialogsShowTheirChecksAndStoreTheirFields) {
    struct Case {
        std::vector<std::string> args;   // after SCENARIO DATA
        int status;
        std::vector<std::string> lines;  // in this order
    };
    const std::string viewer = "\"" + TOOLS + "kqviewer.exe\"";
    const Case cases[] = {
        {{"aa", "+10", "11=0", "!1"}, 0,
         {"START AGE ERROR: An age must be between 1.0 and 120.0.", "10=[x]", "11=0", "open"}},
        {{"aa", "+10", "11=62", "12=2500", "!1"}, 0,
         {"closed", "aa_withdrawal_method=1", "aa_start_age=62.00", "aa_min_withdrawal=2500.00",
          "name=Asset allocation withdrawal option in effect.", "kind=7", "start_age=62.00", "end_age=120.00",
          "amount=2500.00"}},
        {{"mrw", "15=150", "!1"}, 0,
         {"RATE ERROR: This rate must be greater than 0.00 and less than 100.00", "15=150", "open"}},
        {{"mrw", "!21", "15=25", "+13", "!1"}, 0,
         {"dialog: mrdtable (cancelled)", "10=[ ]", "11=[ ]", "13=[x]", "closed", "rmd_withdrawal_method=3",
          "rmd_penalty_rate=25.00"}},
        {{"mrdtable", "!556"}, 0,
         {"start: " + viewer + " #RMD Table Withdrawal Start Age",
          "Execution Error: The program kqviewer.exe could not be found.", "open", "table=1"}},
        {{"rule", "113:No such account"}, 2, {"dialog_run: combo 113 has no entry \"No such account\""}},
        {{"rule", "!105", "!2"}, 0, {"AGE ERROR: An age must be between 1.0 and 120.0.", "closed", "kind=99"}},
    };
    for (const Case& c : cases) {
        std::string data = make_temp_folder();
        std::vector<std::string> args = {"--date", "2026-12-27"};
        const std::string& name = c.args[0];
        if (name == "aa") args.insert(args.end(), {"--command", "888"});
        if (name == "mrw") args.insert(args.end(), {"--command", "889"});
        args.push_back(SHIPPED + "Example1.qar");
        args.push_back(data);
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = run_tool(data, "dialog_run", args);
        SCOPED_TRACE(name + " " + c.args.back());
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_TRUE(has_lines_in_order(run.output, c.lines)) << run.output;
        std::filesystem::remove_all(data);
    }
}

TEST(HeadlessDrivers, MenuCommandsTakeTheirAnswersAndFilesAndNameMissingPrograms) {
    struct Case {
        std::vector<std::string> args;   // before SCENARIO DATA
        int status;
        std::vector<std::string> lines;
        const char* file;                // left in the data folder, or null
    };
    const Case cases[] = {
        {{"--command", "178"}, 1,
         {"start: \"" + TOOLS + "kqcomp.exe\" \"@plotinf01.tmp\" Dollars",
          "Execution Error: The program kqcomp.exe could not be found.", "scenario_run: command 178 failed"},
         "plotinf01.tmp"},
        {{"--command", "14", "--answers", "no"}, 0,
         {"Accounts: This may change the account assignments in your scenario!"}, nullptr},
        {{"--command", "14", "--answers", "yes", "--save", "@saved.qar"}, 0,
         {"Accounts: This may change the account assignments in your scenario!",
          "Accounts: The Accounts have been re-indexed."},
         "saved.qar"},
        {{"--command", "11", "--file", "@graphs.kqp"}, 0, {}, "graphs.kqp"},
    };
    for (const Case& c : cases) {
        std::string data = make_temp_folder();
        auto in_data = [&data](std::string text) {
            std::size_t at = text.find('@');
            return at == std::string::npos ? text : text.replace(at, 1, data);
        };
        std::vector<std::string> args = {"--date", "2026-12-27"};
        for (const std::string& a : c.args) args.push_back(in_data(a));
        args.push_back(SHIPPED + "Example1.qar");
        args.push_back(data);
        ToolRun run = run_tool(data, "scenario_run", args);
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(run.status, c.status) << run.output;
        std::vector<std::string> lines;
        for (const std::string& l : c.lines) lines.push_back(in_data(l));
        EXPECT_TRUE(has_lines_in_order(run.output, lines)) << run.output;
        EXPECT_EQ(run.output.find("re-indexed") != std::string::npos, c.args.size() > 3 && c.args[3] == "yes");
        if (c.file) {
            EXPECT_TRUE(std::filesystem::exists(data + c.file)) << c.file;
        }
        std::filesystem::remove_all(data);
    }
}

// The analysis calculators under dialog_run: the taxes calculator opening the effective rate over itself, the
// trade-off analysis reading tradeinf.dat of the data folder and its up-down, a calling dialog's field.
TEST(HeadlessDrivers, CalculatorDialogsRunTheirSteps) {
    std::string data = make_temp_folder();
    {
        std::ofstream settings(data + "tradeinf.dat");
        settings << "Buy\nLease\n\n100\n0\n0\n20\n0\n0\n1000\n0\n0\n50\n";
    }
    ToolRun taxinf = run_tool(data, "dialog_run",
                              {SHIPPED + "Example1.qar", data, "taxinf", "10=10000", "11=10", "12=8", "13=25", "14=3",
                               "!22", "!24", "10=12", "+12", "!18", "!1", "!21"});
    ASSERT_EQ(taxinf.status, 0) << taxinf.output;
    EXPECT_TRUE(has_lines_in_order(taxinf.output, {"dialog: effective", "17=12.6825 ", "closed", "12=12.6825 ",
                                                   "17=$17,908.47", "19=$13,325.58", "20=3.33%", "closed"}))
        << taxinf.output;

    ToolRun trade = run_tool(data, "dialog_run", {"--tax", "15", SHIPPED + "Example1.qar", data, "trade", "@10", "+953"});
    ASSERT_EQ(trade.status, 0) << trade.output;
    EXPECT_EQ(value_of(trade.output, "901"), "Buy");
    EXPECT_EQ(value_of(trade.output, "601"), "10");
    EXPECT_EQ(value_of(trade.output, "950"), "1005.00   ");

    ToolRun effective = run_tool(data, "dialog_run",
                                 {"--caller", "account_rate", SHIPPED + "Example1.qar", data, "effective", "10=6", "+12",
                                  "!18"});
    ASSERT_EQ(effective.status, 0) << effective.output;
    EXPECT_TRUE(has_lines_in_order(effective.output, {"17=6.1678  ", "open", "caller 3=6.1678  "})) << effective.output;

    // The files named by option, the template first: without a scenario the calculator works on a new one.
    // 1,000 at 4 % from 40 to 45 is 1,000 x 1.04^5 = 1,216.65.
    ToolRun inflate = run_tool(make_temp_folder(), "dialog_run",
                               {"--data", data, "inflate", "101=40", "104=45", "102=1000", "103=4", "!107"});
    ASSERT_EQ(inflate.status, 0) << inflate.output;
    EXPECT_EQ(value_of(inflate.output, "105"), "1216.65      ");
    ToolRun named = run_tool(data, "dialog_run", {"--scenario", SHIPPED + "Example1.qar", "--event", "First home",
                                                  "accel", "!102"});
    ASSERT_EQ(named.status, 0) << named.output;
    EXPECT_EQ(value_of(named.output, "1"), "240000.00    ");

    ToolRun accel = run_tool(data, "dialog_run",
                             {"--tax", "25", "--inflation", "3", SHIPPED + "Example1.qar", data, "accel", "1=100000",
                              "2=30", "13=30", "3=6", "4=200", "20=25", "!102", "!1"});
    ASSERT_EQ(accel.status, 0) << accel.output;
    EXPECT_EQ(value_of(accel.output, "8"), "13.000 ");
    EXPECT_EQ(value_of(accel.output, "18"), "$45,699.25");
    EXPECT_TRUE(has_lines_in_order(accel.output, {"19= 13", "open"})) << "Enter does not close it: " << accel.output;

    // Over the example's mortgage (280,000 with 40,000 down, 4.25 % over 30 years): filled as its editor fills it.
    ToolRun mortgage = run_tool(data, "dialog_run",
                                {"--event", "First home", SHIPPED + "Example1.qar", data, "accel", "!102"});
    ASSERT_EQ(mortgage.status, 0) << mortgage.output;
    EXPECT_EQ(value_of(mortgage.output, "1"), "240000.00    ");
    EXPECT_EQ(value_of(mortgage.output, "2"), " 30");
    EXPECT_EQ(value_of(mortgage.output, "3"), "4.250  ");
    EXPECT_EQ(value_of(mortgage.output, "8"), "30.000 ");
}

// The editors' "?" buttons start the help viewer of the program folder on their topic, and say so when it is
// missing (the tool's folder holds no kqviewer.exe).
TEST(HeadlessDrivers, EditorQuestionMarksNameAMissingHelpViewer) {
    std::string data = make_temp_folder();
    struct Case {
        const char* dialog;
        const char* press;
        const char* topic;
    } cases[] = {
        {"transfer", "!557", "Transfer a Percentage of the Account's Balance"},
        {"withdrawal", "!555", "Withdrawing a Yearly Percent"},
        {"loan", "!555", "Interest Only Loan"},
        {"helocrev", "!556", "Growth Rate"},
        {"scenorder", "!555", "Sorting Scenario Events"},
    };
    for (const Case& c : cases) {
        ToolRun run = run_tool(data, "dialog_run",
                               {"--new", "--mortgage", "First home", "--data", data, "--scenario",
                                SHIPPED + "Example1.qar", c.dialog, c.press});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(has_lines_in_order(run.output, {"start: \"" + TOOLS + "kqviewer.exe\" #" + c.topic,
                                                    "Execution Error: The program kqviewer.exe could not be found.",
                                                    TOOLS + "kqviewer.exe", "open"}))
            << run.output;
    }
}

// The loan editors run their store sequences headless: a mortgage's payment, and a line of credit made on the
// example's mortgage named by --mortgage.
TEST(HeadlessDrivers, LoanEditorsRunTheirSteps) {
    std::string data = make_temp_folder();
    ToolRun mortgage = run_tool(data, "dialog_run",
                                {"--new", SHIPPED + "Example1.qar", data, "mortgage", "101=Cabin", "102=60", "103=80",
                                 "104=10000", "105=0", "106=6", "107=12.5", "113=2", "114=80", "125=6", "116=0",
                                 "117=0", "122=0", "!112"});
    ASSERT_EQ(mortgage.status, 0) << mortgage.output;
    EXPECT_EQ(value_of(mortgage.output, "108"), "$94.92");
    EXPECT_TRUE(has_lines_in_order(mortgage.output, {"open"})) << mortgage.output;

    ToolRun line = run_tool(data, "dialog_run",
                            {"--mortgage", "First home", SHIPPED + "Example1.qar", data, "helocrev", "101=Line",
                             "102=65", "103=90", "105=5", "110=20000", "122=0", "108=0", "112=0", "121=0", "!107"});
    ASSERT_EQ(line.status, 0) << line.output;
    EXPECT_EQ(value_of(line.output, "118"), "First home");
    EXPECT_TRUE(has_lines_in_order(line.output, {"closed", "subtype=-3000"})) << line.output;

    // The example's mortgage as shipped passes its editor's checks: a home kept past the scenario's end (90) is
    // sold at 91, inside the editor's sell ages 1..120.
    ToolRun shipped = run_tool(data, "dialog_run",
                               {"--event", "First home", SHIPPED + "Example1.qar", data, "mortgage", "!112"});
    ASSERT_EQ(shipped.status, 0) << shipped.output;
    EXPECT_EQ(value_of(shipped.output, "114"), "91.00 ");
    EXPECT_EQ(value_of(shipped.output, "108"), "$1,180.65");
    EXPECT_EQ(shipped.output.find("ERROR"), std::string::npos) << shipped.output;

    // Schedule checks the edited mortgage and opens the calculators' yearly schedule window over the editor.
    ToolRun schedule = run_tool(data, "dialog_run", {"--event", "First home", SHIPPED + "Example1.qar", data,
                                                     "mortgage", "114=100", "!115", "!2"});
    ASSERT_EQ(schedule.status, 0) << schedule.output;
    EXPECT_TRUE(has_lines_in_order(schedule.output, {"dialog: moschedule (cancelled)", "after !115", "closed"}))
        << schedule.output;
}

// A second reverse mortgage is refused as its editor opens: the Cancel the editor posts to itself reaches it,
// so the driver reports the editor closed, as the planner's message loop closes it.
TEST(HeadlessDrivers, RefusedReverseMortgageClosesItsEditor) {
    std::string data = make_temp_folder();
    const std::string with_one = data + "reverse.qar";
    ToolRun first = run_tool(data, "dialog_run",
                             {"--new", "--save", with_one, SHIPPED + "Example1.qar", data, "ccard1", "101=Reverse",
                              "102=70", "103=90", "104=200000", "105=5", "113=500", "106:Roth IRA",
                              "118:First home", "!107"});
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(has_lines_in_order(first.output, {"after !107", "closed"})) << first.output;
    ToolRun second = run_tool(data, "dialog_run", {"--new", with_one, data, "ccard1"});
    EXPECT_TRUE(has_lines_in_order(second.output,
                                   {"REVERSE MORTGAGE LIMITATION: At this time only one Reverse Mortgage and/or HELOC "
                                    "may be assigned per scenario.",
                                    "closed"}))
        << second.output;
    EXPECT_EQ(second.output.find("\nopen\n"), std::string::npos) << second.output;
}

namespace {

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The result summaries' commands write the viewer's list: its title, the column titles and a line per row of
// the run's page file, one row per projected year as in the run's own table.
TEST(HeadlessDrivers, SummaryReportsWriteTheViewersListAndDrillsListTheCell) {
    std::string data = make_temp_folder();
    std::string scenario = SHIPPED + "/Example4.qar";
    struct Case {
        const char* command;
        const char* title;
        const char* first_title;
    } cases[] = {
        {"921", "Results Incoming/Outgoing Summary", "Age\tIncoming\tOutgoing\tSurplus/Deficit"},
        {"924", "Results Gain/Tax Summary", "Age\tRealized Gain\tDividends"},
        {"926", "Portfolio Rate of Return", "Age\tPortfolio ROR"},
    };
    for (const Case& c : cases) {
        std::string out = data + "view" + c.command + ".txt";
        ToolRun run = run_tool(data, "scenario_run", {"--date", "2026-12-27", "--command", c.command, scenario, data, out});
        ASSERT_EQ(run.status, 0) << run.output;
        std::vector<std::string> lines = lines_of(file_text(out));
        ASSERT_GT(lines.size(), 3u) << c.command;
        EXPECT_EQ(lines[0], c.title);
        EXPECT_EQ(lines[1].rfind(c.first_title, 0), 0u) << lines[1];
        EXPECT_EQ(lines[2].rfind("67.0 \t", 0), 0u) << lines[2];
    }
    std::vector<std::string> summary = lines_of(file_text(data + "view921.txt"));
    std::vector<std::string> page = lines_of(file_text(data + "rspage1"));
    std::size_t page_rows = 0;
    for (const std::string& line : page) page_rows += !line.empty() && line[0] >= '0' && line[0] <= '9';
    EXPECT_EQ(summary.size() - 2, page_rows);
    EXPECT_NE(summary[2].find("51,900.00"), std::string::npos);
    EXPECT_NE(lines_of(file_text(data + "view926.txt"))[2].find("2.87%"), std::string::npos);

    // Taxes paid at 70: the drawn tax lines and only the Taxes total, not the other totals of the year.
    std::string drill = data + "drill.txt";
    ToolRun run = run_tool(data, "scenario_run", {"--date", "2026-12-27", "--drill", "9,5,70", scenario, data, drill});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(lines_of(file_text(drill)), (std::vector<std::string>{"IRA (Withdrawal-3)\t      $1,200.00",
                                                                    "Bonds (Tax on Interest)\t        $378.91",
                                                                    "   \t_______________ ",
                                                                    "Total  \t      $1,578.91"}));
    EXPECT_EQ(run_tool(data, "scenario_run", {"--drill", "9,5", scenario, data, drill}).status, 2);
}

// The Accounts tab's files of a shipped scenario sorted by name, and its three field texts.
TEST(HeadlessDrivers, AccountPagesOfAShippedScenario) {
    std::string data = make_temp_folder();
    ToolRun run = run_tool(data, "scenario_run", {"--account-pages", "0", SHIPPED + "Example1.qar", data,
                                                  data + "fields.txt"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string fields = file_text(data + "fields.txt");
    EXPECT_TRUE(has_lines_in_order(fields, {"Number of Accounts:\t 5", "Total:\t$51,000.00"})) << fields;
    EXPECT_NE(fields.find("Portfolio ROR:\t"), std::string::npos);
    const std::vector<std::string> ids = lines_of(file_text(data + "accinf.tmp"));
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids[0], "5");
    for (std::size_t i = 2; i < ids.size(); ++i) {
        std::string previous = ids[i - 1].substr(ids[i - 1].find(' ') + 1);
        std::string name = ids[i].substr(ids[i].find(' ') + 1);
        for (char& c : previous) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_LE(previous, name) << "kind 0 with its first flag sorts by name ascending";
    }
    const std::vector<std::string> screen = lines_of(file_text(data + "spage1"));
    ASSERT_EQ(screen.size(), 8u);
    EXPECT_EQ(screen[1], "---------------------------");
    EXPECT_EQ(screen.back(), "Dooooone");
    EXPECT_TRUE(std::filesystem::exists(data + "apage4"));

    ToolRun bad = run_tool(data, "scenario_run", {"--account-pages", "9", SHIPPED + "Example1.qar", data,
                                                  data + "fields.txt"});
    EXPECT_EQ(bad.status, 2);
}

// Add Account typed into the Account Information dialog: saved, the account is in the Accounts tab's id list.
TEST(HeadlessDrivers, AddAccountReachesTheAccountPages) {
    std::string data = make_temp_folder();
    ToolRun dialog = run_tool(data, "dialog_run",
                              {"--date", "2026-12-27", "--command", "200", "--save", data + "added.qar",
                               SHIPPED + "Example1.qar", data, "accountinfo", "104=Ab", "105=2500", "106=1.5", "!101",
                               "104=Emergency fund", "!101"});
    ASSERT_EQ(dialog.status, 0) << dialog.output;
    EXPECT_TRUE(has_lines_in_order(dialog.output, {"Account Name Error: An account name must have at least 3 characters.  ",
                                                   "closed", "name=Emergency fund", "count=6"}))
        << dialog.output;
    ToolRun pages = run_tool(data, "scenario_run", {"--account-pages", "0", data + "added.qar", data,
                                                    data + "fields.txt"});
    ASSERT_EQ(pages.status, 0) << pages.output;
    const std::string ids = file_text(data + "accinf.tmp");
    EXPECT_EQ(ids.rfind("6\n", 0), 0u) << ids;
    EXPECT_NE(ids.find(" Emergency fund "), std::string::npos) << ids;
}

// The account dialogs under dialog_run: the controls after each press, the effective-rate calculator opened
// over Account Information writing into its rate field, and the Account Rate dialog over the fundamentals
// editor.
TEST(HeadlessDrivers, AccountDialogsTakeTheEffectiveRateAndShowEachPress) {
    std::string data = make_temp_folder();
    ToolRun info = run_tool(data, "dialog_run",
                            {"--date", "2026-12-27", "--command", "200", SHIPPED + "Example1.qar", data, "accountinfo",
                             "104=Emergency fund", "105=2500", "106=abc", "!101", "!113", "10=12", "+12", "!18", "!1",
                             "!101"});
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_TRUE(has_lines_in_order(info.output, {"132=Optional rates are inactive.",
                                                 "RATE ERROR: This amount must be greater than -200.00 and less than 200.00.",
                                                 "after !101", "106=abc", "dialog: effective", "after !18", "17=12.6825 ",
                                                 "closed", "after !101", "106=12.6825 ", "closed",
                                                 "initial_rate=12.68"}))
        << info.output;

    ToolRun rate = run_tool(data, "dialog_run",
                            {"--date", "2026-12-27", "--new", "--command", "110", SHIPPED + "Example1.qar", data,
                             "fundamentals", "117:Savings", "!123", "3=7.5", "!101", "!2"});
    ASSERT_EQ(rate.status, 0) << rate.output;
    EXPECT_TRUE(has_lines_in_order(rate.output, {"dialog: account", "3=4.000   ", "104=Savings", "after !101", "3=7.5", "closed",
                                                 "rate=7.50", "open=0"}))
        << rate.output;
    std::filesystem::remove_all(data);
}

// The loan calculators under the driver: a field that loses the focus, the schedule window opened by Show
// Details with its rows, a reopened dialog, the currency word handed to the plotter, and a new equity loan on a
// mortgage listed with the events after OK.
TEST(HeadlessDrivers, LoanCalculatorsListRowsEventsAndStarts) {
    std::string data = make_temp_folder();
    const std::vector<std::string> refinance = {"104=40", "105=100000", "106=8", "107=30", "109=45", "^109",
                                                "111=6",  "112=30"};
    std::vector<std::string> details = {"--currency", "Euros", SHIPPED + "Example1.qar", data, "refinance"};
    details.insert(details.end(), refinance.begin(), refinance.end());
    for (const char* step : {"!124", "!2", "!1", "!130", "!2"}) details.push_back(step);
    ToolRun run = run_tool(data, "dialog_run", details);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has_lines_in_order(run.output, {"dialog: raschedule", "closed",
                                                "row 52:  71 O, 142,352.06, 47,282.22, 95,069.84, 0.00, 0.00, 0.00, "
                                                "0.00, 2,118.58, 317.79",
                                                "110=95069.85    "}))
        << run.output;
    EXPECT_NE(run.output.find("row 61:  75 R"), std::string::npos);
    EXPECT_EQ(run.output.find("row 62:"), std::string::npos);
    // Esc in the schedule window and Graph both start the plotter on ref.tmp with the currency word.
    std::size_t starts = 0;
    for (const std::string& line : lines_of(run.output))
        if (line.rfind("start: ", 0) == 0 && line.find("ref.tmp\" Euros") != std::string::npos) ++starts;
    EXPECT_EQ(starts, 2u) << run.output;

    ToolRun years = run_tool(data, "dialog_run", {"--show-years", SHIPPED + "Example1.qar", data, "refinance",
                                                  "104=40", "105=100000", "106=8", "107=30", "109=45", "111=6",
                                                  "112=30", "!124", "!1", "!2"});
    ASSERT_EQ(years.status, 0) << years.output;
    std::string first_row = years.output.substr(years.output.find("row 0: ") + 7, 6);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(first_row[0])) && first_row.substr(4) == " O") << first_row;

    // Reopened over the edited mortgage, the dialog shows the age it kept from the field that lost the focus.
    ToolRun reopened = run_tool(data, "dialog_run", {"--event", "First home", SHIPPED + "Example1.qar", data,
                                                     "refinance", "109=45", "^109", "reopen"});
    ASSERT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_EQ(value_of(reopened.output, "109"), "45.00 ");
    EXPECT_EQ(value_of(reopened.output, "104"), "33.00 ");

    ToolRun loan = run_tool(data, "dialog_run", {"--mortgage", "First home", SHIPPED + "Example1.qar", data, "second",
                                                 "101=Kitchen", "102=50", "103=60", "104=70000", "105=7.25", "106=10",
                                                 "!111", "112:Checking", "!107"});
    ASSERT_EQ(loan.status, 0) << loan.output;
    EXPECT_TRUE(has_lines_in_order(loan.output, {"equity_account=5", "assigned_mortgage_id=4"})) << loan.output;
    EXPECT_NE(loan.output.find("name=Kitchen start=50.00 end=60.00 sell=120.00 amount=70000.00 down=0.00 "
                               "payment=821.81 rate=7.250 years=10"),
              std::string::npos)
        << loan.output;
}

// graph_view on invented files: the viewer's settings, the reader's result and the tabs; the return-data table.
TEST(HeadlessDrivers, GraphViewShowsTheViewersAndThePlottersReading) {
    std::string data = make_temp_folder();
    {
        std::ofstream graph(data + "plotinf01.tmp");
        graph << "1 Families\nNONENONE\nFile: t\nDate: d\nTime: t\n1.000000\n1\nChecking\n100.5\n40";
        for (int k = 1; k < 20; ++k) graph << " " << k;
        graph << "\nDone\n";
        std::ofstream("" + data + "A") << "2\n1990 .01\n1991 .03\n";
        std::ofstream("" + data + "B") << "2\n1990 .03\n1991 .01\n";
        std::ofstream(data + "hfiles.tmp") << "2\nA\nB\n";
    }
    ToolRun view = run_tool(data, "graph_view", {"\"" + data + "plotinf01.tmp\" Rupee Rand year-1 1950"});
    ASSERT_EQ(view.status, 0) << view.output;
    EXPECT_TRUE(has_lines_in_order(view.output, {"currency: Rand 'R' rand=1 arial=0", "years: mode=1 ahead=1 birth=1950",
                                                 "title: Families", "years: 1",
                                                 "tab 4: \"Families\" kind=10 accounts=0-0 series=0",
                                                 "tab 5: \"  Account 1\" kind=5 accounts=0-1 series=1"}))
        << view.output;
    ToolRun returns = run_tool(data, "graph_view", {"--returns", data, "DOSTATS"});
    ASSERT_EQ(returns.status, 0) << returns.output;
    EXPECT_TRUE(has_lines_in_order(returns.output, {"files: 2", "file 1: mean 2.000000 deviation 1.000000",
                                                    " 1-A 1.00 -1.00", " 2-B -1.00 1.00"}))
        << returns.output;
}

// The account import and the results export under scenario_run: the file dialogs take --file, the boxes
// --answers, and the Account Information dialog of an imported account answers OK as pre-filled.
TEST(HeadlessDrivers, ImportUpdatesAndAddsAccountsAndExportWritesAYearARow) {
    std::string data = make_temp_folder();
    {
        std::ofstream statement(data + "statement.txt", std::ios::binary);
        statement << "Checking\t1,234.56\nNew Fund\t(50.00)\nTotal Net Worth\t9,999.00\n";
    }
    ToolRun run = run_tool(data, "scenario_run",
                           {"--date", "2026-12-27", "--command", "444", "--file", data + "statement.txt", "--answers",
                            "yes,yes", "--list-accounts", data + "accounts.txt", SHIPPED + "Example1.qar", data});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has_lines_in_order(run.output, {"Updating Accounts: Updating 1 out of 5 accounts.",
                                                "New Account Found: Account New Fund is not an existing account."}))
        << run.output;
    std::ifstream listed(data + "accounts.txt");
    std::string text((std::istreambuf_iterator<char>(listed)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Checking\t1234.56\t"), std::string::npos) << text;
    EXPECT_NE(text.find("New Fund\t-50.00\t2\t10.00\t"), std::string::npos) << text;

    run = run_tool(data, "scenario_run",
                   {"--date", "2026-12-27", "--command", "447", "--file", data + "out.csv", SHIPPED + "Example1.qar",
                    data});
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream exported(data + "out.csv");
    std::string header;
    std::getline(exported, header);
    EXPECT_EQ(header.rfind("Age,", 0), 0u) << header;
    EXPECT_EQ(header.substr(header.size() - 13), ",Equity,Total") << header;
    std::filesystem::remove_all(data);
}

std::vector<std::string> file_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return lines_of(text.str());
}

TEST(HeadlessDrivers, PrintCommandsPrintOnTheHeadlessPrinterInPrintOrder) {
    std::string data = make_temp_folder();
    std::string scenario = SHIPPED + "/Example4.qar";
    std::string out = data + "printed.txt";
    ToolRun run = run_tool(data, "scenario_run", {"--date", "2026-12-27", "--command", "401", "--printer", "5100",
                                                  "6600", "600", "100", "--copies", "2", "--collate", "0", "--range",
                                                  "1", "2", scenario, data, out});
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> lines = file_lines(out);
    ASSERT_EQ(lines.size(), 6u) << run.output;
    // (6600 - 1200 - 12 x 100) / 100 lines a page; pages 1 and 2, each twice before the next.
    EXPECT_EQ(lines[0], "printer lines 42 graphs 28");
    EXPECT_EQ(lines[1], "document \"Printing Schedule\" pages 4");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"page 1", "page 1", "page 2", "page 2"}));
    EXPECT_TRUE(std::filesystem::exists(data + "printed-1-4.txt"));

    // The small landscape page clamps both counts at one line; Cancel prints no document.
    run = run_tool(data, "scenario_run", {"--date", "2026-12-27", "--command", "905", "--printer", "2329", "3358",
                                          "300", "100", "--landscape", "--dialog", "cancel", scenario, data, out});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(file_lines(out), (std::vector<std::string>{"printer lines 3 graphs 1"}));
}

TEST(HeadlessDrivers, ThePrintDialogsPreviewRecordsEveryPageItShows) {
    std::string data = make_temp_folder();
    std::string scenario = SHIPPED + "/Example4.qar";
    std::string out = data + "printed.txt";
    // Preview, then Cancel: the listing's title page and its one page are shown, nothing is printed.
    ToolRun run = run_tool(data, "scenario_run", {"--date", "2026-12-27", "--command", "905", "--printer", "5100",
                                                  "6600", "600", "100", "--dialog", "preview", scenario, data, out});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(file_lines(out), (std::vector<std::string>{"printer lines 42 graphs 28", "preview page 0",
                                                         "preview page 1"}));
    EXPECT_TRUE(std::filesystem::exists(data + "preview-2.txt"));

    // The Summary Graph: the preview shows its first page, the job prints all three.
    run = run_tool(data, "scenario_run", {"--date", "2026-12-27", "--command", "918", "--printer", "2329", "3358",
                                          "300", "50", "--dialog", "preview,print", scenario, data, out});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(file_lines(out), (std::vector<std::string>{"printer lines 43 graphs 29",
                                                         "document \"Summary Graph\" pages 3", "page 1", "page 2",
                                                         "page 3", "preview page 0"}));
    std::ifstream shown(data + "preview-1.txt", std::ios::binary);
    std::stringstream recording;
    recording << shown.rdbuf();
    EXPECT_NE(recording.str().find("\"Net Worth\""), std::string::npos);
    EXPECT_EQ(recording.str().find("\"Groups\""), std::string::npos);
    std::filesystem::remove_all(data);
}

TEST(HeadlessDrivers, PrintPreviewStepsMoveTheViewAndThePrintDialogCancels) {
    std::string data = make_temp_folder();
    std::string scenario = SHIPPED + "/Example4.qar";
    // Fit to page off: the screen preview shows the page at its own size (zoom 2), and "+" keeps it there.
    ToolRun run = run_tool(data, "dialog_run", {"--date", "2026-12-27", scenario, data, "printpreview", "!104", "!105"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has_lines_in_order(run.output, {"fit=0", "zoom=2"})) << run.output;
    run = run_tool(data, "dialog_run", {"--date", "2026-12-27", scenario, data, "MYPRINT", "!2"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("collate=0"), std::string::npos) << run.output;
}

// An itemized list made in its dialog and saved: the report of all lists shows each item's yearly amount at its
// ages (Rent 100 a month at 65-67, Pension 500 a year at 66-67), sorted by name, the largest first.
TEST(HeadlessDrivers, AllListsReportShowsAListMadeInItsDialog) {
    std::string data = make_temp_folder();
    ToolRun dialog = run_tool(data, "dialog_run",
                              {"--date", "2026-12-27", "--command", "468", "--save", data + "list.qar",
                               SHIPPED + "Example1.qar", data, "ilist", "10=Living", "12=Rent", "34=65", "35=67",
                               "13=100", "+15", "!16", "12=Pension", "34=66", "35=67", "13=500", "+31", "-15", "!16",
                               "!1"});
    ASSERT_EQ(dialog.status, 0) << dialog.output;
    ToolRun run = run_tool(data, "scenario_run",
                           {"--date", "2026-12-27", "--all-lists", "0,1", data + "list.qar", data, data + "all.txt"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(data + "all.txt");
    std::vector<std::string> lines = lines_of(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_GT(lines.size(), 3u);
    auto cells_of = [](const std::string& line) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        return cells;
    };
    const std::vector<std::string> ages = cells_of(lines[0]);
    const std::size_t at_65 = static_cast<std::size_t>(std::find(ages.begin(), ages.end(), "65") - ages.begin());
    ASSERT_LT(at_65 + 2, ages.size());
    // The cells at ages 65, 66 and 67 of the row that starts with `name`, and the row's place.
    auto ages_65_to_67 = [&](const std::string& name, std::size_t* place) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::vector<std::string> cells = cells_of(lines[i]);
            if (cells.size() <= at_65 + 2 || cells[0] != name) continue;
            *place = i;
            return cells[at_65] + "|" + cells[at_65 + 1] + "|" + cells[at_65 + 2];
        }
        return std::string("(none)");
    };
    std::size_t rent = 0, pension = 0, grand = 0;
    EXPECT_EQ(ages_65_to_67("   Rent", &rent), "1200.00|1200.00|1200.00");
    EXPECT_EQ(ages_65_to_67("   Pension", &pension), "0.00|500.00|500.00");
    EXPECT_EQ(ages_65_to_67("                  Grand Total Income", &grand), "0.00|500.00|500.00");
    EXPECT_LT(rent, pension);
    EXPECT_EQ(lines.back(), "Dooone");

    ToolRun refused = run_tool(data, "scenario_run", {"--all-lists", "3,2", data + "list.qar", data});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("--all-lists wants COLUMN,DIRECTION"), std::string::npos) << refused.output;
}

namespace {

// Without a printer Example4's Net Worth (34 years, ages 67 to 100) is cut for a Letter page (41 rows under
// the header: one page); --lines-per-page takes the lines alone too; the viewer's Print in dialog_run prints
// its title page and that page on the headless printer.
TEST(HeadlessDrivers, ReportPagesWithoutAPrinterAndTheViewersPrint) {
    std::string scenario = SHIPPED + "/Example4.qar";
    struct Case {
        std::vector<std::string> lines_option;
        int pages;
    } cases[] = {{{}, 1}, {{"--lines-per-page", "10"}, 4}};
    for (const Case& c : cases) {
        std::string data = make_temp_folder();
        std::vector<std::string> args = {"--command", "891", "--print"};
        args.insert(args.end(), c.lines_option.begin(), c.lines_option.end());
        args.insert(args.end(), {scenario, data, data + "out.txt"});
        ToolRun run = run_tool(data, "scenario_run", args);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(std::filesystem::exists(data + "rpage" + std::to_string(c.pages))) << c.pages;
        EXPECT_FALSE(std::filesystem::exists(data + "rpage" + std::to_string(c.pages + 1))) << c.pages;
    }
    std::string data = make_temp_folder();
    EXPECT_EQ(run_tool(data, "scenario_run", {"--command", "891", "--lines-per-page", "10x", scenario, data}).status, 2);
    ToolRun run = run_tool(data, "dialog_run", {"--command", "891", scenario, data, "reportschedule", "!112"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has_lines_in_order(run.output, {"after !112", "open", "title=Net Worth", "printer lines 42 graphs 28",
                                                "document \"Printing Schedule\" pages 2", "page 0", "page 1"}))
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(data + "printed-1-2.txt"));
    // Deposits clicked, Loans added with Ctrl, Graph.
    run = run_tool(data, "dialog_run", {"--command", "892", scenario, data, "reportschedule", "!1002", "!2005", "!113"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has_lines_in_order(run.output, {"after !113", "open", "title=Incoming", "graph=Deposits\tLoans"}))
        << run.output;
}

}  // namespace
