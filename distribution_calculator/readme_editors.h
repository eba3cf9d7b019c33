// The editors the agreement viewer opens readme.txt in: Notepad, then WordPad, then Word, each started by its
// full path with the quoted full path of the file, never looked up in the current folder.
#pragma once
#include <cstddef>

// Where the editors are: the Windows folder (Notepad), the program-files folder (WordPad under
// "Windows NT\Accessories"), and the folders of the search path, ';'-separated (Word, as "winword.exe").
struct ReadmeEditorPlaces {
    const char* windows_folder;
    const char* program_files_folder;
    const char* search_path;
};

constexpr int README_EDITOR_COUNT = 3;

// The command line that starts editor 0 (Notepad), 1 (WordPad) or 2 (Word) on the file. False when the editor's
// place is not known (no such folder, or no winword.exe on the search path) or the line does not fit.
bool readme_editor_command(int editor, const ReadmeEditorPlaces& places, const char* file, char* out,
                           std::size_t size);

// Starts the first editor that starts; returns its number, or -1 when none did.
int start_readme_editor(const ReadmeEditorPlaces& places, const char* file);
