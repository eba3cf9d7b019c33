// Range-tested number reading: values stored in range, the right message out of range.
#include "common/helpers/number_input.h"

#include "common/helpers/text_copy.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

class NumberInput : public ::testing::Test {
protected:
    void SetUp() override {
        clear_recorded_boxes();
        clear_control_texts();
    }
    void TearDown() override {
        clear_recorded_boxes();
        clear_control_texts();
    }
};

TEST_F(NumberInput, ParsesInRangeValuesAndKeepsTheCallersText) {
    struct Case {
        const char* text;
        int is_float;
        float min, max;
        float expected;
    } cases[] = {
        {"65.5", 1, 1.0f, 120.0f, 65.5f},
        {"1", 1, 1.0f, 120.0f, 1.0f},          // bounds are in range
        {"120", 1, 1.0f, 120.0f, 120.0f},
        {"", 1, 0.0f, 10.0f, 0.0f},            // an empty field reads 0 where 0 is in range
        {" 12.5  ", 1, 0.0f, 100.0f, 12.5f},   // blanks around the number are allowed
        {"42", 0, 1.0f, 100.0f, 42.0f},
        {"7.9", 0, 1.5f, 7.5f, 7.0f},          // integer mode: whole value, whole bounds
    };
    for (const Case& c : cases) {
        char text[32];
        copy_text(text, c.text);
        float value_f = -1.0f;
        std::int32_t value_i = -1;
        void* out = c.is_float ? static_cast<void*>(&value_f) : static_cast<void*>(&value_i);
        EXPECT_EQ(parse_number_in_range(text, out, c.is_float, c.min, c.max, 0, "AGE ERROR"), 1) << c.text;
        EXPECT_EQ(c.is_float ? value_f : static_cast<float>(value_i), c.expected) << c.text;
        EXPECT_STREQ(text, c.text);
    }
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST_F(NumberInput, OutOfRangeShowsTheAmountAgeOrRateMessage) {
    struct Case {
        const char* text;
        int is_float;
        float min, max;
        int age;
        const char* caption;
        const char* message;
        bool stored;
        float stored_value;
    } cases[] = {
        {"150", 1, 0.0f, 100.0f, 72, "FILE ERROR",
         "The value 150.0 for age 72 seems out of range. Please check your Life Expectancy Tables.", true, 150.0f},
        {"121", 1, 0.0f, 120.0f, 0, "AGE ERROR", "This amount must be greater than 0.00 and less than 120.00.",
         false, 0.0f},
        {"-200000000", 1, -100000000.0f, 100000000.0f, 69, "AMOUNT ERROR",
         "This amount must be greater than -100000000.00 and less than 100000000.00.", false, 0.0f},
        {"101", 0, 0.0f, 100.0f, 0, "RATE ERROR", "This rate must be greater than 0.000 and less than 100.000.",
         false, 0.0f},
        // A text that is no number is refused, even when its leading digits or 0 would be in range.
        {"12x5", 1, 0.0f, 100.0f, 0, "AMOUNT ERROR", "This amount must be greater than 0.00 and less than 100.00.",
         false, 0.0f},
        {"abc", 1, 0.0f, 10.0f, 0, "AMOUNT ERROR", "This amount must be greater than 0.00 and less than 10.00.",
         false, 0.0f},
        {"", 1, 1.0f, 10.0f, 0, "AMOUNT ERROR", "This amount must be greater than 1.00 and less than 10.00.",
         false, 0.0f},
        {"4a", 0, 0.0f, 100.0f, 0, "RATE ERROR", "This rate must be greater than 0.000 and less than 100.000.",
         false, 0.0f},
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        char text[32];
        copy_text(text, c.text);
        float value_f = -1.0f;
        std::int32_t value_i = -1;
        void* out = c.is_float ? static_cast<void*>(&value_f) : static_cast<void*>(&value_i);
        EXPECT_EQ(parse_number_in_range(text, out, c.is_float, c.min, c.max, c.age, c.caption), 0) << c.text;
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.text;
        const RecordedBox& box = recorded_boxes()[0];
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.flags & 0xF0, BOX_ICONERROR);
        EXPECT_STREQ(text, c.text) << "the message is not written into the caller's text";
        if (c.stored) {
            EXPECT_EQ(value_f, c.stored_value);
        } else if (c.is_float) {
            EXPECT_EQ(value_f, -1.0f);
        } else {
            EXPECT_EQ(value_i, -1);
        }
    }
}

