// Report ids: a report is known by the command id that asked for it; the one being built or shown.
#pragma once
#include <cstdint>

constexpr std::int32_t REPORT_NET_WORTH = 891;
constexpr std::int32_t REPORT_INCOMING = 892;
constexpr std::int32_t REPORT_OUTGOING = 893;
constexpr std::int32_t REPORT_ACCOUNTS = 894;
constexpr std::int32_t REPORT_ACCOUNT_ALLOCATIONS = 793;
constexpr std::int32_t REPORT_GROUP_ALLOCATIONS_VALUE = 895;
constexpr std::int32_t REPORT_GROUP_ALLOCATIONS_PERCENT = 792;
constexpr std::int32_t REPORT_ASSET_ALLOCATION_BY_ACCOUNT = 909;
constexpr std::int32_t REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE = 917;
constexpr std::int32_t REPORT_ACCOUNT_ASSET_ALLOCATION_PERCENT = 929;
constexpr std::int32_t REPORT_INCOMING_EVENTS = 897;
constexpr std::int32_t REPORT_OUTGOING_EVENTS = 898;
constexpr std::int32_t REPORT_ACCOUNTS_IN_OUT = 899;
constexpr std::int32_t REPORT_GROUP_IN_OUT = 971;
constexpr std::int32_t REPORT_DETAILED = 930;
constexpr std::int32_t REPORT_INCOMING_OUTGOING_SUMMARY = 921;
constexpr std::int32_t REPORT_GAIN_TAX_SUMMARY = 924;
constexpr std::int32_t REPORT_PORTFOLIO_ROR = 926;
constexpr std::int32_t REPORT_CASH_FLOW = 943;
constexpr std::int32_t REPORT_COMPARE_GROUPS = 981;
constexpr std::int32_t REPORT_ACCOUNT_IN_OUT = 928;
constexpr std::int32_t REPORT_ACCOUNT_GAINS_TAXES = 925;
constexpr std::int32_t REPORT_ACCOUNT_LIST = 927;
constexpr std::int32_t REPORT_RESULTS_SCREEN = 401;

// The report being built, shown or printed; 0 when none (set back when the viewer closes).
extern std::int32_t g_current_report_id;
