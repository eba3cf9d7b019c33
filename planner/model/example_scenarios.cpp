// The shipped example scenarios and first-run files, made from the project's own text descriptions.
#include "planner/model/example_scenarios.h"

#include "planner/model/account_totals.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_colours.h"
#include "planner/model/scenario_blocks.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int MAX_FIELDS = 24;

struct Field {
    std::string key;
    std::string value;
};

// One line: its word, its quoted name (if any) and its key=value fields.
struct Line {
    std::string word;
    std::string name;
    Field fields[MAX_FIELDS];
    int field_count = 0;

    const std::string* find(const char* key) const {
        for (int i = 0; i < field_count; ++i)
            if (fields[i].key == key) return &fields[i].value;
        return nullptr;
    }
    float number(const char* key, float otherwise = 0.0f) const {
        const std::string* v = find(key);
        return v ? std::strtof(v->c_str(), nullptr) : otherwise;
    }
};

bool read_token(const char*& p, std::string& out) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return false;
    out.clear();
    if (*p == '"') {
        for (++p; *p && *p != '"'; ++p) out += *p;
        if (*p != '"') return false;
        ++p;
        return true;
    }
    while (*p && *p != ' ' && *p != '\t' && *p != '=') out += *p++;
    return true;
}

bool parse_line(const std::string& text, Line& line) {
    const char* p = text.c_str();
    if (!read_token(p, line.word)) return false;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '"' && !read_token(p, line.name)) return false;
    for (;;) {
        Field field;
        if (!read_token(p, field.key)) return true;
        if (*p != '=' || line.field_count == MAX_FIELDS) return false;
        ++p;
        if (*p == '"' ? !read_token(p, field.value) : !read_token(p, field.value)) return false;
        line.fields[line.field_count++] = field;
    }
}

int account_id_named(const std::string& name) {
    for (int row = 0; row < g_account_count; ++row)
        if (name == g_accounts[row].name) return g_accounts[row].account_id;
    return -2;
}

// An account field of an event; -1 when the line does not name one, -2 when it names no account.
int account_field(const Line& line, const char* key) {
    const std::string* name = line.find(key);
    return name ? account_id_named(*name) : -1;
}

int16_t account_type_named(const std::string& name) {
    static const char* const NAMES[] = {"asset", "equity", "investment", "retirement", "tax_free"};
    for (int16_t t = 0; t < 5; ++t)
        if (name == NAMES[t]) return t;
    return -1;
}

float monthly_payment(float principal, float yearly_rate, int years) {
    double r = yearly_rate / 1200.0;
    int n = years * 12;
    if (n <= 0) return 0.0f;
    if (r == 0.0) return static_cast<float>(principal / n);
    return static_cast<float>(principal * r / (1.0 - std::pow(1.0 + r, -n)));
}

bool take_scenario(const Line& line) {
    ScenarioSettings& s = g_scenario_settings;
    s.start_age = line.number("start", s.start_age);
    s.end_age = line.number("end", s.end_age);
    s.inflation_rate = line.number("inflation", s.inflation_rate);
    s.tax_rate = line.number("tax", s.tax_rate);
    s.dividend_tax_rate = line.number("dividend_tax", s.dividend_tax_rate);
    g_capital_gains_tax_rate = line.number("capital_gains", 15.0f);
    s.birth_month = static_cast<int16_t>(line.number("birth_month", 1));
    s.birth_day = static_cast<int16_t>(line.number("birth_day", 1));
    g_scenario_options.birth_year = static_cast<int16_t>(line.number("birth_year", 1960));
    return s.start_age >= 1 && s.end_age > s.start_age && s.end_age <= 120;
}

