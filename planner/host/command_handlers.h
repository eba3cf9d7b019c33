// The command files of the main window's dispatcher: each serves the ids of one part of the planner and answers
// COMMAND_NOT_HANDLED (command_steps.h) for every other id, else what the dispatcher returns.
#pragma once
#include <cstdint>

std::int32_t handle_file_command(int command);        // scenarios, accounts and graph files
std::int32_t handle_program_command(int command);     // other programs, folders and the shell's own dialogs
std::int32_t handle_rule_command(int command);        // the projection's Rule 72(t), allocation and RMD dialogs
std::int32_t handle_view_command(int command);        // display options
std::int32_t handle_account_command(int command);     // the Accounts pane's and account editors' commands
std::int32_t handle_event_command(int command);       // the Scenario pane's and event editors' commands
std::int32_t handle_report_command(int command);      // reports and printing
std::int32_t handle_print_command(int command);       // the print, page-setup, preview and font-size commands
std::int32_t handle_graph_command(int command);       // graphs
std::int32_t handle_loan_calculator_command(int command);      // mortgage, refinance and equity-loan tools
std::int32_t handle_analysis_calculator_command(int command);  // taxes, inflation, trade-off, rate tools
std::int32_t handle_budget_command(int command);      // budgets and itemized lists
std::int32_t handle_account_import_command(int command);  // account import, results export
std::int32_t handle_option_command(int command);      // preferences, fonts and option dialogs
