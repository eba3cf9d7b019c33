// Creating accounts from a statement and updating their amounts from one.
#include "planner/editors/account_import.h"

#include "planner/editors/account_delete.h"
#include "planner/editors/account_edit.h"
#include "planner/model/account_edit_state.h"
#include "planner/editors/statement_normalise.h"
#include "planner/model/command_ids.h"
#include "planner/model/field_text.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double LARGEST_AMOUNT = 100000000.0;

struct StatementLine {
    std::string name;
    double amount;
};

int box(const char* text, const char* caption, unsigned flags) {
    return show_message_box(main_window_handle(), text, caption, " ", flags | BOX_SYSTEMMODAL);
}

bool line_is_total(const std::string& line, bool total_mixed_case) {
    std::size_t at = line.find("Balance");
    while (at != std::string::npos) {
        if (at + 7 >= line.size() || line[at + 7] != 'd') return true;
        at = line.find("Balance", at + 1);
    }
    if (line.find("LIABILI") != std::string::npos) return true;
    for (const char* word : {"TOTAL", "Total"}) {
        if (!total_mixed_case && std::strcmp(word, "Total") == 0) continue;
        std::size_t found = line.find(word);
        if (found != std::string::npos && found + 6 < line.size()) return true;
    }
    return false;
}

// The usable lines of the normalised file, each amount checked. Returns 0 (after its message) when the file
// cannot be read or holds an amount that is not valid; creating asks a 3-character amount, updating 2.
int read_statement_lines(const char* normalised, const char* open_error, const char* statement, bool creating,
                         std::vector<StatementLine>& lines) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, normalised);
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        box(open_error, "File Open Error", BOX_OK | BOX_ICONERROR);
        return 0;
    }
    std::string text;
    char chunk[65536];
    std::size_t got = 0;
    while (text.size() < STATEMENT_FILE_LIMIT && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    std::fclose(file);
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t nl = text.find('\n', at);
        std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        at = nl == std::string::npos ? text.size() : nl + 1;
        ++number;
        std::size_t cut = line.find_first_of("\r\n");
        if (cut != std::string::npos) line.resize(cut);
        if (!creating && line.find("Dooo") != std::string::npos) break;
        if (line.size() <= 6 || line_is_total(line, !creating)) continue;
        std::size_t tab = line.rfind('\t');
        if (tab == std::string::npos || tab < 2 || line.size() - tab - 1 < 2) continue;
        char name[STATEMENT_LINE_CHARS + 1], amount[STATEMENT_LINE_CHARS + 1];
        copy_text(name, line.substr(0, tab).c_str());
        copy_text(amount, line.substr(tab + 1).c_str());
        trim_field_text(name);
        normalize_number_text(amount);
        if (std::strlen(name) < 2 || std::strlen(amount) < (creating ? 3u : 2u)) continue;
        char* end = nullptr;
        double value = std::strtod(amount, &end);
        if (end == amount || *end != '\0' || !std::isfinite(value) || std::fabs(value) > LARGEST_AMOUNT) {
            char message[400];
            std::snprintf(message, sizeof message,
                          "The file %s cannot be imported: line %d holds an amount that is not valid.", statement,
                          number);
            box(message, "Import Error", BOX_OK | BOX_ICONERROR);
            return 0;
        }
        name[STATEMENT_NAME_CHARS] = '\0';
        lines.push_back({name, value});
    }
    return 1;
}

int normalise(const char* path, int kind) {
    return kind == STATEMENT_COMMA ? normalize_csv_account_file(path) : normalize_tab_account_file(path);
}

// The row after the last filled in for the Account Information dialog, which adds it on OK.
void offer_new_account(const StatementLine& line, bool fresh_slot_values) {
    const int row = g_account_count;
    AccountRecord& a = g_accounts[row];
    const int slot = choose_new_account_slot();
    const int16_t aa = slot >= 0 && slot < ACCOUNT_COUNT_MAX ? g_account_aa_withdrawal[slot] : 0;
    const int16_t rmd = slot >= 0 && slot < ACCOUNT_COUNT_MAX ? g_account_rmd_table[slot] : 0;
    reset_account_slot(slot);
    std::memset(a.name, 0, sizeof a.name);
    copy_text(a.name, line.name.c_str());
    a.initial_amount = static_cast<float>(line.amount);
    a.initial_rate = 10.0f;
    a.account_type = ACCOUNT_INVESTMENT_SAVINGS;
    a.random_min_rate = 0.0f;
    a.random_max_rate = 20.0f;
    a.early_withdrawal_penalty = 0;
    std::snprintf(a.access_order, sizeof a.access_order, "%d", row % ACCOUNT_COUNT_MAX);
    a.slot = static_cast<int16_t>(slot);
    if (slot >= 0 && slot < ACCOUNT_COUNT_MAX) {
        g_account_aa_withdrawal[slot] = fresh_slot_values ? 0 : aa;
        g_account_rmd_table[slot] = fresh_slot_values ? 0 : rmd;
    }
    g_selected_account_row = row;
    g_selected_account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_account_edit_mode = ACCOUNT_EDIT_IMPORTED;
    platform_send_command(main_window_handle(), CMD_ADD_ACCOUNT);
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
}

