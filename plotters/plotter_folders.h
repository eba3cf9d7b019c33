// The folder the plotters read colors.dat (and kqrplot its lists and data files) from: where the planner keeps
// its data, the folder of the registry value "Base", else the documents folder's "KQSoftware\kqvault\".
#pragma once
#include <cstddef>

// The data folder with its separator at the end. "Base" is only read (never made); its text is cut to the room
// there is. Returns 0 (out empty) when neither gives a folder.
int find_plotter_data_folder(char* out, std::size_t size);