bool take_account(const Line& line) {
    int row = g_account_count;
    int16_t type = account_type_named(line.find("type") ? *line.find("type") : "");
    if (row >= ACCOUNT_COUNT_MAX || line.name.size() < 3 || line.name.size() > 28 || type < 0) return false;
    AccountRecord& a = g_accounts[row];
    copy_text(a.name, line.name.c_str());
    a.account_type = type;
    a.initial_amount = a.balance = line.number("amount");
    a.initial_rate = a.rate = line.number("rate");
    a.account_id = static_cast<uint16_t>(g_accounts_tail.next_account_id++);
    char order[8];
    std::snprintf(order, sizeof order, "%d", static_cast<int>(line.number("order", 1)));
    copy_text(a.access_order, order);
    bool can_be_penalised = type == ACCOUNT_RETIREMENT_SAVINGS || type == ACCOUNT_TAX_FREE_SAVINGS;
    a.early_withdrawal_penalty = (can_be_penalised && line.number("penalty") == 1.0f) ? 1 : 0;
    a.group = ACCOUNT_NO_GROUP;
    a.slot = static_cast<int16_t>(row);
    g_account_dividend_taxable[row] = 100.0f;
    g_account_dividend_deposit_id[row] = -1;
    g_account_gain_tax_share[row] = 5000;
    g_account_basis_tax_share[row] = 5000;
    g_account_original_rate[row] = a.initial_rate;
    ++g_account_count;
    return true;
}

EventRecord* new_event(const Line& line, int16_t kind) {
    int slot = g_event_count;
    if (slot >= EVENT_COUNT_MAX || line.name.empty() || line.name.size() > 50) return nullptr;
    reset_event_slot(slot);
    EventRecord& e = g_events[slot];
    e.kind = kind;
    copy_text(e.name, line.name.c_str());
    e.start_age = line.number("start");
    e.end_age = line.number("end", e.start_age);
    e.list_line = static_cast<int16_t>(slot + 1);
    e.event_id = static_cast<int16_t>(slot + 1);
    e.account = -1;
    g_event_extensions[slot].old_group = 99;
    ++g_event_count;
    return &e;
}

// Deposits, withdrawals and transfers: yearly amount, applied rate, inflation, one time.
void take_amount_fields(const Line& line, EventRecord& e) {
    e.amount = line.number("amount");
    e.rate_or_age = line.number("rate");
    e.subtype = line.number("inflation") == 1.0f ? 1 : 0;
    e.growth_mode = e.subtype ? GROWTH_INFLATION_ONLY : GROWTH_NONE;
    e.one_time = line.number("once") == 1.0f ? 1 : 0;
    e.equity_account = 0;  // the amount was entered yearly
}