bool refuse_when_full() {
    if (g_account_count < ACCOUNT_COUNT_MAX) return false;
    box("Number of accounts exceed limit.", "Account Error", BOX_OK | BOX_ICONERROR);
    return true;
}

const char* open_error_of(int kind, bool creating) {
    if (creating) return kind == STATEMENT_COMMA ? "Cannot open Csvout.tmp file." : "Cannot open Tabout.tmp file.";
    return kind == STATEMENT_COMMA ? "Cannot open the Csvout.tmp file." : "Cannot open the Tabout.tmp file.";
}

const char* normalised_name(int kind) { return kind == STATEMENT_COMMA ? "csvout.tmp" : "tabout.tmp"; }

bool same_name(const AccountRecord& a, const std::string& name) {
    char text[sizeof a.name + 1];
    std::memcpy(text, a.name, sizeof a.name);
    text[sizeof a.name] = '\0';
    return name == text;
}

}  // namespace

void import_accounts_from_file(const char* path, int kind) {
    if (!normalise(path, kind)) return;
    std::vector<StatementLine> lines;
    if (!read_statement_lines(normalised_name(kind), open_error_of(kind, true), path, true, lines)) return;
    if (lines.empty()) {
        char message[400];
        std::snprintf(message, sizeof message, "The file %s holds no account that can be imported.", path);
        box(message, "Import Error", BOX_OK | BOX_ICONERROR);
        return;
    }
    for (const StatementLine& line : lines) {
        if (refuse_when_full()) return;
        offer_new_account(line, true);
    }
}

int import_account_balances(const char* path, int kind) {
    if (!normalise(path, kind)) return 0;
    std::vector<StatementLine> lines;
    if (!read_statement_lines(normalised_name(kind), open_error_of(kind, false), path, false, lines)) return 0;
    int count = g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
    int matches = 0;
    for (const StatementLine& line : lines)
        for (int row = 0; row < count; ++row) matches += same_name(g_accounts[row], line.name);
    if (matches == 0) {
        char message[400];
        std::snprintf(message, sizeof message,
                      "Found 0 accounts in the file %s.\nPlease make sure this is the correct delimited file type.",
                      path);
        box(message, "Possible incorrect file type.", BOX_OK | BOX_ICONERROR);
        return 0;
    }
    if (matches > count) matches = count;
    char question[128];
    std::snprintf(question, sizeof question, "Updating %d out of %d accounts.\nDo you wish to continue?", matches,
                  count);
    if (box(question, "Updating Accounts", BOX_YESNO | BOX_ICONQUESTION) != BOX_ANSWER_YES) return 0;

    const int count_before = count;
    int updated = 0;
    for (const StatementLine& line : lines) {
        bool found = false;
        for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
            if (!same_name(g_accounts[row], line.name)) continue;
            g_accounts[row].initial_amount = static_cast<float>(line.amount);
            found = true;
            ++updated;
        }
        if (found) continue;
        char ask[160];
        std::snprintf(ask, sizeof ask, "Account %s is not an existing account.\nDo you wish to add it?",
                      line.name.c_str());
        if (box(ask, "New Account Found", BOX_YESNO | BOX_ICONQUESTION) != BOX_ANSWER_YES) continue;
        if (refuse_when_full()) continue;
        offer_new_account(line, false);
    }
    // An account this import added under a name another row has already is taken out again; the user's own
    // rows are never touched.
    for (int row = g_account_count - 1; row >= count_before; --row) {
        char name[sizeof g_accounts[row].name + 1];
        std::memcpy(name, g_accounts[row].name, sizeof g_accounts[row].name);
        name[sizeof g_accounts[row].name] = '\0';
        for (int other = 0; other < g_account_count; ++other) {
            if (other != row && same_name(g_accounts[other], name)) {
                remove_account_row(row);
                break;
            }
        }
    }
    return updated;
}
