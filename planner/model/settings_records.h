// Stored layouts of the scenario settings and options, preferences, report header, fonts, colours and folders.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int GRAPH_COLOUR_COUNT = 16;

#pragma pack(push, 1)

// Block 1: the scenario's initial values.
struct ScenarioSettings {
    int16_t event_count;           // the count a file stores; set from g_event_count just before a save
    uint8_t reserved_0[4];
    float initial_investment_savings;
    float initial_tax_free_savings;
    float initial_retirement_savings;
    float initial_equity;
    float initial_assets;
    float start_age;
    float end_age;
    int16_t use_birthday;
    float inflation_rate;
    float average_equity_rate;
    float average_asset_rate;
    float tax_rate;
    float reserved_rate;
    float investment_ror;
    float tax_free_ror;
    float retirement_ror;
    int16_t todays_dollars;
    uint8_t reserved_1[2];
    float dividend_tax_rate;
    int16_t birth_month;
    int16_t birth_day;
};
static_assert(sizeof(ScenarioSettings) == 80);
static_assert(offsetof(ScenarioSettings, reserved_0) == 2);
static_assert(offsetof(ScenarioSettings, initial_investment_savings) == 6);
static_assert(offsetof(ScenarioSettings, initial_tax_free_savings) == 10);
static_assert(offsetof(ScenarioSettings, initial_retirement_savings) == 14);
static_assert(offsetof(ScenarioSettings, initial_equity) == 18);
static_assert(offsetof(ScenarioSettings, initial_assets) == 22);
static_assert(offsetof(ScenarioSettings, start_age) == 26);
static_assert(offsetof(ScenarioSettings, end_age) == 30);
static_assert(offsetof(ScenarioSettings, use_birthday) == 34);
static_assert(offsetof(ScenarioSettings, inflation_rate) == 36);
static_assert(offsetof(ScenarioSettings, average_equity_rate) == 40);
static_assert(offsetof(ScenarioSettings, average_asset_rate) == 44);
static_assert(offsetof(ScenarioSettings, tax_rate) == 48);
static_assert(offsetof(ScenarioSettings, reserved_rate) == 52);
static_assert(offsetof(ScenarioSettings, investment_ror) == 56);
static_assert(offsetof(ScenarioSettings, tax_free_ror) == 60);
static_assert(offsetof(ScenarioSettings, retirement_ror) == 64);
static_assert(offsetof(ScenarioSettings, todays_dollars) == 68);
static_assert(offsetof(ScenarioSettings, dividend_tax_rate) == 72);
static_assert(offsetof(ScenarioSettings, birth_month) == 76);
static_assert(offsetof(ScenarioSettings, birth_day) == 78);

