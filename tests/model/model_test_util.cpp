#include "model_test_util.h"

#include "win16/core/context.h"
#include "win16/layer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

namespace modeltest {

Snapshot Snapshot::take()
{
    Snapshot s;
    s.columns = Model.columns;
    s.rows = Model.rows;
    if (Model.cells)
        s.cells.assign(Model.cells, Model.cells + Model.columns * Model.rows);
    s.caption.assign(Model.captionText, strnlen(Model.captionText, CAPTION_SIZE));
    s.captionColumn = Model.captionColumn;
    s.captionRow = Model.captionRow;
    return s;
}

bool Snapshot::operator==(const Snapshot& o) const
{
    if (cells.size() != o.cells.size())
        return false;
    for (size_t i = 0; i < cells.size(); i++) {
        if (cells[i].back != o.cells[i].back || cells[i].front != o.cells[i].front)
            return false;
    }
    return columns == o.columns && rows == o.rows && caption == o.caption
        && captionColumn == o.captionColumn && captionRow == o.captionRow;
}

std::ostream& operator<<(std::ostream& out, const Snapshot& s)
{
    size_t filled = 0;
    for (const Cell& cell : s.cells)
        filled += (cell.back || cell.front) ? 1 : 0;
    return out << s.columns << "x" << s.rows << " grid, " << filled << " cells in use, caption \""
               << s.caption.substr(0, 40) << "\" at " << s.captionColumn << "," << s.captionRow;
}

BlockCode patternCode(int column, int row, int layer)
{
    return (BlockCode)(((row * 7 + layer * 3) % 250 + 1) << 8 | ((column * 5 + layer) % 250 + 1));
}

void putWord(Bytes& bytes, size_t offset, WORD value)
{
    bytes[offset] = (uint8_t)(value & 0xFF);
    bytes[offset + 1] = (uint8_t)(value >> 8);
}

WORD getWord(const Bytes& bytes, size_t offset)
{
    return (WORD)(bytes[offset] | bytes[offset + 1] << 8);
}

Bytes buildFile(const FileImage& image)
{
    Bytes bytes(64, 0);
    const char magic[4] = {'M', 'd', 'F', (char)image.magicLast};
    memcpy(bytes.data(), magic, 4);
    putWord(bytes, 4, image.version);
    putWord(bytes, 6, 4);
    bytes[10] = (uint8_t)image.columns;
    bytes[11] = (uint8_t)image.rows;
    bytes[12] = (uint8_t)image.captionColumn;
    bytes[13] = (uint8_t)image.captionRow;
    putWord(bytes, 14, 4);
    memcpy(&bytes[16], "STDOBJ", 6);
    for (int r = 0; r < image.rows; r++) {
        for (int c = 0; c < image.columns; c++) {
            for (int layer = 0; layer < 2; layer++) {
                BlockCode code = patternCode(c, r, layer);
                bytes.push_back((uint8_t)(code & 0xFF));
                bytes.push_back((uint8_t)(code >> 8));
            }
        }
    }
    bytes.insert(bytes.end(), image.caption.begin(), image.caption.end());
    if (image.terminated)
        bytes.push_back(0);
    return bytes;
}

void fillModel(const std::string& caption, WORD captionColumn, WORD captionRow)
{
    for (int r = 0; r < Model.rows; r++) {
        for (int c = 0; c < Model.columns; c++) {
            Cell& cell = Model.cells[r * Model.columns + c];
            cell.back = patternCode(c, r, 0);
            cell.front = patternCode(c, r, 1);
        }
    }
    lstrcpyn(Model.captionText, caption.c_str(), CAPTION_SIZE);
    Model.captionColumn = captionColumn;
    Model.captionRow = captionRow;
}

void ScratchTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("scratch_") + info->test_suite_name() + "_" + info->name();
    for (char& ch : name) {
        if (!isalnum((unsigned char)ch))
            ch = '_';
    }
    m_folder = std::filesystem::absolute(name);
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    win16::Context::instance().reset();
    win16::clearDrives();
    ASSERT_TRUE(win16::setDrive('D', m_folder.string()));
    ASSERT_EQ(_chdrive(4), 0);
}

void ScratchTest::TearDown()
{
    releaseModel();
    win16::Context::instance().reset();
    std::error_code ignored;
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_folder, ignored);
}

std::filesystem::path ScratchTest::hostPath(const std::string& name) const
{
    return m_folder / name;
}

std::string ScratchTest::dosPath(const std::string& name) const
{
    std::string path = "D:\\" + name;
    for (char& ch : path) {
        if (ch == '/')
            ch = '\\';
    }
    return path;
}

void ScratchTest::writeBytes(const std::string& name, const Bytes& bytes) const
{
    std::ofstream out(hostPath(name), std::ios::binary | std::ios::trunc);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

Bytes ScratchTest::readBytes(const std::string& name) const
{
    std::ifstream in(hostPath(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ScratchTest::folderEntries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace modeltest
