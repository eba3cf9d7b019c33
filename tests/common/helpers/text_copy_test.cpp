// Bounded text copies never pass their buffer and always terminate it.
#include "common/helpers/text_copy.h"

#include <gtest/gtest.h>
#include <cstring>

TEST(TextCopy, CutsAtBufferAndTerminates) {
    char buf[6];
    std::memset(buf, 'x', sizeof buf);
    copy_text(buf, sizeof buf, "Retirement");
    EXPECT_STREQ(buf, "Retir");
    copy_text(buf, nullptr);
    EXPECT_STREQ(buf, "");
    copy_text(buf, "ab");
    append_text(buf, sizeof buf, "cdefgh");
    EXPECT_STREQ(buf, "abcde");
}