bool take_event(const Line& line) {
    const std::string& w = line.word;
    if (w == "deposit") {
        EventRecord* e = new_event(line, EVENT_DEPOSIT);
        if (!e) return false;
        take_amount_fields(line, *e);
        e->account = static_cast<int16_t>(account_field(line, "to"));
        e->monthly_payment = 100.0f;  // not taxed
        return e->account >= 0;
    }
    if (w == "withdrawal") {
        EventRecord* e = new_event(line, EVENT_WITHDRAWAL);
        if (!e) return false;
        take_amount_fields(line, *e);
        e->account = static_cast<int16_t>(account_field(line, "from"));
        e->term_years = ACCOUNT_CHOSEN_MARK;
        return e->account >= 0;
    }
    if (w == "transfer") {
        EventRecord* e = new_event(line, EVENT_TRANSFER);
        if (!e) return false;
        take_amount_fields(line, *e);
        e->from_account = static_cast<int16_t>(account_field(line, "from"));
        e->account = static_cast<int16_t>(account_field(line, "to"));
        e->all_funds = line.number("all") == 1.0f ? 1 : 0;
        return e->from_account >= 0 && e->account >= 0;
    }
    if (w == "mortgage" || w == "loan") {
        bool mortgage = w == "mortgage";
        EventRecord* e = new_event(line, mortgage ? EVENT_MORTGAGE : EVENT_LOAN);
        if (!e) return false;
        e->amount = line.number(mortgage ? "price" : "amount");
        e->down_payment = line.number("down");
        e->interest_rate = line.number("rate");
        e->term_years = static_cast<int16_t>(line.number("term", 30));
        e->monthly_payment = monthly_payment(e->amount - e->down_payment, e->interest_rate, e->term_years);
        e->payment_account = static_cast<int16_t>(account_field(line, "payments"));
        e->payment_account_chosen = e->payment_account >= 0 ? ACCOUNT_CHOSEN_MARK : 0;
        e->appreciation_rate = line.number("appreciation");
        e->property_taxes = line.number("taxes");
        g_event_extensions[g_event_count - 1].loan_years = static_cast<float>(e->term_years);
        if (mortgage) {
            // Without a sell age the home is kept: sold only after the scenario's end, at a sell age the mortgage
            // editor accepts as it stands (1..120).
            float kept = std::floor(g_scenario_settings.end_age) + 1.0f;
            e->rate_or_age = line.number("sell", kept < 120.0f ? kept : 120.0f);
            e->equity_account = static_cast<int16_t>(account_field(line, "equity"));
            e->account = 0;
            return e->payment_account >= 0 && e->equity_account != -2 && e->term_years >= 1;
        }
        e->subtype = LOAN_PLAIN;
        e->account = static_cast<int16_t>(account_field(line, "to"));
        e->rate_or_age = g_scenario_settings.end_age + 1.0f;
        return e->account >= 0 && e->payment_account >= 0 && e->term_years >= 1;
    }
    if (w == "fundamentals") {
        EventRecord* e = new_event(line, EVENT_FUNDAMENTALS);
        if (!e) return false;
        e->amount = line.number("tax", g_scenario_settings.tax_rate);
        e->down_payment = line.number("inflation", g_scenario_settings.inflation_rate);
        e->property_taxes = line.number("capital_gains", g_capital_gains_tax_rate);
        e->closing_costs = line.number("dividend_tax", g_scenario_settings.dividend_tax_rate);
        e->account = static_cast<int16_t>(account_field(line, "account"));
        e->interest_rate = line.number("rate");
        return e->account != -2;
    }
    return false;
}

// The state every loaded scenario is in, so that a shipped file reads back unchanged.
void set_scenario_defaults() {
    std::memset(g_events, 0, sizeof g_events);
    std::memset(g_event_extensions, 0, sizeof g_event_extensions);
    std::memset(g_itemized_lists, 0, sizeof g_itemized_lists);
    std::memset(&g_scenario_settings, 0, sizeof g_scenario_settings);
    std::memset(&g_preferences, 0, sizeof g_preferences);
    std::memset(&g_report_header, 0, sizeof g_report_header);
    std::memset(&g_folder_block, 0, sizeof g_folder_block);
    std::memset(&g_groups_block, 0, sizeof g_groups_block);
    std::memset(&g_account_rules_block, 0, sizeof g_account_rules_block);
    unpack_account_rules_block();
    unpack_groups_block();
    reset_scenario();
    g_account_rules_block.rmd_legacy_deposit_account = -1;
    for (int t = 0; t < RMD_TABLE_COUNT; ++t) {
        RmdTable& table = g_rmd_tables[t];
        table.start_age = 70;
        std::snprintf(table.description, sizeof table.description, "IRA %d", t + 1);
        for (float& v : table.values) v = 0.0f;  // a new table has no divisors yet
    }
    g_accounts_tail.next_account_id = 1;
    g_accounts_tail.rmd_withdrawal_method = 1;
    g_capital_gains_tax_rate = 15.0f;
    set_default_asset_groups();
    std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
    g_graph_colours[15] = system_scroll_bar_colour();
    copy_graph_colours_to_block();
    Preferences& p = g_preferences;
    p.backup_count = 10;
    p.use_default_fonts = p.use_default_fonts_copy = 1;
    p.window_width = 680;
    p.window_height = 600;
    p.page_margins[0] = 1000;
    p.page_margins[1] = 1000;
    p.page_margins[2] = 500;
    p.page_margins[3] = 1000;
    p.page_orientation = 1;
    p.display_font_height = 16;
    ScenarioOptions& o = g_scenario_options;
    o.graph_line_width = 2;
    o.cash_flow_option_b = 1;
    o.transfer_total_option = 1;
    o.tax_withdrawal_account = -1;
    o.detail_level = 1;
    o.include_equity = 1;
    o.include_assets = 1;
}

