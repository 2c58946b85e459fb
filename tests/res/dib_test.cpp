// decodeDib on 1-, 4-, 8- and 24-bit images, both row orders, both header
// kinds, as packed DIBs and as .bmp files; and on broken data.
#include "dib_builder.h"
#include "win16/res/templates.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

struct DibCase {
    const char* label;
    int bits;
    int width;
    int height;
    bool topDown;
    bool coreHeader;
    int paletteSize; // 0: all the depth allows
};

const DibCase kDibCases[] = {
    {"1-bit bottom-up, odd width", 1, 9, 3, false, false, 0},
    {"1-bit top-down, width past a DWORD", 1, 33, 2, true, false, 0},
    {"4-bit bottom-up", 4, 5, 4, false, false, 0},
    {"4-bit top-down", 4, 3, 3, true, false, 0},
    {"4-bit core header", 4, 3, 2, false, true, 0},
    {"8-bit bottom-up", 8, 7, 5, false, false, 0},
    {"8-bit short palette", 8, 2, 2, true, false, 3},
    {"24-bit bottom-up, padded rows", 24, 3, 2, false, false, 0},
    {"24-bit top-down", 24, 5, 3, true, false, 0},
};

void PrintTo(const DibCase& c, std::ostream* out)
{
    *out << c.label;
}

DibShape makeSpec(const DibCase& c, std::mt19937& random)
{
    DibShape shape;
    shape.width = c.width;
    shape.height = c.height;
    shape.bits = c.bits;
    shape.topDown = c.topDown;
    shape.coreHeader = c.coreHeader;
    int colours = c.bits == 24 ? 0 : (c.paletteSize ? c.paletteSize : 1 << c.bits);
    shape.colorsUsed = static_cast<uint32_t>(c.paletteSize);
    for (int i = 0; i < colours; ++i)
        shape.palette.push_back(random() & 0xFFFFFF);
    for (int i = 0; i < c.width * c.height; ++i)
        shape.values.push_back(c.bits == 24 ? random() & 0xFFFFFF : random() % colours);
    return shape;
}

class DibDecoding : public ::testing::TestWithParam<DibCase> {};

void expectMatches(const win16::res::Dib& dib, const DibShape& shape)
{
    ASSERT_EQ(dib.width, shape.width);
    ASSERT_EQ(dib.height, shape.height);
    ASSERT_EQ(dib.bitsPerPixel, shape.bits);
    EXPECT_EQ(dib.palette, shape.palette);
    ASSERT_EQ(dib.pixels.size(), shape.values.size());
    for (size_t i = 0; i < shape.values.size(); ++i) {
        uint32_t expected = shape.bits == 24 ? shape.values[i] : shape.palette[shape.values[i]];
        EXPECT_EQ(dib.pixels[i], expected) << "pixel " << i % shape.width << "," << i / shape.width;
        if (shape.bits != 24) {
            EXPECT_EQ(dib.indices[i], shape.values[i])
                << "index at " << i % shape.width << "," << i / shape.width;
        }
    }
    if (shape.bits == 24) {
        EXPECT_TRUE(dib.indices.empty());
    }
}

TEST_P(DibDecoding, PackedDibGivesTopDownPixels)
{
    std::mt19937 random(1234);
    DibShape shape = makeSpec(GetParam(), random);
    auto dib = win16::res::decodeDib(packedDib(shape));
    ASSERT_TRUE(dib.has_value());
    expectMatches(*dib, shape);
}

TEST_P(DibDecoding, BmpFileDecodesTheSame)
{
    std::mt19937 random(99);
    DibShape shape = makeSpec(GetParam(), random);
    auto dib = win16::res::decodeDib(bmpFile(shape));
    ASSERT_TRUE(dib.has_value());
    expectMatches(*dib, shape);
}

