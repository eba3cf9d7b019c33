// Painting a line of the Scenario pane's list: head and detail lines, the Age column of a switched-off event,
// banding and selection.
#include "planner/editors/event_row_picture.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int WIDTHS[EVENT_LIST_COLUMNS] = {40, 30, 40, 500};
const EventRowLook PLAIN = {0, 1, rgb(1, 2, 3), rgb(9, 9, 9), rgb(5, 5, 5), rgb(200, 0, 0)};

std::string paint(const char* text, int row, const EventRowLook& look) {
    DrawSurface* surface = make_recording_surface(700, 20, 96);
    paint_event_row(surface, DrawRect{0, 0, 610, 16}, row, WIDTHS, text, "12", "ab", look);
    std::string out = recording_text(surface);
    free_draw_surface(surface);
    return out;
}

TEST(EventRowPicture, HeadLinesAndTheirAgeColumn) {
    struct Case {
        const char* text;
        bool head;
        const char* age;
        bool off;
    } cases[] = {
        {" 65.0 Deposit - Pay", true, "65.0", false},
        {"1065.0 Deposit - Pay", true, "65.0 ", true},
        {"2065.0 Deposit - Pay", true, "2065.0", false},
        {"        The account is Cash.", false, "", false},
        {"   Base Line - Initial Rates:", false, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_event_head_line(c.text), c.head) << c.text;
        if (!c.head) continue;
        char age[32];
        EXPECT_EQ(event_row_age_text(c.text, age, sizeof age), c.off) << c.text;
        EXPECT_EQ(std::string(age), c.age) << c.text;
    }
}

TEST(EventRowPicture, ColumnsColoursAndBanding) {
    const std::string head = paint("1065.0 Deposit - Pay", 1, PLAIN);
    EXPECT_NE(head.find("#010203"), std::string::npos) << head;       // an odd line is banded
    EXPECT_NE(head.find("text_colour #C80000"), std::string::npos) << head;   // switched off
    EXPECT_NE(head.find("65.0"), std::string::npos);
    EXPECT_NE(head.find("Deposit - Pay"), std::string::npos);
    EXPECT_EQ(head.find("1065"), std::string::npos) << "the age column shows the real age";
    EXPECT_NE(head.find("\"12\""), std::string::npos) << head;
    EXPECT_NE(head.find("\"ab\""), std::string::npos);

    EventRowLook deselected = PLAIN;
    deselected.off_colour = 0;
    EXPECT_EQ(paint("1065.0 Deposit - Pay", 2, deselected).find("#C80000"), std::string::npos);

    EventRowLook selected = PLAIN;
    selected.selected = 1;
    const std::string chosen = paint("1065.0 Deposit - Pay", 2, selected);
    EXPECT_NE(chosen.find("#090909"), std::string::npos);
    EXPECT_NE(chosen.find("text_colour #FFFFFF"), std::string::npos);

    const std::string detail = paint("        The account is Cash.", 0, PLAIN);
    EXPECT_NE(detail.find("#FFFFFF"), std::string::npos) << detail;   // an even line is white
    EXPECT_EQ(detail.find("\"12\""), std::string::npos) << "a detail line has no S or O cell";
}

}  // namespace
