// The graph files a scenario-group run leaves in the data folder: one per group, named after the group.
#include "planner/model/group_graph_names.h"

#include "planner/model/data_files.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <string>

char* group_graph_file_name(int group, char* out, std::size_t size) {
    if (!out || size == 0) return out;
    std::string name;
    if (group >= 0 && group < SCENARIO_GROUP_COUNT) {
        const char* source = g_scenario_options.group_names[group];
        std::size_t length = 0;
        while (length < sizeof g_scenario_options.group_names[group] && source[length]) ++length;
        for (std::size_t i = 0; i < length; ++i) {
            char ch = source[i];
            bool dot_run = ch == '.' && ((i > 0 && source[i - 1] == '.') || (i + 1 < length && source[i + 1] == '.'));
            name += ch == '\\' || ch == '/' || ch == ':' || dot_run ? '_' : ch;
        }
    }
    name += ".kqp";
    copy_text(out, size, name.c_str());
    return out;
}

void delete_group_graph_files() {
    char name[64];
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) delete_data_file(group_graph_file_name(g, name, sizeof name));
}