// Block 15: the scenario's options. Bytes not named here are reserved and zero in a new scenario.
struct ScenarioOptions {
    int16_t birth_year;
    int16_t show_years;
    uint8_t reserved_4[4070];
    int16_t account_column_widths[25];
    uint8_t reserved_4124[40];
    char group_names[6][21];       // "Base Line", "Scenario Group 1".."Scenario Group 5"
    int32_t tax_withdrawal_account;  // account id, -1 none
    int16_t event_list_column_widths[3];
    uint8_t reserved_4300[1231];
    int32_t report_view_mode;
    int32_t report_view_flag;
    int32_t detail_level;          // 1..4
    char baseline_only_label[21];
    uint8_t reserved_5564[840];
    int32_t heloc_serial;
    int32_t heloc_entry_count;
    int32_t line_of_credit_listed;
    uint8_t reserved_6416[4];
    int32_t current_group;         // 0 base line, 1..5
    uint8_t reserved_6424[3020];
    uint8_t allocation_group_marks[254];
    int16_t show_included_group_only;
    int16_t start_at_page_one;
    int16_t report_fixed_top;
    uint8_t reserved_9704[304];
    float incremental_rate_step;
    uint8_t reserved_10012[15];
    uint8_t external_report_viewer;
    uint8_t currency_code;         // 0..6
    uint8_t backup_counter;
    uint8_t reserved_10030[8];
    int16_t transfer_total_option;
    int16_t graph_line_width;      // 1..7
    int16_t event_filter_on;
    int16_t cash_flow_option_a;
    int16_t include_transfers;
    int16_t cash_flow_option_b;
    int16_t hide_disabled_events;
    int16_t include_equity;
    int16_t include_assets;
    int16_t include_tax_free_retirement_income;
    int16_t viewer_option;
};
static_assert(sizeof(ScenarioOptions) == 10060);
static_assert(offsetof(ScenarioOptions, show_years) == 2);
static_assert(offsetof(ScenarioOptions, account_column_widths) == 4074);
static_assert(offsetof(ScenarioOptions, group_names) == 4164);
static_assert(offsetof(ScenarioOptions, tax_withdrawal_account) == 4290);
static_assert(offsetof(ScenarioOptions, event_list_column_widths) == 4294);
static_assert(offsetof(ScenarioOptions, report_view_mode) == 5531);
static_assert(offsetof(ScenarioOptions, report_view_flag) == 5535);
static_assert(offsetof(ScenarioOptions, detail_level) == 5539);
static_assert(offsetof(ScenarioOptions, baseline_only_label) == 5543);
static_assert(offsetof(ScenarioOptions, reserved_5564) == 5564);
static_assert(offsetof(ScenarioOptions, heloc_serial) == 6404);
static_assert(offsetof(ScenarioOptions, heloc_entry_count) == 6408);
static_assert(offsetof(ScenarioOptions, line_of_credit_listed) == 6412);
static_assert(offsetof(ScenarioOptions, current_group) == 6420);
static_assert(offsetof(ScenarioOptions, allocation_group_marks) == 9444);
static_assert(offsetof(ScenarioOptions, show_included_group_only) == 9698);
static_assert(offsetof(ScenarioOptions, start_at_page_one) == 9700);
static_assert(offsetof(ScenarioOptions, report_fixed_top) == 9702);
static_assert(offsetof(ScenarioOptions, incremental_rate_step) == 10008);
static_assert(offsetof(ScenarioOptions, external_report_viewer) == 10027);
static_assert(offsetof(ScenarioOptions, currency_code) == 10028);
static_assert(offsetof(ScenarioOptions, backup_counter) == 10029);
static_assert(offsetof(ScenarioOptions, transfer_total_option) == 10038);
static_assert(offsetof(ScenarioOptions, graph_line_width) == 10040);
static_assert(offsetof(ScenarioOptions, event_filter_on) == 10042);
static_assert(offsetof(ScenarioOptions, cash_flow_option_a) == 10044);
static_assert(offsetof(ScenarioOptions, include_transfers) == 10046);
static_assert(offsetof(ScenarioOptions, cash_flow_option_b) == 10048);
static_assert(offsetof(ScenarioOptions, hide_disabled_events) == 10050);
static_assert(offsetof(ScenarioOptions, include_equity) == 10052);
static_assert(offsetof(ScenarioOptions, include_assets) == 10054);
static_assert(offsetof(ScenarioOptions, include_tax_free_retirement_income) == 10056);
static_assert(offsetof(ScenarioOptions, viewer_option) == 10058);

