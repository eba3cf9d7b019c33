// scenario_run: opens a scenario file with the planner's reader, runs the projection headless and writes the
// result lines (mode 0), the run's result file (mode 1) or the print file's lines (mode 2) to a text file; then
// runs one menu command and saves the scenario when asked. With --event-list it writes the Scenario pane's
// event list instead, without a run, and --account-pages the Accounts tab's files; the result summaries'
// commands write the Reports viewer's list, and --drill the drill-down list of one cell.
#include "planner/editors/account_edit.h"
#include "planner/editors/all_lists_report.h"
#include "planner/model/account_edit_state.h"
#include "planner/editors/account_list.h"
#include "planner/editors/account_pages.h"
#include "planner/model/account_totals.h"
#include "planner/editors/event_description.h"
#include "planner/engine/random_rates.h"
#include "planner/engine/run_driver.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/graphs/graph_panels.h"
#include "common/helpers/folders.h"
#include "common/helpers/path_limits.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/command_state.h"
#include "planner/model/graph_tab_state.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "platform/headless/result_sink_log.h"
#include "platform/headless/window_messages_log.h"
#include "planner/model/command_ids.h"
#include "tools/headless_session.h"
#include "tools/report_views.h"
#include "tools/tool_printing.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The Account Information dialog an import opens on the row it filled in, answered with OK as pre-filled.
void accept_prefilled_account(int command) {
    if (command != CMD_ADD_ACCOUNT || g_account_edit_mode != ACCOUNT_EDIT_IMPORTED) return;
    if (g_account_count < 0 || g_account_count >= ACCOUNT_COUNT_MAX) return;
    uint16_t id = 0;
    int32_t next = 0;
    next_new_account_id(id, next);
    g_accounts[g_account_count].account_id = id;
    g_accounts_tail.next_account_id = next;
    ++g_account_count;
}

// Each account a line: name, "%.2f" amount, type, rate and access order, tab-separated.
bool write_account_list(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
        const AccountRecord& a = g_accounts[row];
        char name[sizeof a.name + 1], order[sizeof a.access_order + 1], line[160];
        std::memcpy(name, a.name, sizeof a.name);
        name[sizeof a.name] = '\0';
        std::memcpy(order, a.access_order, sizeof a.access_order);
        order[sizeof a.access_order] = '\0';
        std::snprintf(line, sizeof line, "%s\t%.2f\t%d\t%.2f\t%s\n", name, static_cast<double>(a.initial_amount),
                      a.account_type, static_cast<double>(a.initial_rate), order);
        out << line;
    }
    return static_cast<bool>(out);
}

const char* const USAGE =
    "usage: scenario_run [--date YYYY-MM-DD] [--mode 0|1|2] [--level N] [--random accounts|groups] [--seed N]\n"
    "                    [--command ID] [--file PATH]... [--answers yes,no,...] [--save OUT.qar]\n"
    "                    [--list-accounts OUT.txt]\n"
    "                    [--graph TAB [--pane WxH] [--style lines|bars|3d] [--gradient]]\n"
    "                    [--drill CATEGORY,COLUMN,YEAR [--from-results] [--percent]]\n"
    "                    [--print] [--lines-per-page L[,LG]] [--account NAME]\n"
    "                    [--pages budget|itemized|schedule|refinance] [--all-lists COLUMN,DIRECTION]\n"
    "                    [--printer HORZRES VERTRES DPI LINE] [--landscape] [--dialog print|cancel|preview|preview,print]\n"
    "                    [--range F T] [--copies N] [--collate 0|1]\n"
    "                    SCENARIO.qar DATA_FOLDER [OUT.txt]\n"
    "       scenario_run --event-list SCENARIO.qar DATA_FOLDER OUT.txt\n"
    "       scenario_run --account-pages KIND SCENARIO.qar DATA_FOLDER OUT.txt\n"
    "--event-list writes each row of the Scenario pane's list as its event slot (-1: the initial-rates line),\n"
    "a tab and its text.\n"
    "OUT.txt may be left out when a command runs or the scenario is saved.\n"
    "--graph paints graph tab TAB (0, 4-13) once and writes its plots and their axes as OUT.txt.\n"
    "--command with a report id writes the viewer's list as OUT.txt and the export in DATA_FOLDER/reports;\n"
    "--print also writes the report's printer pages, L rows a page (LG beside the table graphs);\n"
    "--account names the account of the one-account reports 925 and 928; --pages writes the printer pages\n"
    "of that exchange file of DATA_FOLDER (pbudout.tmp, psched.tmp, refprt.tmp) and their count as OUT.txt.\n"
    "--all-lists writes the report of every itemized list, each sorted by COLUMN (0-11) in DIRECTION (0\n"
    "ascending, 1 descending), as DATA_FOLDER/allbud.tmp and copies it to OUT.txt when given.\n"
    "With a printer option (--printer ... --collate) a command prints on a headless printer: OUT.txt (or\n"
    "standard output) gets the page capacity and the documents with their sheets, DATA_FOLDER each sheet's\n"
    "recording as printed-D-K.txt. --dialog preview presses the print dialog's Preview first (then Cancel, or\n"
    "Print with preview,print); each page the preview shows is listed as `preview page P` and recorded as\n"
    "DATA_FOLDER/preview-K.txt.\n";