// In two steps, as a bitmap is made: each index through the caller's table
// of colours (here other than the palette's), 24 bits as they are.
TEST_P(DibDecoding, PixelsOfTheCallersComeThroughItsColours)
{
    std::mt19937 random(5);
    DibShape shape = makeSpec(GetParam(), random);
    std::array<uint32_t, 256> colours {};
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = 0x10203 * static_cast<uint32_t>(i) + 1;
    for (const auto& bytes : {packedDib(shape), bmpFile(shape)}) {
        auto header = win16::res::readDibHeader(bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, shape.width);
        EXPECT_EQ(header->height, shape.height);
        EXPECT_EQ(header->bitsPerPixel, shape.bits);
        EXPECT_EQ(header->palette, shape.palette);
        EXPECT_TRUE(header->pixels.empty() && header->indices.empty());
        std::vector<uint32_t> pixels(shape.values.size(), 0xDEAD);
        ASSERT_TRUE(win16::res::decodeDibPixels(bytes, colours, pixels.data()));
        for (size_t i = 0; i < shape.values.size(); ++i) {
            uint32_t expected = shape.bits == 24 ? shape.values[i] : colours[shape.values[i]];
            ASSERT_EQ(pixels[i], expected) << "pixel " << i % shape.width << "," << i / shape.width;
        }
    }
}

TEST_P(DibDecoding, EveryTruncationIsRefused)
{
    std::mt19937 random(7);
    auto bytes = packedDib(makeSpec(GetParam(), random));
    std::array<uint32_t, 256> colours {};
    std::vector<uint32_t> pixels(static_cast<size_t>(GetParam().width) * GetParam().height);
    for (size_t size = 0; size < bytes.size(); ++size) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(win16::res::decodeDib(cut).has_value())
            << "cut to " << size << " of " << bytes.size();
        EXPECT_FALSE(win16::res::readDibHeader(cut).has_value()) << "header, cut to " << size;
        EXPECT_FALSE(win16::res::decodeDibPixels(cut, colours, pixels.data()))
            << "pixels, cut to " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, DibDecoding, ::testing::ValuesIn(kDibCases));

TEST(DibRefusal, CompressedAndOddImagesAreRefused)
{
    DibShape shape {4, 1, 8, std::vector<uint32_t>(256, 0), {0, 1, 2, 3}, false, false, 0};
    auto good = packedDib(shape);
    ASSERT_TRUE(win16::res::decodeDib(good).has_value());
    struct Case {
        const char* label;
        size_t offset;
        uint8_t value;
    } cases[] = {
        {"RLE8 compression", 16, 1},
        {"16 bits per pixel", 14, 16},
        {"zero width", 4, 0},
        {"unknown header size", 0, 20},
    };
    for (const auto& c : cases) {
        auto bad = good;
        bad[c.offset] = c.value;
        EXPECT_FALSE(win16::res::decodeDib(bad).has_value()) << c.label;
    }
}

TEST(DibRefusal, HugeSizesDoNotAllocate)
{
    DibShape shape {1, 1, 24, {}, {0x123456}, false, false, 0};
    auto bytes = packedDib(shape);
    bytes[4] = 0xFF; // width 0x7FFF00FF
    bytes[5] = 0x00;
    bytes[6] = 0xFF;
    bytes[7] = 0x7F;
    EXPECT_FALSE(win16::res::decodeDib(bytes).has_value());
}

} // namespace

namespace {

TEST(DibRefusal, MutatedImagesStayInBounds)
{
    std::mt19937 random(77);
    int decoded = 0;
    for (const auto& c : kDibCases) {
        auto bytes = bmpFile(makeSpec(c, random));
        for (int round = 0; round < 400; ++round) {
            auto mutated = bytes;
            for (int flips = 0; flips < 2; ++flips)
                mutated[random() % 60 % mutated.size()] = static_cast<uint8_t>(random());
            auto dib = win16::res::decodeDib(mutated);
            if (!dib)
                continue;
            ++decoded;
            EXPECT_EQ(dib->pixels.size(), static_cast<size_t>(dib->width) * dib->height) << c.label;
        }
    }
    EXPECT_GT(decoded, 0);
}

} // namespace
