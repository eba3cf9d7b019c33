// Finding an account by the id other records keep.
#include "planner/model/account_lookup.h"

#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdint>
#include <cstring>

int find_account_by_id(int id) {
    if (id < 0 || id > UINT16_MAX) return -1;
    int count = g_account_count;
    if (count > ACCOUNT_COUNT_MAX) count = ACCOUNT_COUNT_MAX;
    for (int row = 0; row < count; ++row)
        if (g_accounts[row].account_id == static_cast<uint16_t>(id)) return row;
    return -1;
}

void append_account_name(int id, char* text, std::size_t size) {
    int row = find_account_by_id(id);
    if (row < 0) return;
    char name[sizeof g_accounts[row].name + 1];
    std::memcpy(name, g_accounts[row].name, sizeof g_accounts[row].name);
    name[sizeof name - 1] = '\0';
    append_text(text, size, name);
}
