// Finding an account by the id other records keep.
#include "planner/model/account_lookup.h"

#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdint>
#include <cstring>

namespace {

// The run's index: row + 1 of the first account with each id (0: none), for the g_indexed_count rows it was
// made from; g_indexed_count is -1 while there is no index.
uint8_t g_row_of_id[UINT16_MAX + 1];
uint16_t g_indexed_ids[ACCOUNT_COUNT_MAX];
int g_indexed_count = -1;

int account_rows() {
    int count = g_account_count;
    if (count < 0) count = 0;
    return count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : count;
}

}  // namespace

int find_account_by_id(int id) {
    if (id < 0 || id > UINT16_MAX) return -1;
    int count = account_rows();
    if (g_indexed_count == count) {
        int row = g_row_of_id[id] - 1;
        if (row < 0) return -1;
        if (g_accounts[row].account_id == static_cast<uint16_t>(id)) return row;
        // The rows moved under the index: the search below is always right.
    }
    for (int row = 0; row < count; ++row)
        if (g_accounts[row].account_id == static_cast<uint16_t>(id)) return row;
    return -1;
}

void index_accounts_by_id() {
    drop_account_index();
    int count = account_rows();
    // From the last row up, so that the first row of a repeated id is the one kept.
    for (int row = count - 1; row >= 0; --row) {
        g_indexed_ids[row] = g_accounts[row].account_id;
        g_row_of_id[g_indexed_ids[row]] = static_cast<uint8_t>(row + 1);
    }
    g_indexed_count = count;
}

void drop_account_index() {
    for (int row = 0; row < g_indexed_count; ++row) g_row_of_id[g_indexed_ids[row]] = 0;
    g_indexed_count = -1;
}

void append_account_name(int id, char* text, std::size_t size) {
    int row = find_account_by_id(id);
    if (row < 0) return;
    char name[sizeof g_accounts[row].name + 1];
    std::memcpy(name, g_accounts[row].name, sizeof g_accounts[row].name);
    name[sizeof name - 1] = '\0';
    append_text(text, size, name);
}
