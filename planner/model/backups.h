// Rotating backups of a saved scenario: "backups\<name><n>" under the folder base, n running 1..backup_count.
#pragma once

// Copies the saved file to the next backup and advances ScenarioOptions.backup_counter; only while
// g_scenario_changed is set (saving an unchanged scenario makes no backup). The new copy replaces the older backup
// in one step once it is complete. Returns 1 when copied; a copy that cannot be made is reported ("Backup Error")
// and leaves the older backup as it was.
int backup_scenario_file(const char* saved_path);
