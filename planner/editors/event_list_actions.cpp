// What the Scenario pane does to the event of a list row: the editor it opens, Copy, switching it off and on,
// and Delete with the events that hang on it.
#include "planner/editors/event_list_actions.h"
#include "planner/model/shell_hooks.h"

#include "planner/engine/rmd_tables.h"
#include "planner/model/event_slots.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "platform/message_box.h"
#include "planner/model/scenario_tables.h"

#include <cstring>

namespace {

bool in_events(int slot) { return slot >= 0 && slot < g_event_count && slot < EVENT_COUNT_MAX; }

bool is_loan_of(const EventRecord& e, int loan_kind) { return e.kind == EVENT_LOAN && e.subtype == loan_kind; }

int ask(WindowHandle owner, const char* text, const char* caption) {
    return show_message_box(owner, text, caption, " ", BOX_YESNO | BOX_ICONQUESTION | BOX_SYSTEMMODAL);
}

void tell(WindowHandle owner, const char* text, const char* caption) {
    show_message_box(owner, text, caption, " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

int unused_event_id() {
    for (int id = 1; id <= EVENT_COUNT_MAX; ++id) {
        bool used = false;
        for (int slot = 0; slot < g_event_count && !used; ++slot) used = g_events[slot].event_id == id;
        if (!used) return id;
    }
    return 0;
}

// The allocation group mark of a kind-7 event's group, or null for a group number outside the marks.
uint8_t* allocation_mark(const EventRecord& e) {
    if (e.payoff_months < 0 || e.payoff_months >= static_cast<int>(sizeof g_scenario_options.allocation_group_marks))
        return nullptr;
    return &g_scenario_options.allocation_group_marks[e.payoff_months];
}

// Removes every transfer from the line of credit or marked as from or to a deleted HELOC, re-examining the slot that
// moved into a removed one, each with its notice.
void remove_credit_line_transfers(WindowHandle owner) {
    for (int slot = 0; slot < g_event_count;) {
        const EventRecord& e = g_events[slot];
        const bool from_line = e.from_account == LINE_OF_CREDIT_KEY;
        if (e.kind == EVENT_TRANSFER && (from_line || g_event_extensions[slot].heloc_number == DELETED_HELOC_NUMBER)) {
            tell(owner,
                 from_line ? "An associated Transfer from the Line of Credit was deleted."
                           : "An associated Transfer from or to the HELOC was deleted.",
                 "Associated Transfer Found");
            remove_event_slot(slot);
        } else {
            ++slot;
        }
    }
}

// Marks the transfers from or to the HELOC in slot as belonging to a deleted HELOC.
void mark_heloc_transfers(int slot) {
    int32_t number = g_event_extensions[slot].heloc_number;
    if (number == 0) return;
    for (int t = 0; t < g_event_count; ++t) {
        EventExtension& x = g_event_extensions[t];
        if (g_events[t].kind == EVENT_TRANSFER && (x.heloc_number == number || x.to_heloc_number == number))
            x.heloc_number = DELETED_HELOC_NUMBER;
    }
}

void forget_line_of_credit() {
    g_scenario_options.line_of_credit_listed = 0;
    for (int slot = 0; slot < EVENT_SLOT_COUNT; ++slot)
        if (g_events[slot].kind == EVENT_MORTGAGE) g_event_extensions[slot].has_line_of_credit = 0;
}

}  // namespace

int event_editor_command(int slot) {
    if (!in_events(slot)) return 0;
    const EventRecord& e = g_events[slot];
    switch (e.kind) {
        case EVENT_DEPOSIT: return 106;
        case EVENT_MORTGAGE: return 108;
        case EVENT_TRANSFER: return e.special == SPECIAL_RULE_72T ? 794 : 109;
        case EVENT_WITHDRAWAL: return e.special == SPECIAL_BUDGET_WITHDRAWAL ? 0 : 101;
        case EVENT_FUNDAMENTALS: return 110;
        case EVENT_RMD: return 889;
        case EVENT_ITEMIZED_LIST: return 468;
        case EVENT_LEGACY_BUDGET: return e.one_time >= 1 && e.one_time <= BUDGET_COUNT ? 460 + e.one_time : 0;
        case EVENT_LOAN:
            switch (e.subtype) {
                case LOAN_CREDIT_CARD: return 466;
                case LOAN_EQUITY: return 919;
                case LOAN_REVERSE_MORTGAGE: return g_event_extensions[slot].line_is_heloc == 1 ? 970 : 941;
                case LOAN_HELOC: return 968;
                default: return 107;
            }
        default: return 0;
    }
}

bool refuse_full_event_table(WindowHandle owner) {
    if (g_event_count < EVENT_COUNT_MAX) return false;
    char text[160];
    format_line(text, sizeof text, "A scenario holds at most %d events: remove an event before adding another.",
                EVENT_COUNT_MAX);
    tell(owner, text, "EVENT LIMIT");
    return true;
}

int copy_listed_event(int slot, WindowHandle owner) {
    if (!in_events(slot)) return -1;
    const EventRecord& e = g_events[slot];
    if ((e.kind == EVENT_WITHDRAWAL && e.special == SPECIAL_BUDGET_WITHDRAWAL) || e.kind == EVENT_ASSET_ALLOCATION ||
        e.kind == EVENT_RMD)
        return -1;
    if (is_loan_of(e, LOAN_REVERSE_MORTGAGE)) {
        show_message_box(owner, "At this time only one Reverse Mortgage and/or HELOC may be assigned per scenario.",
                         "REVERSE MORTGAGE LIMITATION", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return -1;
    }
    if (refuse_full_event_table(owner)) return -1;
    int copy = g_event_count;
    copy_event_slot(copy, slot);
    g_events[copy].event_id = static_cast<int16_t>(unused_event_id());
    if (is_loan_of(g_events[copy], LOAN_HELOC))
        g_event_extensions[copy].heloc_number = ++g_scenario_options.heloc_serial;
    ++g_event_count;
    return copy;
}

void toggle_event_switch(int slot) {
    if (!in_events(slot)) return;
    EventRecord& e = g_events[slot];
    if (e.kind == EVENT_OLDER) return;
    EventExtension& x = g_event_extensions[slot];
    uint8_t* mark = e.kind == EVENT_ASSET_ALLOCATION ? allocation_mark(e) : nullptr;
    if (e.start_age > START_AGE_SWITCHED_OFF && e.start_age < START_AGE_HIDDEN) {
        e.start_age -= START_AGE_SWITCHED_OFF;
        for (float& age : x.item_start_age)
            if (age > START_AGE_SWITCHED_OFF && age <= START_AGE_SWITCHED_OFF + 120.0f) age -= START_AGE_SWITCHED_OFF;
        x.switched_off = 0;
        if (mark) *mark = static_cast<uint8_t>(*mark - 100);
    } else {
        e.start_age += START_AGE_SWITCHED_OFF;
        x.switched_off = 1;
        if (mark) *mark = static_cast<uint8_t>(*mark + 100);
    }
}

int delete_listed_event(int slot, WindowHandle owner, bool* budget_changed, bool* allocation_removed) {
    if (budget_changed) *budget_changed = false;
    if (allocation_removed) *allocation_removed = false;
    if (!in_events(slot)) return EVENT_DELETE_KEPT;
    EventRecord& e = g_events[slot];
    char name[sizeof e.name + 1];
    std::memcpy(name, e.name, sizeof e.name);
    name[sizeof name - 1] = '\0';
    char text[256];
    format_line(text, sizeof text, "You are about to delete the %s event.", name);
    // The confirmation is a plain system-modal box, not the task dialog.
    if (platform_show_classic_message_box(owner, text, "Event Delete", BOX_YESNO | BOX_ICONQUESTION | BOX_SYSTEMMODAL) !=
        BOX_ANSWER_YES)
        return EVENT_DELETE_KEPT;

    if (e.kind == EVENT_WITHDRAWAL && e.special == SPECIAL_BUDGET_WITHDRAWAL && e.budget_index >= 1 &&
        e.budget_index <= BUDGET_COUNT) {
        g_budgets[e.budget_index - 1].active = 0;
        if (budget_changed) *budget_changed = true;
    }
    if (e.kind == EVENT_RMD) {
        int table = e.from_account;
        format_line(text, sizeof text,
                    "This will delete all the assignments to RMD Table %d from your accounts.\nDo you wish to continue?",
                    table);
        if (ask(owner, text, "Accounts") != BOX_ANSWER_YES) return EVENT_DELETE_KEPT;
        for (int16_t& assigned : g_account_rmd_table)
            if (table >= 1 && table <= RMD_TABLE_COUNT && assigned == table * 10) assigned = 0;
        g_rmd_events_stale = 1;
        return EVENT_DELETE_RMD_CLEARED;
    }

    bool line_of_credit_gone = false, heloc_gone = false;
    int mortgage_id = e.kind == EVENT_MORTGAGE ? e.event_id : 0;
    if (e.kind == EVENT_ASSET_ALLOCATION) {
        g_accounts_tail.aa_withdrawal_method = 0;
        if (allocation_removed) *allocation_removed = true;
    }
    if (is_loan_of(e, LOAN_HELOC)) {
        mark_heloc_transfers(slot);
        heloc_gone = true;
    }
    if (is_loan_of(e, LOAN_REVERSE_MORTGAGE)) {
        forget_line_of_credit();
        line_of_credit_gone = true;
    }
    remove_event_slot(slot);

    if (mortgage_id > 0) {
        for (int s = 0; s < g_event_count;) {
            EventRecord& loan = g_events[s];
            if (loan.kind != EVENT_LOAN || loan.assigned_mortgage_id != mortgage_id) {
                ++s;
                continue;
            }
            char loan_name[sizeof loan.name + 1];
            std::memcpy(loan_name, loan.name, sizeof loan.name);
            loan_name[sizeof loan_name - 1] = '\0';
            bool credit_line = loan.subtype == LOAN_REVERSE_MORTGAGE;
            format_line(text, sizeof text,
                        credit_line ? "This property has the %s loan outstanding. \nDo you want to delete the loan and "
                                      "any Line of Credit Transfers?"
                                    : "This property has the %s loan outstanding. Do you want to delete the loan?",
                        loan_name);
            if (ask(owner, text, "Associated Loan Found") != BOX_ANSWER_YES) {
                ++s;
                continue;
            }
            if (credit_line) {
                forget_line_of_credit();
                line_of_credit_gone = true;
            }
            if (loan.subtype == LOAN_HELOC) {
                mark_heloc_transfers(s);
                heloc_gone = true;
            }
            remove_event_slot(s);
        }
    }
    // Either kind of credit line gone: one scan takes the transfers drawing on the line of credit and those marked
    // as belonging to the deleted HELOC, each with the notice of its kind.
    if (line_of_credit_gone || heloc_gone)
        remove_credit_line_transfers(owner);
    return EVENT_DELETE_REMOVED;
}

int check_event_end_age(int slot) {
    if (slot < 0 || slot >= EVENT_SLOT_COUNT) return 0;
    const EventRecord& e = g_events[slot];
    if (e.one_time != 0 || e.end_age >= e.start_age) return 0;
    show_message_box(main_window_handle(), "The End Age must be greater or equal to the Start Age.", "Age Error",
                     " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 1;
}
