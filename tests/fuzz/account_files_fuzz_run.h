// One fuzzed read of the account import's statements and the budgets' copy files: the normalisers must give
// only lines of a 2..28-character name and a clean amount text, and a copy file the parser takes must hold
// finite cells and write back to a file that parses to the same text. Shared by the fuzz target and the replay
// of its seeds.
#pragma once
#include "planner/editors/budget_items.h"
#include "planner/editors/list_copy_file.h"
#include "planner/editors/statement_normalise.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

inline bool normalised_lines_are_sound(const std::string& out, bool terminated, std::string* fault) {
    std::string body = out;
    if (terminated) {
        const std::string end = "Doooone\n";
        if (body.size() < end.size() || body.compare(body.size() - end.size(), end.size(), end) != 0) {
            *fault = "no terminator";
            return false;
        }
        body.resize(body.size() - end.size());
    }
    std::size_t at = 0;
    while (at < body.size()) {
        std::size_t nl = body.find('\n', at);
        if (nl == std::string::npos) return *fault = "a line without its end", false;
        std::string line = body.substr(at, nl - at);
        at = nl + 1;
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos)
            return *fault = "not two cells: " + line, false;
        if (tab < 2 || tab > 28) return *fault = "name length: " + line, false;
        std::string amount = line.substr(tab + 1);
        if (amount.size() < 2) return *fault = "short amount: " + line, false;
        for (char c : amount)
            if (!std::strchr("0123456789-.", c)) return *fault = "amount text: " + line, false;
    }
    return true;
}

inline bool read_fuzzed_account_files(const std::uint8_t* data, std::size_t size, std::string* fault) {
    const char* text = reinterpret_cast<const char*>(data);
    if (!normalised_lines_are_sound(normalized_tab_statement(text, size), true, fault)) return false;
    if (!normalised_lines_are_sound(normalized_csv_statement(text, size), false, fault)) return false;
    static ListCopyFile file;
    for (int cells : {BUDGET_ITEM_CELLS, LIST_ITEM_CELLS}) {
        if (!parse_list_copy_text(text, size, cells, file)) continue;
        if (file.item_count < 0 || file.item_count > LIST_ITEM_COUNT_MAX) return *fault = "count", false;
        for (int i = 0; i < file.item_count; ++i)
            for (int c = 1; c < cells; ++c)
                if (!std::isfinite(file.cells[i][c])) return *fault = "a cell not finite", false;
        if (cells != BUDGET_ITEM_CELLS) continue;
        static BudgetRecord budget;
        std::memset(&budget, 0, sizeof budget);
        apply_budget_copy(budget, file);
        std::string written = budget_copy_text(budget);
        if (!parse_list_copy_text(written.data(), written.size(), cells, file))
            return *fault = "a written copy file does not read back", false;
        apply_budget_copy(budget, file);
        if (budget_copy_text(budget) != written) return *fault = "a round trip changed the copy file", false;
    }
    return true;
}
