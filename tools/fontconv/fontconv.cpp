// fontconv: converts a BDF bitmap font (pcf2bdf output) into the layer's
// font file, with the cell metrics of the Windows face it stands in for.
//
//   fontconv in.bdf out.twf --face NAME --weight N --cell H --ascent A
//            [--internal-leading L] [--family F]
//
// The glyphs keep their place on the baseline; the cell is padded above
// (or cut) to `ascent` rows and below to `cell - ascent` rows. Characters
// 32..255 that the font lacks get a box glyph, which is also the default
// character.
//
// File layout (little-endian):
//   "TWF1", name length u8, name bytes,
//   weight u16, cell u16, ascent u16, internal leading u16, external leading u16,
//   average width u16, maximum width u16,
//   pitch and family u8, first char u8, last char u8, default char u8,
//   per character: advance u8, width u8, height u8, left i8, top i8, bits offset u32,
//   bits size u32, bits (rows of (width + 7) / 8 bytes, bit 7 leftmost).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct BdfGlyph {
    int advance = 0;
    int width = 0, height = 0, xOffset = 0, yOffset = 0;
    std::vector<uint8_t> rows; // (width + 7) / 8 bytes per row
};

struct Options {
    std::string input, output, face;
    int weight = 400, cell = 0, ascent = 0, internalLeading = 0, family = 0x22;
};

std::vector<uint8_t> hexRow(const std::string& hex, int bytes)
{
    std::vector<uint8_t> row(size_t(bytes), 0);
    for (int i = 0; i < bytes && size_t(2 * i + 1) < hex.size(); ++i)
        row[size_t(i)] = uint8_t(std::stoi(hex.substr(size_t(2 * i), 2), nullptr, 16));
    return row;
}

std::optional<std::map<int, BdfGlyph>> readBdf(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::map<int, BdfGlyph> glyphs;
    BdfGlyph glyph;
    int encoding = -1;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "ENCODING")
            words >> encoding;
        else if (key == "DWIDTH")
            words >> glyph.advance;
        else if (key == "BBX")
            words >> glyph.width >> glyph.height >> glyph.xOffset >> glyph.yOffset;
        else if (key == "BITMAP") {
            int bytes = (glyph.width + 7) / 8;
            for (int r = 0; r < glyph.height && std::getline(in, line); ++r) {
                std::vector<uint8_t> row = hexRow(line, bytes);
                glyph.rows.insert(glyph.rows.end(), row.begin(), row.end());
            }
        } else if (key == "ENDCHAR") {
            if (encoding >= 0 && encoding < 256)
                glyphs[encoding] = glyph;
            glyph = BdfGlyph {};
            encoding = -1;
        }
    }
    return glyphs;
}

// The mean advance of the 52 letters, rounded, which is what dialog units
// come from (6 for the 8-point sans serif, 8 for the system font).
int averageWidth(const std::map<int, BdfGlyph>& glyphs, int fallback)
{
    int sum = 0, count = 0;
    for (int c = 0; c < 128; ++c) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        auto at = glyphs.find(c);
        if (letter && at != glyphs.end()) {
            sum += at->second.advance;
            ++count;
        }
    }
    return count == 52 ? (2 * sum + count) / (2 * count) : fallback;
}

// An outlined box from the baseline up to the cap height.
BdfGlyph boxGlyph(int advance, int capHeight)
{
    BdfGlyph g;
    g.advance = advance;
    g.width = std::max(advance - 2, 3);
    g.height = capHeight;
    g.xOffset = 1;
    g.yOffset = 0;
    int bytes = (g.width + 7) / 8;
    for (int r = 0; r < g.height; ++r) {
        std::vector<uint8_t> row(size_t(bytes), 0);
        for (int x = 0; x < g.width; ++x) {
            bool edge = r == 0 || r == g.height - 1 || x == 0 || x == g.width - 1;
            if (edge)
                row[size_t(x / 8)] = uint8_t(row[size_t(x / 8)] | (0x80 >> (x % 8)));
        }
        g.rows.insert(g.rows.end(), row.begin(), row.end());
    }
    return g;
}

void put16(std::vector<uint8_t>& out, int v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, int(v & 0xFFFF));
    put16(out, int(v >> 16));
}

std::vector<uint8_t> encode(const Options& o, std::map<int, BdfGlyph> glyphs)
{
    int capHeight = glyphs.count('H') ? glyphs['H'].height : o.ascent - 2;
    int average = averageWidth(glyphs, o.cell / 2);
    BdfGlyph box = boxGlyph(average, capHeight);
    const int first = 32, last = 255, defaultChar = 127;
    glyphs[defaultChar] = box;
    int maxWidth = 0;
    std::vector<uint8_t> header, table, bits;
    for (int c = first; c <= last; ++c) {
        const BdfGlyph& g = glyphs.count(c) ? glyphs[c] : box;
        maxWidth = std::max(maxWidth, g.advance);
        int top = o.ascent - (g.yOffset + g.height);
        table.push_back(uint8_t(g.advance));
        table.push_back(uint8_t(g.width));
        table.push_back(uint8_t(g.height));
        table.push_back(uint8_t(int8_t(g.xOffset)));
        table.push_back(uint8_t(int8_t(top)));
        put32(table, uint32_t(bits.size()));
        bits.insert(bits.end(), g.rows.begin(), g.rows.end());
    }
    header = {'T', 'W', 'F', '1', uint8_t(o.face.size())};
    header.insert(header.end(), o.face.begin(), o.face.end());
    int leading = std::max(o.internalLeading, 0);
    for (int v : {o.weight, o.cell, o.ascent, leading, 0, average, maxWidth})
        put16(header, v);
    for (int v : {o.family, first, last, defaultChar})
        header.push_back(uint8_t(v));
    header.insert(header.end(), table.begin(), table.end());
    put32(header, uint32_t(bits.size()));
    header.insert(header.end(), bits.begin(), bits.end());
    return header;
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    if (argc < 3)
        return std::nullopt;
    Options o;
    o.input = argv[1];
    o.output = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--face")
            o.face = value;
        else if (key == "--weight")
            o.weight = std::atoi(value.c_str());
        else if (key == "--cell")
            o.cell = std::atoi(value.c_str());
        else if (key == "--ascent")
            o.ascent = std::atoi(value.c_str());
        else if (key == "--internal-leading")
            o.internalLeading = std::atoi(value.c_str());
        else if (key == "--family")
            o.family = std::strtol(value.c_str(), nullptr, 0);
        else
            return std::nullopt;
    }
    if (o.face.empty() || o.face.size() > 31 || o.cell <= 0 || o.ascent <= 0 || o.ascent > o.cell)
        return std::nullopt;
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: fontconv in.bdf out.twf --face NAME --weight N --cell H --ascent A"
                     " [--internal-leading L] [--family F]\n";
        return 2;
    }
    auto glyphs = readBdf(options->input);
    if (!glyphs || glyphs->empty()) {
        std::cerr << "fontconv: cannot read " << options->input << "\n";
        return 1;
    }
    std::vector<uint8_t> data = encode(*options, std::move(*glyphs));
    std::ofstream out(options->output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return out ? 0 : 1;
}
