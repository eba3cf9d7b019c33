// The table of the planner's dialogs, keyed by template name.
#include "common/helpers/dialog_table.h"

#include "common/helpers/text_copy.h"

#include <cctype>
#include <cstring>

namespace {

struct DialogEntry {
    char name[DIALOG_NAME_SIZE];
    DialogOpenFunction open;
    const DialogSteps* steps;
};

DialogEntry g_dialog_table[DIALOG_TABLE_SIZE];
int g_dialog_entries = 0;

DialogEntry* find_entry(const char* name) {
    if (!name) return nullptr;
    for (int i = 0; i < g_dialog_entries; ++i) {
        if (same_dialog_name(g_dialog_table[i].name, name)) return &g_dialog_table[i];
    }
    return nullptr;
}

DialogEntry* find_or_add_entry(const char* name) {
    if (!name || !name[0] || std::strlen(name) >= DIALOG_NAME_SIZE) return nullptr;
    if (DialogEntry* entry = find_entry(name)) return entry;
    if (g_dialog_entries >= DIALOG_TABLE_SIZE) return nullptr;
    DialogEntry& entry = g_dialog_table[g_dialog_entries++];
    copy_text(entry.name, name);
    entry.open = nullptr;
    entry.steps = nullptr;
    return &entry;
}

}  // namespace

int same_dialog_name(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return 0;
    }
    return *a == *b;
}

int register_dialog(const char* name, DialogOpenFunction open) {
    DialogEntry* entry = find_or_add_entry(name);
    if (!entry) return 0;
    entry->open = open;
    return 1;
}

int register_dialog_steps(const char* name, const DialogSteps* steps) {
    DialogEntry* entry = find_or_add_entry(name);
    if (!entry) return 0;
    entry->steps = steps;
    return 1;
}

std::intptr_t open_dialog(const char* name, void* instance, WindowHandle owner) {
    DialogEntry* entry = find_entry(name);
    if (!entry || !entry->open) return 0;
    return entry->open(entry->name, instance, owner);
}

const DialogSteps* find_dialog_steps(const char* name) {
    DialogEntry* entry = find_entry(name);
    return entry ? entry->steps : nullptr;
}

int dialog_count() { return g_dialog_entries; }

const char* dialog_name(int index) {
    return index >= 0 && index < g_dialog_entries ? g_dialog_table[index].name : nullptr;
}

void clear_dialog_table() { g_dialog_entries = 0; }