// Program preferences: prefinf.dat and block 10 of every scenario file.
struct Preferences {
    int32_t window_left;
    int32_t window_top;
    int32_t report_columns;
    int32_t list_banding;
    int32_t report_banding;
    int32_t skip_start_pane;
    int32_t report_boxing;
    int32_t use_default_fonts;
    int32_t use_default_fonts_copy;
    int32_t reserved_36;
    float font_spacing;
    uint8_t reserved_44[4];
    int32_t print_watermark;
    int32_t print_graphs;
    int32_t print_logo;
    int32_t print_banner;
    int16_t reserved_64;
    int16_t display_font_height;   // 13..23, else 16
    int32_t chosen_point_size;
    uint8_t reserved_72[47];       // pdata.dat copies carry values at 72..95
    uint8_t printer_line_width_offset;  // 0..15
    uint8_t report_copies_off;
    uint8_t bitmap_copies_off;
    uint8_t backup_count;          // 1..10 (0 reads back as 10)
    uint8_t backups_off;
    int32_t window_width;
    int32_t window_height;
    int32_t page_margins[4];       // left, top, right, bottom in thousandths of an inch
    int32_t page_orientation;      // 1 portrait, 2 landscape
};
static_assert(sizeof(Preferences) == 152);
static_assert(offsetof(Preferences, report_columns) == 8);
static_assert(offsetof(Preferences, list_banding) == 12);
static_assert(offsetof(Preferences, report_banding) == 16);
static_assert(offsetof(Preferences, skip_start_pane) == 20);
static_assert(offsetof(Preferences, report_boxing) == 24);
static_assert(offsetof(Preferences, use_default_fonts) == 28);
static_assert(offsetof(Preferences, use_default_fonts_copy) == 32);
static_assert(offsetof(Preferences, reserved_36) == 36);
static_assert(offsetof(Preferences, font_spacing) == 40);
static_assert(offsetof(Preferences, print_watermark) == 48);
static_assert(offsetof(Preferences, print_graphs) == 52);
static_assert(offsetof(Preferences, print_logo) == 56);
static_assert(offsetof(Preferences, print_banner) == 60);
static_assert(offsetof(Preferences, reserved_64) == 64);
static_assert(offsetof(Preferences, display_font_height) == 66);
static_assert(offsetof(Preferences, chosen_point_size) == 68);
static_assert(offsetof(Preferences, reserved_72) == 72);
static_assert(offsetof(Preferences, printer_line_width_offset) == 119);
static_assert(offsetof(Preferences, report_copies_off) == 120);
static_assert(offsetof(Preferences, bitmap_copies_off) == 121);
static_assert(offsetof(Preferences, backup_count) == 122);
static_assert(offsetof(Preferences, backups_off) == 123);
static_assert(offsetof(Preferences, window_width) == 124);
static_assert(offsetof(Preferences, window_height) == 128);
static_assert(offsetof(Preferences, page_margins) == 132);
static_assert(offsetof(Preferences, page_orientation) == 148);

// Block 5: alternative page-header lines and the current report title.
struct ReportHeaderBlock {
    char title1[60];
    char title2[60];
    char title3[60];
    int16_t use_title1;
    int16_t use_title2;
    int16_t use_title3;
    char report_title[60];
};
static_assert(sizeof(ReportHeaderBlock) == 246);
static_assert(offsetof(ReportHeaderBlock, title2) == 60);
static_assert(offsetof(ReportHeaderBlock, title3) == 120);
static_assert(offsetof(ReportHeaderBlock, use_title1) == 180);
static_assert(offsetof(ReportHeaderBlock, use_title2) == 182);
static_assert(offsetof(ReportHeaderBlock, use_title3) == 184);
static_assert(offsetof(ReportHeaderBlock, report_title) == 186);

// Blocks 7, 8, 9: a font description laid out byte for byte like the Windows LOGFONTA record.
struct FontRecord {
    int32_t height;
    int32_t width;
    int32_t escapement;
    int32_t orientation;
    int32_t weight;
    uint8_t italic;
    uint8_t underline;
    uint8_t strike_out;
    uint8_t char_set;
    uint8_t out_precision;
    uint8_t clip_precision;
    uint8_t quality;
    uint8_t pitch_and_family;
    char face_name[32];
};
static_assert(sizeof(FontRecord) == 60);
static_assert(offsetof(FontRecord, weight) == 16);
static_assert(offsetof(FontRecord, italic) == 20);
static_assert(offsetof(FontRecord, char_set) == 23);
static_assert(offsetof(FontRecord, pitch_and_family) == 27);
static_assert(offsetof(FontRecord, face_name) == 28);

// Block 16: the graph colours (0x00BBGGRR; 14 draws negative values, 15 is the banding colour).
struct ColourBlock {
    uint32_t colours[GRAPH_COLOUR_COUNT];
    uint8_t reserved_64[100];
};
static_assert(sizeof(ColourBlock) == 164);
static_assert(offsetof(ColourBlock, reserved_64) == 64);

// Block 20: folder texts a scenario carries.
struct FolderBlock {
    uint8_t reserved_0[14];
    char data_folder_text[262];
    char folder_base[260];
    uint8_t reserved_536[1594];
};
static_assert(sizeof(FolderBlock) == 2130);
static_assert(offsetof(FolderBlock, data_folder_text) == 14);
static_assert(offsetof(FolderBlock, folder_base) == 276);

// prodata.dat: a record no part of the planner reads; only its defaults are set.
struct ProdataRecord {
    int32_t value_0;
    uint8_t reserved_4[4];
    int32_t value_8;
    uint8_t reserved_12[8];
};
static_assert(sizeof(ProdataRecord) == 20);
static_assert(offsetof(ProdataRecord, value_8) == 8);

#pragma pack(pop)
