// Rotating backups of a saved scenario: "backups\<name><n>" under the folder base, n running 1..backup_count.
#pragma once

// Copies the saved file to the next backup, overwriting it, and advances ScenarioOptions.backup_counter; only
// while g_scenario_changed is set (saving an unchanged scenario makes no backup). Returns 1 when copied.
int backup_scenario_file(const char* saved_path);
