// Registration of the scenario file types (.qar, .qar1 .. .qar10) for the current user.
#pragma once

// Under HKEY_CURRENT_USER "Software\Classes\": the extension's key gets the default value "kqplan" when it is
// created now; "kqplan\DefaultIcon" the program path followed by ",0"; "kqplan\Shell\open\command" the quoted
// program path and the quoted "%1", so a path with blanks or switch words in it opens as one file. Returns 1.
int register_file_associations(const char* program_path, const char* extension);

// The eleven registrations start-up makes: ".qar" and ".qar1" to ".qar10".
void register_scenario_file_types(const char* program_path);
