// The processing and display orders of the event table; the three records of a slot move together.
#include "planner/engine/event_order.h"

#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Ev {
    int kind;
    float age;
};

// Fills the table; every slot carries its first index in its name, extension and itemized list.
void fill(const std::vector<Ev>& events) {
    start_run_test();
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::string tag = "e" + std::to_string(i);
        int slot = add_test_event(events[i].kind, events[i].age, events[i].age + 5, 0, tag.c_str());
        copy_text(g_event_extensions[slot].sort_id, tag.c_str());
        copy_text(g_event_extensions[slot].group_marker, "");
        copy_text(g_itemized_lists[slot].description, tag.c_str());
    }
}

std::vector<std::string> order() {
    std::vector<std::string> names;
    for (int i = 0; i < g_event_count; ++i) {
        names.emplace_back(g_events[i].name);
        EXPECT_EQ(names.back(), g_event_extensions[i].sort_id) << "extension left behind at " << i;
        EXPECT_EQ(names.back(), g_itemized_lists[i].description) << "list left behind at " << i;
    }
    return names;
}

}  // namespace

TEST(RunEventOrder, ProcessingOrderByKindThenStartAge) {
    const std::vector<Ev> events = {{99, 30}, {7, 30},  {666, 30}, {6, 30}, {45, 30}, {4, 30},  {21, 30},
                                    {5, 30},  {2, 40},  {2, 35},   {0, 30}, {-3, 30}, {-2, 30}, {-17, 30},
                                    {-14, 30}};
    struct Case {
        int transfers_first;
        int transfer_key;
        std::vector<std::string> expected;
    } cases[] = {
        {1, 0, {"e14", "e13", "e12", "e11", "e10", "e9", "e8", "e7", "e6", "e5", "e4", "e3", "e2", "e1", "e0"}},
        {1, 1, {"e14", "e13", "e12", "e11", "e10", "e9", "e8", "e6", "e7", "e5", "e4", "e3", "e2", "e1", "e0"}},
        {0, 0, {"e14", "e13", "e12", "e11", "e7", "e10", "e9", "e8", "e6", "e5", "e4", "e3", "e2", "e1", "e0"}},
    };
    for (const Case& c : cases) {
        fill(events);
        g_transfers_first = c.transfers_first;
        g_transfer_sort_key = static_cast<int16_t>(c.transfer_key);
        sort_events_by_type();
        EXPECT_EQ(order(), c.expected) << c.transfers_first << c.transfer_key;
        sort_events_by_type();   // a complete sort: repeating it changes nothing
        EXPECT_EQ(order(), c.expected);
    }
}

TEST(RunEventOrder, DisplayOrders) {
    fill({{2, 50}, {6, 1045}, {2, 2030}, {6, 45}, {2, 45}, {5, 40}});
    copy_text(g_event_extensions[0].group_marker, "B");
    copy_text(g_event_extensions[3].group_marker, "2");
    copy_text(g_event_extensions[5].group_marker, "B");
    struct Case {
        int mode;
        std::vector<std::string> expected;
    } cases[] = {
        {0, {"e5", "e4", "e1", "e3", "e0", "e2"}},   // 1045 lists at 45 (kind 6 after 2); 2030 after all
        {1, {"e2", "e0", "e4", "e1", "e3", "e5"}},
        {2, {"e5", "e0", "e3", "e4", "e1", "e2"}},   // markers descending, empty ones last
        {3, {"e4", "e1", "e2", "e3", "e5", "e0"}},   // ascending, empty ones first
    };
    for (const Case& c : cases) {
        g_event_sort_mode = c.mode;
        sort_events();
        EXPECT_EQ(order(), c.expected) << "mode " << c.mode;
    }
    g_event_sort_mode = 0;
}

TEST(RunEventOrder, ByNameWithinAnAgeOnlyInModeZero) {
    fill({{2, 45}, {6, 44}, {2, 45}});
    copy_text(g_events[0].name, "Zoo");
    copy_text(g_events[1].name, "Mid");
    copy_text(g_events[2].name, "Apple");
    g_event_sort_mode = 1;
    sort_events_by_name();
    EXPECT_STREQ(g_events[0].name, "Zoo");
    g_event_sort_mode = 0;
    sort_events_by_name();
    EXPECT_STREQ(g_events[0].name, "Mid");
    EXPECT_STREQ(g_events[1].name, "Apple");
    EXPECT_STREQ(g_events[2].name, "Zoo");
}

// The display order computed without moving a slot is the order the two display sorts give the table, in
// every mode, and over a count short of the table it looks at those slots alone.
TEST(RunEventOrder, DisplayOrderOfSlotsMatchesTheSortsWithoutMovingAnything) {
    for (int mode = 0; mode <= 5; ++mode) {
        fill({{2, 50}, {6, 1045}, {2, 45}, {6, 45}, {4, 45}, {5, 40}});
        copy_text(g_events[2].name, "Zoo");
        copy_text(g_events[4].name, "Apple");
        copy_text(g_event_extensions[0].group_marker, "B");
        copy_text(g_event_extensions[3].sort_id, "a");
        g_event_sort_mode = mode;
        int slots[EVENT_COUNT_MAX];
        ASSERT_EQ(display_order_of_slots(g_event_count, slots), 6);
        std::vector<std::string> listed;
        for (int i = 0; i < 6; ++i) listed.emplace_back(g_events[slots[i]].name);
        EXPECT_EQ(std::string(g_events[2].name), "Zoo") << "nothing moved";
        int short_slots[EVENT_COUNT_MAX];
        ASSERT_EQ(display_order_of_slots(3, short_slots), 3);
        for (int i = 0; i < 3; ++i) EXPECT_LT(short_slots[i], 3);
        sort_events();
        sort_events_by_name();
        std::vector<std::string> sorted;
        for (int i = 0; i < 6; ++i) sorted.emplace_back(g_events[i].name);
        EXPECT_EQ(listed, sorted) << "mode " << mode;
    }
    g_event_sort_mode = 0;
}

TEST(RunEventOrder, EmptyAndSingleTablesStayAsTheyAre) {
    fill({});
    sort_events_by_type();
    EXPECT_EQ(g_event_count, 0);
    fill({{6, 50}});
    sort_events_by_type();
    sort_events();
    EXPECT_EQ(order(), std::vector<std::string>{"e0"});
}
