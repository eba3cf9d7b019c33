// The temporary files of the data folder, deleted at exit and before the folder base changes.
#include "planner/model/temp_files.h"

#include "planner/model/group_graph_names.h"
#include "planner/model/data_files.h"
#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_state.h"
#include "planner/model/shell_hooks.h"
#include "platform/file_system.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* TEMPORARY_FILES[] = {
    "plotinf01.tmp", "accfile.tmp",  "gin.tmp",      "gout.tmp",     "treport.tmp",  "convert1.tmp",
    "convert2.tmp",  "stats.dat",    "rule72.dat",   "monte.dat",    "tabdata.tmp",
    "bigfile.tmp",   "PLOTIN~1.TMP", "BIGFILE.TMP",  "OUTFILE.TMP",  "INFILE.TMP",   "TMPFILE.TMP",
    "TABOUT.TMP",    "TRADE.TMP",    "REF.TMP",      "PPBUDOUT.TMP", "BUDOUT.TMP",   "SBUDOUT.TMP",
    "HFILES.TMP",    "REFPRT.TMP",   "PBUDOUT.TMP",  "PSCHED.TMP",   "ptmpsch.dat",  "rspage1",
    "rspage2",       "rspage3",      "rspage4",      "apage1",       "apage2",       "apage3",
    "apage4",        "spage",        "accinf.tmp",   "mfile.tmp",    "test.tmp",     "cpage1",
    "chort.tmp",
};

void collect_name(const char* name, void* names) { static_cast<std::vector<std::string>*>(names)->push_back(name); }

// Deletes the files named `prefix` and a number from 1 to below - 1 (written as "%d" writes it). The folder is
// listed once: trying every number would look up hundreds of missing files, which is slow where a lookup scans
// the folder for a name in another letter case.
void delete_numbered(const char* prefix, int below) {
    if (below <= 1) return;
    char pattern[24];
    std::snprintf(pattern, sizeof pattern, "%s*", prefix);
    std::vector<std::string> names;
    platform_list_matching_files(g_data_folder, pattern, collect_name, &names);
    const std::size_t length = std::strlen(prefix);
    for (const std::string& name : names) {
        if (name.size() <= length || name.size() > length + 5 || name[length] == '0') continue;
        long number = 0;
        bool digits = true;
        for (std::size_t i = length; i < name.size() && digits; ++i) {
            digits = name[i] >= '0' && name[i] <= '9';
            number = number * 10 + (name[i] - '0');
        }
        if (digits && number >= 1 && number < below) delete_data_file(name.c_str());
    }
}

// The numbered page files stop well before this many whatever the graph state says.
constexpr int PAGE_NUMBER_LIMIT = 10000;

int page_bound(float factor) {
    float bound = factor * g_graph_year_count;
    if (!(bound > 0.0f)) return 0;
    if (bound > PAGE_NUMBER_LIMIT) return PAGE_NUMBER_LIMIT;
    int whole = static_cast<int>(bound);
    return whole < bound ? whole + 1 : whole;
}

}  // namespace

void delete_temporary_files() {
    set_wait_cursor(1);
    close_scratch_file();
    for (const char* name : TEMPORARY_FILES) delete_data_file(name);
    char backup[FOLDER_PATH_SIZE];
    if (join_folder_path(backup, g_data_folder, "backups\\accbak.acc")) platform_delete_file(backup);
    delete_group_graph_files();
    int pages = page_bound(3.0f);
    delete_numbered("page", pages);
    delete_numbered("spage", pages);
    delete_numbered("rpage", page_bound(10.0f));
    set_wait_cursor(0);
}
