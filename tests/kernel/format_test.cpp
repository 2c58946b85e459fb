// wsprintf's format set, its 1024-byte limit and the bounded wsprintfn.
#include "kernel_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    std::string expected;
    std::string got;
};

std::string format(const char* fmt, ...)
{
    char buffer[1100];
    std::memset(buffer, '#', sizeof buffer);
    va_list args;
    va_start(args, fmt);
    int length = wvsprintf(buffer, fmt, args);
    va_end(args);
    EXPECT_EQ(length, static_cast<int>(std::strlen(buffer))) << fmt;
    return buffer;
}

TEST(Format, CoversThePlatformFormatSet)
{
    const LONG big = 100000;
    const std::vector<FormatCase> cases = {
        {"42", format("%d", 42)},
        {"-42", format("%i", -42)},
        {"65535", format("%u", 65535)},
        {"ff FF", format("%x %X", 255, 255)},
        {"0xff 0XFF", format("%#x %#X", 255, 255)},
        {"100000", format("%ld", big)},
        {"-100000", format("%li", -big)},
        {"4294967295", format("%lu", static_cast<LONG>(-1))},
        {"186a0", format("%lx", big)},
        {"[   7]", format("[%4d]", 7)},
        {"[7   ]", format("[%-4d]", 7)},
        {"[0007]", format("[%04d]", 7)},
        {"[-007]", format("[%04d]", -7)},
        {"[  007]", format("[%5.3d]", 7)},
        {"[abc]", format("[%.3s]", "abcdef")},
        {"[  ab]", format("[%4.2s]", "abcdef")},
        {"[ab  ]", format("[%-4s]", "ab")},
        {"[x]", format("[%c]", 'x')},
        {"[  x]", format("[%3c]", 'x')},
        {"50%", format("%d%%", 50)},
        {"WRITE C:\\APPS\\TILEWRTE.WRI", format("WRITE %s\\TILEWRTE.WRI", "C:\\APPS")},
        {"(null)", format("%s", static_cast<const char*>(nullptr))},
        {"0 0", format("%d %x", 0, 0)},
        {"-2147483648", format("%ld", static_cast<LONG>(INT32_MIN))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Format, StopsAt1024BytesWithTheTerminator)
{
    std::string longText(2000, 'a');
    char buffer[1100];
    std::memset(buffer, '#', sizeof buffer);
    int length = wsprintf(buffer, "%s%d", longText.c_str(), 5);
    EXPECT_EQ(length, 1023);
    EXPECT_EQ(std::strlen(buffer), 1023u);
    EXPECT_EQ(buffer[1024], '#') << "wrote past 1024 bytes";
    std::string wide = format("%2000d", 1);
    EXPECT_EQ(wide.size(), 1023u);
}

TEST(Format, BoundedFormToTheGivenSize)
{
    struct Case {
        int size;
        const char* expected;
        int length;
    };
    const std::vector<Case> cases = {
        {128, "Value 1234 of 5678", 18},
        {11, "Value 1234", 10},
        {2, "V", 1},
        {1, "", 0},
    };
    for (const auto& c : cases) {
        char buffer[140];
        std::memset(buffer, '#', sizeof buffer);
        int length = wsprintfn(buffer, c.size, "Value %d of %ld", 1234, static_cast<LONG>(5678));
        EXPECT_EQ(length, c.length) << "size " << c.size;
        EXPECT_STREQ(buffer, c.expected) << "size " << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "wrote past size " << c.size;
    }
    char untouched[2] = "z";
    EXPECT_EQ(wsprintfn(untouched, 0, "%d", 5), 0);
    EXPECT_STREQ(untouched, "z");
}

} // namespace