int fail(const std::string& message) { return tool_failure("scenario_run", message); }

int usage() {
    std::fputs(USAGE, stderr);
    return 2;
}

bool write_lines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const std::string& line : lines) out << line << '\n';
    return static_cast<bool>(out);
}

// The Accounts tab's files of the scenario sorted by `kind`, and its three field texts in `out_path`.
int write_account_tab(long kind, const std::string& out_path) {
    sum_accounts_by_type();
    sort_accounts_by_kind(static_cast<int>(kind));
    AccountListFields fields;
    write_account_pages(g_data_folder, fields);
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out << "Number of Accounts:\t" << fields.count << "\nTotal:\t" << fields.total << "\nPortfolio ROR:\t"
        << fields.rate << "\n";
    return out ? 0 : fail("OUT.txt cannot be written");
}

bool copy_file_text(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!in || !out) return false;
    out << in.rdbuf();
    return static_cast<bool>(out);
}

// Paints the graph tab into the recording surface and writes one line per plot (and the breakdown's rectangle).
bool write_graph_paint(const std::string& out_path, long tab, long width, long height) {
    if (tab != 0) set_graph_tab_state(static_cast<int>(tab));
    DrawSurface* surface = make_recording_surface(static_cast<int>(width), static_cast<int>(height), 96);
    if (!surface) return false;
    GraphPaint paint = paint_graph_pane(surface, static_cast<int>(width), static_cast<int>(height), static_cast<int>(tab));
    free_draw_surface(surface);
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    char line[256];
    for (int i = 0; i < paint.plot_count; ++i) {
        const PaintedPlot& p = paint.plots[i];
        std::snprintf(line, sizeof line, "plot %d kind %d rect %d %d %d %d axis %.2f %.2f %.2f\n", p.panel, p.kind,
                      p.rect.left, p.rect.top, p.rect.right, p.rect.bottom, static_cast<double>(p.bottom),
                      static_cast<double>(p.range), static_cast<double>(p.step));
        out << line;
    }
    if (paint.has_breakdown) {
        std::snprintf(line, sizeof line, "breakdown rect %d %d %d %d\n", paint.breakdown.left, paint.breakdown.top,
                      paint.breakdown.right, paint.breakdown.bottom);
        out << line;
    }
    return static_cast<bool>(out);
}

bool parse_sort_order(const char* text, long* column, long* direction) {
    int c = 0, d = 0;
    char rest = 0;
    if (std::sscanf(text, "%d,%d%c", &c, &d, &rest) != 2 || c < 0 || c > 11 || d < 0 || d > 1) return false;
    *column = c;
    *direction = d;
    return true;
}

