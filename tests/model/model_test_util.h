// Shared helpers of the Model tests: snapshots of the Model, model file
// images built byte by byte, and a scratch folder per test.
#pragma once

#include "model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace modeltest {

using Bytes = std::vector<uint8_t>;

// Everything of the Model that a file operation may change.
struct Snapshot {
    WORD columns = 0;
    WORD rows = 0;
    std::vector<Cell> cells;
    std::string caption;
    WORD captionColumn = 0;
    WORD captionRow = 0;

    static Snapshot take();
    bool operator==(const Snapshot& other) const;
};

std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot);

// A deterministic code for a stored cell, so a cell found at the wrong
// place shows up: low byte column-ish, high byte row-ish, never 0.
BlockCode patternCode(int column, int row, int layer);

struct FileImage {
    FileImage(int columns_ = 0, int rows_ = 0, int captionColumn_ = 0, int captionRow_ = 0,
              WORD version_ = 4, uint8_t magicLast_ = 0x1A, std::string caption_ = "",
              bool terminated_ = true)
        : columns(columns_), rows(rows_), captionColumn(captionColumn_), captionRow(captionRow_),
          version(version_), magicLast(magicLast_), caption(std::move(caption_)),
          terminated(terminated_)
    {
    }

    int columns;
    int rows;
    int captionColumn;
    int captionRow;
    WORD version;
    uint8_t magicLast;
    std::string caption;
    bool terminated;
};

// A model file as the writer lays it out, cells filled with patternCode.
Bytes buildFile(const FileImage& image);

void putWord(Bytes& bytes, size_t offset, WORD value);
WORD getWord(const Bytes& bytes, size_t offset);

// Fills the Model with patternCode cells and sets its caption.
void fillModel(const std::string& caption, WORD captionColumn, WORD captionRow);

// A folder of its own for each test, below the working directory, seen by
// the layer as drive D: (and the current drive).
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path hostPath(const std::string& name) const;
    std::string dosPath(const std::string& name) const;
    void writeBytes(const std::string& name, const Bytes& bytes) const;
    Bytes readBytes(const std::string& name) const;
    std::vector<std::string> folderEntries() const;

    std::filesystem::path m_folder;
};

} // namespace modeltest
