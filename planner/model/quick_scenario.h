// The quick scenario file "scenarios\temp<n>1.qar": blocks 1-3 only, read back like any short scenario file.
#pragma once

// Advances g_temp_scenario_counter (1..9), writes the settings, events and accounts to the folder base's
// "scenarios\temp<counter>1.qar" and makes it both g_save_path and g_scenario_path. Returns 1, or 0 with a
// message when it cannot be written.
int write_temp_scenario_file();
