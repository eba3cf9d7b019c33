// The file and scenario steps of start-up and shut-down, apart from the windows that frame them.
#pragma once

// Unless this is the first run, finance.dat gives the recent list (and the agreement state).
void startup_read_recent_list();

// The scenario path comes from the command line when it names one (a quoted path loses its quotes),
// else from finance.dat. A path too long for the planner's buffers is refused with a message and finance.dat's
// scenario is taken instead.
void startup_find_scenario(const char* command_line);

// prodata.dat, the scenario read and projected (events sorted, menus enabled, title
// "Nestward - <path>", colors.dat written), the menus enabled again and the report option check marks set.
// Returns 1 when the scenario was read.
int startup_open_scenario();

// After the printer check: the REVERT switch, a projection without a window, item 1002's text.
void startup_project_again(const char* command_line);
// Last: the help file copied into the data folder and used from there, finance.dat written back.
void startup_write_back();

// The file side of WM_CLOSE and WM_QUERYENDSESSION: the save question, then (unless it was cancelled or the
// save failed) prefinf.dat, finance.dat and prodata.dat written and the temporary files deleted. Returns 1 when
// the planner may end, 0 to keep it running with everything as it was.
int close_planner_files();

// Called when the agreement is declined, at the end of a logon session and when the main window is
// destroyed; it does nothing.
void run_exit_hook();
