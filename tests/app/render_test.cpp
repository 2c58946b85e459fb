// tmftool render: the picture of a model file at its own grid size, drawn
// by the program's renderer, checked against the block sheet.
#include "app_fixture.h"

#include <png.h>

#include <cstdlib>

namespace app_test {
namespace {

class RenderTest : public AppTest {};

// Rows are packed without padding, three bytes a pixel. The size stays 0 x 0 when reading failed,
// and at() checks no bounds, so a test asserts the size first.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    uint32_t at(int x, int y) const
    {
        // In a picture 224 wide, (33, 1) starts at byte 3 * (224 + 33) = 771.
        size_t i = 3 * (static_cast<size_t>(y) * width + x);
        return (uint32_t)rgb[i] << 16 | (uint32_t)rgb[i + 1] << 8 | rgb[i + 2];
    }
};

// Both libpng failures give a Png of size 0. The second returns a fresh one because rgb has
// already been sized by then.
Png readPng(const fs::path& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png png;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return png;
    // The format has to be set between the two read calls, as PNG_IMAGE_SIZE is computed from it.
    image.format = PNG_FORMAT_RGB;
    png.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr))
        return Png{};
    png.width = (int)image.width;
    png.height = (int)image.height;
    return png;
}

// Returns the tool's exit code, or -1 if the shell did not end normally. The shell splits the
// arguments at blanks.
int render(const std::string& arguments)
{
    std::string command = std::string(TMFTOOL_PATH) + " render " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RenderTest, DrawsTheModelAtItsOwnGridSize)
{
    // 7 x 5 cells; cell 8 (column 1, row 1) holds a back and a front block.
    writeFile("m.tmf", modelBytes(7, 5, "", 8, 0x0001, 0x0706));
    ASSERT_EQ(render(host("m.tmf").string() + " -o " + host("m.png").string()), 0);
    Png png = readPng(host("m.png"));
    ASSERT_EQ(png.width, 7 * 32);
    ASSERT_EQ(png.height, 5 * 32);
    int wrong = 0;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            bool inCell = x / 32 == 1 && y / 32 == 1;
            uint32_t expected = inCell ? composedPixel(0x0001, 0x0706, x % 32, y % 32) : 0;
            // wrong goes up only on a mismatch, so the first three bad pixels are reported and a
            // broken picture does not flood the log.
            if (png.at(x, y) != expected && wrong++ < 3)
                ADD_FAILURE() << "(" << x << ", " << y << ") got " << std::hex << png.at(x, y)
                              << " expected " << expected;
        }
    }
}

TEST_F(RenderTest, GridLinesOnRequest)
{
    writeFile("m.tmf", modelBytes(3, 2, ""));
    ASSERT_EQ(render(host("m.tmf").string() + " -o " + host("m.png").string() + " --grid-lines"), 0);
    Png png = readPng(host("m.png"));
    ASSERT_EQ(png.width, 96);
    // Lines lie on the last pixel column and row of a cell: 31 for the first, 95 and 63 for the
    // last of 3 x 2.
    EXPECT_EQ(png.at(31, 10), 0x008000u);
    EXPECT_EQ(png.at(10, 31), 0x008000u);
    EXPECT_EQ(png.at(95, 63), 0x008000u);
    EXPECT_EQ(png.at(10, 10), 0u);
}

TEST_F(RenderTest, RefusesWhatIsNoModelAndBadArguments)
{
    writeFile("notes.txt", "just some notes that are not a model file at all, not even close to one");
    // Exit codes: 3 for a file that is no model, 1 for a missing file, 2 for bad arguments. None
    // of them may leave a picture behind.
    EXPECT_EQ(render(host("notes.txt").string() + " -o " + host("n.png").string()), 3);
    EXPECT_EQ(render(host("missing.tmf").string() + " -o " + host("n.png").string()), 1);
    EXPECT_EQ(render(host("notes.txt").string()), 2) << "no -o";
    EXPECT_FALSE(fs::exists(host("n.png")));
}

} // namespace
} // namespace app_test