bool parse_pane_size(const char* text, long* width, long* height) {
    int w = 0, h = 0;
    char rest = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &rest) != 2 || w < 1 || h < 1 || w > 20000 || h > 20000) return false;
    *width = w;
    *height = h;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long mode = RUN_MODE_LIST, level = 0, seed = -1, command = -1, account_kind = -1;
    long graph_tab = -1, pane_width = 800, pane_height = 600;
    long all_lists_column = -1, all_lists_direction = 0;
    long drill_category = 0, drill_column = 0, drill_year = 0;
    bool drill = false, drill_from_results = false, drill_percent = false;
    const char* random = nullptr;
    const char* save_path = nullptr;
    const char* list_accounts_path = nullptr;
    bool event_list = false;
    bool print_pages = false;
    const char* table_pages = nullptr;
    std::vector<std::string> files;
    ToolPrintOptions printing;
    const char* positional[3] = {};
    int positional_count = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        int print_option = parse_tool_print_option(argc, argv, i, printing);
        if (print_option < 0) return fail(arg + " wants other values");
        if (print_option > 0) continue;
        if (arg == "--date" && has_value) {
            if (!set_tool_date(argv[++i])) return fail("--date wants YYYY-MM-DD");
        } else if (arg == "--mode" && has_value) {
            if (!parse_tool_number(argv[++i], 0, 2, &mode)) return fail("--mode wants 0, 1 or 2");
        } else if (arg == "--level" && has_value) {
            if (!parse_tool_number(argv[++i], 1, 4, &level)) return fail("--level wants 1 to 4");
        } else if (arg == "--random" && has_value) {
            random = argv[++i];
            if (std::strcmp(random, "accounts") != 0 && std::strcmp(random, "groups") != 0) {
                return fail("--random wants accounts or groups");
            }
        } else if (arg == "--seed" && has_value) {
            if (!parse_tool_number(argv[++i], 0, 2147483647L, &seed))
                return fail("--seed wants a number 0 to 2147483647");
        } else if (arg == "--graph" && has_value) {
            if (!parse_tool_number(argv[++i], 0, 13, &graph_tab) || (graph_tab > 0 && graph_tab < 4))
                return fail("--graph wants a graph tab: 0 or 4 to 13");
        } else if (arg == "--pane" && has_value) {
            if (!parse_pane_size(argv[++i], &pane_width, &pane_height)) return fail("--pane wants WxH");
        } else if (arg == "--style" && has_value) {
            std::string style = argv[++i];
            if (style == "lines") g_line_graph = 1, g_bar_style = 0;
            else if (style == "bars") g_line_graph = 0, g_bar_style = 0;
            else if (style == "3d") g_line_graph = 0, g_bar_style = 2;
            else return fail("--style wants lines, bars or 3d");
        } else if (arg == "--gradient") {
            g_gradient_fill = 1;
        } else if (arg == "--command" && has_value) {
            if (!parse_tool_number(argv[++i], 1, 65535, &command)) return fail("--command wants a command id");
        } else if (arg == "--drill" && has_value) {
            if (!parse_drill_cell(argv[++i], &drill_category, &drill_column, &drill_year))
                return fail("--drill wants CATEGORY,COLUMN,YEAR");
            drill = true;
        } else if (arg == "--pages" && has_value) {
            table_pages = argv[++i];
            std::string kind = table_pages;
            if (kind != "budget" && kind != "itemized" && kind != "schedule" && kind != "refinance")
                return fail("--pages wants budget, itemized, schedule or refinance");
        } else if (arg == "--all-lists" && has_value) {
            if (!parse_sort_order(argv[++i], &all_lists_column, &all_lists_direction))
                return fail("--all-lists wants COLUMN,DIRECTION: a column 0 to 11 and a direction 0 or 1");
        } else if (arg == "--account" && has_value) {
            set_report_account(argv[++i]);
        } else if (arg == "--print") {
            print_pages = true;
        } else if (arg == "--lines-per-page" && has_value) {
            if (!parse_lines_per_page(argv[++i])) return fail("--lines-per-page wants L or L,LG (2 to 3000)");
        } else if (arg == "--from-results") {
            drill_from_results = true;
        } else if (arg == "--percent") {
            drill_percent = true;
        } else if (arg == "--account-pages" && has_value) {
            if (!parse_tool_number(argv[++i], 0, 8, &account_kind)) return fail("--account-pages wants a sort kind 0 to 8");
        } else if (arg == "--file" && has_value) {
            files.push_back(argv[++i]);
        } else if (arg == "--answers" && has_value) {
            if (!queue_tool_answers(argv[++i])) return fail("--answers wants a list of yes, no, ok, cancel, retry");
        } else if (arg == "--event-list") {
            event_list = true;
        } else if (arg == "--list-accounts" && has_value) {
            list_accounts_path = argv[++i];
        } else if (arg == "--save" && has_value) {
            save_path = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            return usage();
        } else if (positional_count < 3) {
            positional[positional_count++] = argv[i];
        } else {
            return usage();
        }
    }
    bool out_optional =
        ((command >= 0 && !is_viewer_report_command(command)) || save_path || list_accounts_path ||
         all_lists_column >= 0) && graph_tab < 0;
    if (positional_count != 3 && !(positional_count == 2 && out_optional)) return usage();
    std::string data_folder = folder_with_separator(positional[1]);
    // A path cut to fit the planner's buffers would name other files: a path that does not fit is refused first.
    if (!folder_fits(data_folder.c_str())) {
        std::string text = "the DATA_FOLDER path is too long (at most " + std::to_string(longest_folder()) +
                           " characters)";
        return fail(text.c_str());
    }
    if (!path_fits(positional[0], SCENARIO_PATH_SIZE)) {
        std::string text = "the SCENARIO path is too long (at most " + std::to_string(SCENARIO_PATH_SIZE - 1) +
                           " characters)";
        return fail(text.c_str());
    }
    std::error_code error;
    std::string out_path = positional[2] ? std::filesystem::absolute(positional[2], error).string() : "";

    set_box_echo_to(stderr);
    set_launch_echo_to(stderr);
    std::string problem = open_tool_session(positional[0], positional[1]);
    if (!problem.empty()) return fail(problem);
    if (level) g_scenario_options.detail_level = static_cast<int32_t>(level);
    if (event_list) {
        if (out_path.empty()) return fail("--event-list wants OUT.txt");
        describe_scenario_events(nullptr, nullptr);
        std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
        if (!out) return fail("OUT.txt cannot be written");
        for (const RecordedListLine& row : event_list_lines()) out << row.event_index << '\t' << row.text << '\n';
        return out ? 0 : fail("OUT.txt cannot be written");
    }
    if (account_kind >= 0) {
        if (out_path.empty()) return fail("--account-pages wants OUT.txt");
        return write_account_tab(account_kind, out_path);
    }

    if (seed >= 0) seed_random_generator(static_cast<uint64_t>(seed));
    if (random) {
        // As the Results pane's random runs: the statistics start anew and one mode is on for this run only.
        for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row) {
            g_accounts[row].drawn_rate_min = g_accounts[row].drawn_rate_max = g_accounts[row].drawn_rate_sum = 0;
            g_account_draw_count[row] = 0;
        }
        g_random_account_rates = std::strcmp(random, "accounts") == 0 ? 1 : 0;
        g_random_group_rates = g_random_account_rates ? 0 : 1;
    }
    if (mode == RUN_MODE_RESULT_FILE) {
        if (out_path.empty()) return fail("mode 1 wants OUT.txt");
        queue_file_dialog_answer(out_path);
    }

    g_recalc_needed = 1;
    std::size_t boxes_before_run = recorded_boxes().size();
    int ran = run_scenario(nullptr, static_cast<int32_t>(mode));
    g_random_account_rates = g_random_group_rates = 0;
    if (!ran) return fail("the projection could not run");
    int status = 0;
    if (error_box_shown_since(boxes_before_run)) {
        std::fprintf(stderr, "scenario_run: the projection reported an error\n");
        status = 1;
    }

    bool viewer_report = is_viewer_report_command(command);
    if (drill) {
        std::vector<std::string> lines =
            drill_down_lines(drill_category, drill_column, drill_year, drill_from_results, drill_percent);
        if (out_path.empty() || !write_lines(out_path, lines)) return fail("OUT.txt cannot be written");
        return status;
    }
    if (viewer_report) {
        std::vector<std::string> lines = viewer_report_lines(command, print_pages);
        if (lines.empty()) return fail("the report's page file cannot be read");
        if (!out_path.empty() && !write_lines(out_path, lines)) return fail("OUT.txt cannot be written");
        command = -1;
    } else if (mode == RUN_MODE_LIST && !out_path.empty() && !printing.used && all_lists_column < 0) {
        if (!write_lines(out_path, results_list_lines())) return fail("OUT.txt cannot be written");
    } else if (mode == RUN_MODE_PRINT_FILE && !out_path.empty()) {
        if (!copy_file_text(g_data_folder + std::string(PRINT_FILE_NAME), out_path))
            return fail("OUT.txt cannot be written");
    }

    if (table_pages) {
        int pages = write_table_pages(table_pages);
        if (!out_path.empty() && !write_lines(out_path, {"pages\t" + std::to_string(pages)}))
            return fail("OUT.txt cannot be written");
    }
    if (all_lists_column >= 0) {
        if (!write_all_itemized_lists_report(static_cast<int>(all_lists_column), static_cast<int>(all_lists_direction)))
            return fail("the report of all itemized lists could not be written");
        if (!out_path.empty() && !copy_file_text(g_data_folder + std::string("allbud.tmp"), out_path))
            return fail("OUT.txt cannot be written");
    }
    if (graph_tab >= 0 && !write_graph_paint(out_path, graph_tab, pane_width, pane_height))
        return fail("OUT.txt cannot be written");

    if (command >= 0) {
        for (const std::string& file : files) queue_file_dialog_answer(file);
        set_window_message_handler(accept_prefilled_account, nullptr);
        if (printing.used) prepare_tool_printing(printing);
        int done = run_tool_command(static_cast<int>(command));
        if (printing.used && !write_tool_print_report(out_path, data_folder)) return fail("OUT.txt cannot be written");
        if (!done) {
            std::fprintf(stderr, "scenario_run: command %ld failed\n", command);
            status = 1;
        }
    }
    if (list_accounts_path && !write_account_list(list_accounts_path)) return fail("--list-accounts cannot be written");
    if (save_path && !save_tool_scenario(save_path)) return fail(std::string("cannot save ") + save_path);
    return status;
}
