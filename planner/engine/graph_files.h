// Graph files (*.KQP): copies of the plot file that the user saves (Save Graphs) and that each scenario group's
// comparison run leaves in the data folder.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr std::size_t GRAPH_FILE_PATH_SIZE = 264;

// The path Save Graphs writes to; the command's save dialog fills it before it calls save_graph_file.
extern char g_graph_file_path[GRAPH_FILE_PATH_SIZE];

// Copies the plot file of the data folder into the graph file at path, line by line whatever their length, and
// ends it with "Done". Returns 0 when the copy did not start (a path shorter than 2 characters, or a file that
// cannot be opened, after its message), 1 otherwise (also after "Problem saving graphs" for a plot file whose
// year count is below 0 or 100 or more, when only the six header lines were copied).
int32_t copy_plot_to_graph_file(const char* path);

// Save Graphs: runs the projection so that the plot file is current and copies it to g_graph_file_path. An
// existing file is overwritten only after the user agrees, and never the plot file itself (a file whose name
// begins with "plotinf"). Returns true when the graph file was written.
bool save_graph_file();

