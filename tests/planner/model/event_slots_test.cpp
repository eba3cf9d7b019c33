// Whatever moves an event moves its record, extension and itemized list together.
#include "planner/model/event_slots.h"

#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <gtest/gtest.h>
#include <cstdio>

namespace {

// Gives slot i an event whose three records all carry the number i.
void mark_slot(int i) {
    g_events[i].kind = EVENT_DEPOSIT;
    g_events[i].amount = static_cast<float>(i);
    std::snprintf(g_event_extensions[i].sort_id, sizeof g_event_extensions[i].sort_id, "%d", i);
    g_itemized_lists[i].item_count = static_cast<int16_t>(i % 30);
    std::snprintf(g_itemized_lists[i].description, sizeof g_itemized_lists[i].description, "list %d", i);
}

void expect_slot_holds(int slot, int event) {
    char text[32];
    EXPECT_EQ(+g_events[slot].amount, static_cast<float>(event)) << slot;
    std::snprintf(text, sizeof text, "%d", event);
    EXPECT_STREQ(g_event_extensions[slot].sort_id, text) << slot;
    std::snprintf(text, sizeof text, "list %d", event);
    EXPECT_STREQ(g_itemized_lists[slot].description, text) << slot;
}

class EventSlots : public ::testing::Test {
protected:
    void SetUp() override {
        reset_scenario();
        for (int i = 0; i < 5; ++i) mark_slot(i);
        g_event_count = 5;
    }
};

TEST_F(EventSlots, CopyAndSwapMoveAllThreeRecords) {
    EXPECT_EQ(swap_event_slots(1, 3), 1);
    expect_slot_holds(1, 3);
    expect_slot_holds(3, 1);
    EXPECT_EQ(copy_event_slot(4, 0), 1);
    expect_slot_holds(4, 0);
    expect_slot_holds(0, 0);
    EXPECT_EQ(copy_event_slot(EVENT_SLOT_COUNT, 0), 0);
    EXPECT_EQ(swap_event_slots(-1, 2), 0);
}

// Each order puts every event, all three records, where it names, whatever its cycles.
TEST_F(EventSlots, ArrangeMovesEveryEventToItsSlot) {
    const int orders[][5] = {
        {0, 1, 2, 3, 4},   // no move
        {4, 3, 2, 1, 0},   // two exchanges around the middle
        {1, 2, 3, 4, 0},   // one cycle through all
        {2, 0, 1, 4, 3},   // a cycle of three and an exchange
    };
    for (const auto& order : orders) {
        for (int i = 0; i < 5; ++i) mark_slot(i);
        arrange_event_slots(order, 5);
        for (int i = 0; i < 5; ++i) expect_slot_holds(i, order[i]);
    }
}

TEST_F(EventSlots, RemoveClosesTheGapAndFreesTheLastSlot) {
    EXPECT_EQ(remove_event_slot(1), 1);
    EXPECT_EQ(g_event_count, 4);
    expect_slot_holds(0, 0);
    expect_slot_holds(1, 2);
    expect_slot_holds(3, 4);
    EXPECT_EQ(+g_events[4].kind, EVENT_FREE);
    EXPECT_EQ(+g_itemized_lists[4].item_count, 0);
    EXPECT_EQ(remove_event_slot(4), 0);  // past the events
    EXPECT_EQ(g_event_count, 4);
}

}  // namespace
