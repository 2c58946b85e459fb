#include "win16/backend/text.h"

#include <gtest/gtest.h>

namespace win16::backend {
namespace {

struct TextCase {
    const char* from;
    const char* expected;
};

TEST(HostText, Utf8ToLatin1KeepsLatin1AndDropsTheRest)
{
    const TextCase cases[] = {
        { "plain", "plain" },
        { "caf\xC3\xA9", "caf\xE9" },
        { "\xC2\xA0nbsp", "\xA0nbsp" },
        { "euro \xE2\x82\xAC!", "euro !" },
        { "smile \xF0\x9F\x98\x80.", "smile ." },
        { "broken \xC3", "broken " },
        { "stray \x80\xBF end", "stray  end" },
        { "overlong \xC0\xAF", "overlong " },
        { "\xC3\x28", "(" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToLatin1(c.from), c.expected) << "from \"" << c.from << "\"";
}

TEST(HostText, Latin1RoundTripsThroughUtf8)
{
    std::string all;
    for (int i = 1; i < 256; ++i)
        all += static_cast<char>(i);
    std::string utf8 = latin1ToUtf8(all);
    EXPECT_EQ(utf8.size(), 127u + 2 * 128u);
    EXPECT_EQ(utf8ToLatin1(utf8), all);
}

TEST(HostText, ClipboardLineEnds)
{
    EXPECT_EQ(hostToLayerText("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(layerToHostText("a\r\nb\rc\r\n"), "a\nb\rc\n");
    EXPECT_EQ(layerToHostText("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
}

} // namespace
} // namespace win16::backend
