// The account editors' modal dialogs, opened through the dialog table by their template names: Account
// Information (accountinfo), Dividend Information (div), Optional Rate Components (roptions) and the pickers.
#pragma once
#include "common/helpers/dialog_table.h"

// Controls of accountinfo.
constexpr int ACCOUNTINFO_OK = 101;
constexpr int ACCOUNTINFO_HELP = 103;
constexpr int ACCOUNTINFO_NAME = 104;
constexpr int ACCOUNTINFO_AMOUNT = 105;
constexpr int ACCOUNTINFO_RATE = 106;
constexpr int ACCOUNTINFO_GROUP = 107;
constexpr int ACCOUNTINFO_RANDOM_MIN = 108;
constexpr int ACCOUNTINFO_RANDOM_MAX = 109;
constexpr int ACCOUNTINFO_ORDER = 110;
constexpr int ACCOUNTINFO_PENALTY = 111;
constexpr int ACCOUNTINFO_TYPE = 112;
constexpr int ACCOUNTINFO_EFFECTIVE_RATE = 113;
constexpr int ACCOUNTINFO_PENALTY_AGE = 114;
constexpr int ACCOUNTINFO_PENALTY_RATE = 115;
constexpr int ACCOUNTINFO_ALLOCATION = 116;
constexpr int ACCOUNTINFO_RMD_1 = 117;
constexpr int ACCOUNTINFO_RMD_2 = 118;
constexpr int ACCOUNTINFO_RMD_3 = 119;
constexpr int ACCOUNTINFO_DIVIDEND = 121;
constexpr int ACCOUNTINFO_COMPONENTS = 123;
constexpr int ACCOUNTINFO_RMD_4 = 125;
constexpr int ACCOUNTINFO_FEE_AMOUNT = 130;
constexpr int ACCOUNTINFO_FEE_PERCENT = 131;
constexpr int ACCOUNTINFO_COMPONENTS_STATE = 132;
constexpr int ACCOUNTINFO_RATE_LABEL = 999;

// Controls of div.
constexpr int DIV_RATE = 4;
constexpr int DIV_TAXABLE = 5;
constexpr int DIV_ACCOUNT = 6;
constexpr int DIV_HELP = 3;

// Controls of roptions.
constexpr int ROPTIONS_UNREALIZED = 10;
constexpr int ROPTIONS_INTEREST = 11;
constexpr int ROPTIONS_ACTIVE = 12;
constexpr int ROPTIONS_EFFECTIVE = 13;
constexpr int ROPTIONS_REALIZED = 14;
constexpr int ROPTIONS_COST_BASIS = 15;
constexpr int ROPTIONS_GAIN_SHARE = 16;
constexpr int ROPTIONS_BASIS_SHARE = 17;
constexpr int ROPTIONS_HELP = 3;
constexpr int ROPTIONS_TAXATION_TOPIC = 555;
constexpr int ROPTIONS_COMPONENTS_TOPIC = 556;
constexpr int ROPTIONS_COST_BASIS_TOPIC = 557;

// Controls of account (Account Rate).
constexpr int ACCOUNT_RATE_NAME = 104;
constexpr int ACCOUNT_RATE_RATE = 3;
constexpr int ACCOUNT_RATE_EFFECTIVE = 113;
constexpr int ACCOUNT_RATE_OK = 101;
constexpr int ACCOUNT_RATE_CLOSE = 103;

extern const DialogSteps ACCOUNTINFO_DIALOG_STEPS;
extern const DialogSteps DIV_DIALOG_STEPS;
extern const DialogSteps ROPTIONS_DIALOG_STEPS;
extern const DialogSteps ACCOUNT_RATE_DIALOG_STEPS;
// The pickers: value (evalue), list (elist) and rate increment (accrateinc).
extern const DialogSteps EVALUE_DIALOG_STEPS;
extern const DialogSteps ELIST_DIALOG_STEPS;
extern const DialogSteps ACCRATEINC_DIALOG_STEPS;

// Enters the steps of the account dialogs into the dialog table.
void register_account_dialog_steps();
// Windows build: enters the account dialogs' procedures (and their steps) into the dialog table.
void register_account_dialogs();

// Windows build: the procedures' open functions, each a DialogOpenFunction.
std::intptr_t open_accountinfo_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_div_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_roptions_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_account_rate_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_popmenu_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_picker_dialog(const char* name, void* instance, WindowHandle owner);
