// The graph files a scenario-group run leaves in the data folder: one per group, named after the group.
#pragma once
#include <cstddef>

// The data-folder file name of scenario group g (0 the base line, 1..5): the group's name with every path
// separator and ':' replaced by '_' and no run of two or more dots, followed by ".kqp". Returns out.
char* group_graph_file_name(int group, char* out, std::size_t size);

// Deletes the graph files of the six scenario groups from the data folder; a missing file is no error.
void delete_group_graph_files();