bool write_bytes_to(const char* folder, const char* name, const void* data, std::size_t size) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, folder, name);
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

bool write_scenario_to(const char* folder, const char* name) {
    static unsigned char image[SCENARIO_FILE_SIZE_MAX];
    g_scenario_settings.event_count = static_cast<int16_t>(g_event_count);
    std::size_t size = build_scenario_image(image, sizeof image, 0);
    return size > 0 && write_bytes_to(folder, name, image, size);
}

bool read_text_file(const char* path, std::string& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char buffer[4096];
    std::size_t n;
    text.clear();
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return true;
}

}  // namespace

int build_example_scenario(const char* description, int* bad_line) {
    set_scenario_defaults();
    const char* p = description ? description : "";
    int number = 0;
    while (*p) {
        const char* end = std::strchr(p, '\n');
        std::string text = end ? std::string(p, end) : std::string(p);
        p = end ? end + 1 : p + text.size();
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        Line line;
        bool ok = parse_line(text, line);
        if (ok) {
            if (line.word == "scenario")
                ok = take_scenario(line);
            else if (line.word == "title")
                ok = copy_text(g_report_header.title1, line.name.c_str()) != nullptr;
            else if (line.word == "account")
                ok = take_account(line);
            else
                ok = take_event(line);
        }
        if (!ok) {
            if (bad_line) *bad_line = number;
            return 0;
        }
    }
    sum_accounts_by_type();
    g_scenario_settings.reserved_rate = 3.0f;
    return 1;
}

int write_shipped_files(const char* examples_folder, const char* output_folder) {
    int failures = 0;
    for (int n = 1; n <= 6; ++n) {
        char source[FOLDER_PATH_SIZE];
        char name[32];
        std::snprintf(name, sizeof name, "example%d.txt", n);
        join_path(source, examples_folder, name);
        std::string description;
        int bad_line = 0;
        std::snprintf(name, sizeof name, "Example%d.qar", n);
        if (!read_text_file(source, description) || !build_example_scenario(description.c_str(), &bad_line) ||
            !write_scenario_to(output_folder, name)) {
            std::fprintf(stderr, "%s: cannot make %s (line %d)\n", source, name, bad_line);
            ++failures;
        }
    }
    // The empty scenario that "create by hand" starts from.
    build_example_scenario("", nullptr);
    if (!write_scenario_to(output_folder, "dontdel.qar")) ++failures;
    // One cash account for a scenario made from imported data.
    build_example_scenario("account \"Cash\" type=asset amount=0 rate=0 order=1\n", nullptr);
    AccountsBlock accounts;
    std::memset(&accounts, 0, sizeof accounts);
    pack_accounts_block(accounts);
    if (!write_bytes_to(output_folder, "cashacc.dat", &accounts, sizeof accounts)) ++failures;
    set_scenario_defaults();
    Preferences& p = g_preferences;
    p.window_left = 10;
    p.window_top = 10;
    if (!write_bytes_to(output_folder, "prefinf.dat", &p, sizeof p)) ++failures;
    static const char MY_FILE[] =
        "Nestward keeps your scenarios in the Scenarios folder of this folder base.\n"
        "Example1.qar to Example6.qar are sample scenarios: open one, change it and save it under a new name.\n";
    if (!write_bytes_to(output_folder, "myfile.txt", MY_FILE, sizeof MY_FILE - 1)) ++failures;
    if (!write_bytes_to(output_folder, "chort.tmp", "", 0)) ++failures;
    return failures;
}