TEST_F(NumberInput, ShortCallerTextIsNeverOverwritten) {
    // A caller may hand a small field; the long message must not land in it.
    char text[8];
    std::memset(text, 'x', sizeof text);
    copy_text(text, "999");
    float value = 0.0f;
    EXPECT_EQ(parse_number_in_range(text, &value, 1, 0.0f, 10.0f, 0, "AMOUNT ERROR"), 0);
    EXPECT_STREQ(text, "999");
    EXPECT_EQ(text[4], 'x');
}

TEST_F(NumberInput, DialogFieldOutOfRangeShowsTheStringTableText) {
    WindowHandle dialog = reinterpret_cast<WindowHandle>(0x100);
    set_control_text(dialog, 104, "121");
    float age = 33.0f;
    EXPECT_EQ(read_dialog_number_in_range(dialog, 104, &age, 1, 12, 1.0f, 120.0f, 7, "AGE ERROR"), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "An age must be between 1.0 and 120.0.");
    EXPECT_EQ(recorded_boxes()[0].caption, "AGE ERROR");
    EXPECT_EQ(recorded_boxes()[0].flags & 0xF0, BOX_ICONERROR);
    EXPECT_EQ(age, 33.0f) << "out of range leaves the value alone";
}

TEST_F(NumberInput, DialogFieldMessagesAndLimits) {
    WindowHandle dialog = reinterpret_cast<WindowHandle>(0x200);
    struct Case {
        const char* entry;
        int is_float;
        int max_chars;
        float min, max;
        int message_id;
        int result;
        float value;           // stored when result is 1
        const char* message;   // shown when result is 0
    } cases[] = {
        {"65", 1, 12, 1.0f, 120.0f, 7, 1, 65.0f, nullptr},
        {"1234", 1, 3, 1.0f, 120.0f, 7, 1, 12.0f, nullptr},  // only max_chars - 1 characters are read
        {"0", 1, 12, 1.0f, 120.0f, 3, 0, 0, "An age must be between 1 and 120.0."},
        {"-1", 1, 12, 0.0f, 1000.0f, 4, 0, 0, "This rate must be between 0.0% and 1000.0%."},
        {"13", 0, 4, 1.0f, 12.0f, 9, 0, 0, "The birth month value must between 1 and 12"},
        {"30", 1, 12, -20.0f, 20.0f, 2000, 0, 0, "This rate must be greater than -20.00 and less than 20.00"},
        {"30", 0, 12, -20.0f, 20.0f, 2000, 0, 0, "This rate must be greater than -20 and less than 20"},
        {"5", 0, 12, 1.0f, 100.0f, 5, 1, 5.0f, nullptr},
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        set_control_text(dialog, 101, c.entry);
        float value_f = -1.0f;
        std::int32_t value_i = -1;
        void* out = c.is_float ? static_cast<void*>(&value_f) : static_cast<void*>(&value_i);
        int result = read_dialog_number_in_range(dialog, 101, out, c.is_float, c.max_chars, c.min, c.max,
                                                 c.message_id, "RATE ERROR");
        EXPECT_EQ(result, c.result) << c.entry;
        if (c.result == 1) {
            EXPECT_EQ(c.is_float ? value_f : static_cast<float>(value_i), c.value) << c.entry;
            EXPECT_TRUE(recorded_boxes().empty());
        } else {
            ASSERT_EQ(recorded_boxes().size(), 1u) << c.entry;
            EXPECT_EQ(recorded_boxes()[0].text, c.message);
        }
    }
}

}  // namespace
