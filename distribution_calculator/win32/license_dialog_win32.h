// The calculator's agreement and readme viewer, the dialog template kqlicense: license.txt of the data folder
// in a list (its first 94 lines; all of them after command 106), Readme opens readme.txt in Notepad, I Agree
// ends it with 1, Cancel or closing with 0.
#pragma once
#include <windows.h>

// lparam of the dialog's creation: the data folder (with its separator), which must outlive the dialog.
INT_PTR CALLBACK calculator_license_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
