// The temporary files of the data folder, deleted at exit and before the folder base changes.
#pragma once

// Closes the scratch file and deletes every temporary file of the data folder (a missing file is no error):
// the fixed list, the group graph files, and the numbered page files up to 3 x and 10 x g_graph_year_count.
void delete_temporary_files();
