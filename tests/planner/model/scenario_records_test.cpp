// The stored records keep the exact sizes and field offsets the scenario and settings files use.
#include "planner/model/scenario_records.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct LayoutCase {
    const char* what;
    std::size_t actual;
    std::size_t expected;
};

TEST(ScenarioRecords, SizesAndFileOffsets) {
    const LayoutCase cases[] = {
        {"ScenarioSettings", sizeof(ScenarioSettings), 80},
        {"EventRecord", sizeof(EventRecord), 160},
        {"AccountRecord", sizeof(AccountRecord), 82},
        {"AccountsTail", sizeof(AccountsTail), 22},
        {"AccountsBlock", sizeof(AccountsBlock), 4124},
        {"GroupsBlock", sizeof(GroupsBlock), 740},
        {"ReportHeaderBlock", sizeof(ReportHeaderBlock), 246},
        {"AccountRulesBlock", sizeof(AccountRulesBlock), 1938},
        {"FontRecord", sizeof(FontRecord), 60},
        {"Preferences", sizeof(Preferences), 152},
        {"BudgetRecord", sizeof(BudgetRecord), 1398},
        {"budgets block", sizeof(BudgetRecord) * BUDGET_COUNT, 6990},
        {"AccountDividendsBlock", sizeof(AccountDividendsBlock), 1100},
        {"AssetClassesBlock", sizeof(AssetClassesBlock), 786},
        {"AccountAllocationsBlock", sizeof(AccountAllocationsBlock), 5060},
        {"ScenarioOptions", sizeof(ScenarioOptions), 10060},
        {"ColourBlock", sizeof(ColourBlock), 164},
        {"ItemizedList", sizeof(ItemizedList), 1398},
        {"itemized lists block", sizeof(ItemizedList) * EVENT_SLOT_COUNT, 213894},
        {"EventExtension", sizeof(EventExtension), 10064},
        {"AccountAlertsBlock", sizeof(AccountAlertsBlock), 1400},
        {"FolderBlock", sizeof(FolderBlock), 2130},
        {"AccountOriginalRatesBlock", sizeof(AccountOriginalRatesBlock), 882},
        {"ProdataRecord", sizeof(ProdataRecord), 20},
        // Offsets at odd multiples of two, where a compiler left to itself would pad.
        {"AccountRecord.balance", offsetof(AccountRecord, balance), 34},
        {"AccountRecord.account_id", offsetof(AccountRecord, account_id), 60},
        {"AccountRecord.slot", offsetof(AccountRecord, slot), 80},
        {"AccountsBlock.tail", offsetof(AccountsBlock, tail), 4102},
        {"EventRecord.start_age", offsetof(EventRecord, start_age), 2},
        {"EventRecord.name", offsetof(EventRecord, name), 70},
        {"EventRecord.property_taxes", offsetof(EventRecord, property_taxes), 134},
        {"EventRecord.payment_account", offsetof(EventRecord, payment_account), 158},
        {"EventExtension.in_group", offsetof(EventExtension, in_group), 9476},
        {"EventExtension.property_worksheet_b", offsetof(EventExtension, property_worksheet_b), 9842},
        {"EventExtension.copy_text", offsetof(EventExtension, copy_text), 9904},
        {"EventExtension.if_balance_below_on", offsetof(EventExtension, if_balance_below_on), 10060},
        {"ItemizedList.item_growth_mode", offsetof(ItemizedList, item_growth_mode), 1356},
        {"ItemizedList.list_state_d", offsetof(ItemizedList, list_state_d), 1394},
        {"BudgetRecord.growth_mode", offsetof(BudgetRecord, growth_mode), 1324},
        {"BudgetRecord.account_id", offsetof(BudgetRecord, account_id), 1394},
        {"AccountRulesBlock.rmd4_values", offsetof(AccountRulesBlock, rmd4_values), 918},
        {"AccountRulesBlock.std_dev", offsetof(AccountRulesBlock, std_dev), 1038},
        {"AccountRulesBlock.rmd4_start_age", offsetof(AccountRulesBlock, rmd4_start_age), 1834},
        {"AccountRulesBlock.rmd_deposit_account_id", offsetof(AccountRulesBlock, rmd_deposit_account_id), 1870},
        {"GroupsBlock.group_random_min", offsetof(GroupsBlock, group_random_min), 210},
        {"GroupsBlock.capital_gains_tax_rate", offsetof(GroupsBlock, capital_gains_tax_rate), 426},
        {"GroupsBlock.group_word", offsetof(GroupsBlock, group_word), 482},
        {"ScenarioSettings.start_age", offsetof(ScenarioSettings, start_age), 26},
        {"ScenarioSettings.dividend_tax_rate", offsetof(ScenarioSettings, dividend_tax_rate), 72},
        {"ScenarioOptions.group_names", offsetof(ScenarioOptions, group_names), 4164},
        {"ScenarioOptions.report_view_mode", offsetof(ScenarioOptions, report_view_mode), 5531},
        {"ScenarioOptions.currency_code", offsetof(ScenarioOptions, currency_code), 10028},
        {"ScenarioOptions.viewer_option", offsetof(ScenarioOptions, viewer_option), 10058},
        {"Preferences.printer_line_width_offset", offsetof(Preferences, printer_line_width_offset), 119},
        {"Preferences.window_width", offsetof(Preferences, window_width), 124},
        {"FontRecord.face_name", offsetof(FontRecord, face_name), 28},
        {"FolderBlock.folder_base", offsetof(FolderBlock, folder_base), 276},
        {"ReportHeaderBlock.report_title", offsetof(ReportHeaderBlock, report_title), 186},
    };
    for (const LayoutCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(ScenarioRecords, TextFieldsHaveTheStoredWidths) {
    const LayoutCase cases[] = {
        {"AccountRecord.name", sizeof(AccountRecord::name), 30},
        {"AccountRecord.access_order", sizeof(AccountRecord::access_order), 4},
        {"EventRecord.name", sizeof(EventRecord::name), 52},
        {"EventExtension.linked_name", sizeof(EventExtension::linked_name), 52},
        {"EventExtension.sort_id", sizeof(EventExtension::sort_id), 6},
        {"EventExtension.copy_text", sizeof(EventExtension::copy_text), 100},
        {"ItemizedList.description", sizeof(ItemizedList::description), 30},
        {"ItemizedList.item_name", sizeof(ItemizedList::item_name[0]), 21},
        {"GroupsBlock.group_names", sizeof(GroupsBlock::group_names[0]), 21},
        {"GroupsBlock.group_word", sizeof(GroupsBlock::group_word), 20},
        {"ScenarioOptions.group_names", sizeof(ScenarioOptions::group_names[0]), 21},
        {"ScenarioOptions.baseline_only_label", sizeof(ScenarioOptions::baseline_only_label), 21},
        {"ReportHeaderBlock.title1", sizeof(ReportHeaderBlock::title1), 60},
        {"AccountRulesBlock.rmd1_description", sizeof(AccountRulesBlock::rmd1_description), 32},
        {"FolderBlock.data_folder_text", sizeof(FolderBlock::data_folder_text), 262},
    };
    for (const LayoutCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(ScenarioRecords, AccountTypeNamesArePaddedToEighteen) {
    for (const char* name : ACCOUNT_TYPE_NAMES) EXPECT_EQ(std::string(name).size(), 18u) << name;
}

}  // namespace
