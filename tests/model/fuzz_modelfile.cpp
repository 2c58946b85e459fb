// libFuzzer target: any bytes as a model file. Probing and reading must not
// overrun, the caption must stay terminated, and what was read must survive
// a write and a second read unchanged.
#include "appstate.h"
#include "model.h"
#include "modelfile.h"
#include "win16/layer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Copy of the Model's cells, caption and caption position, kept from the first read because the
// second one overwrites the same global Model.
struct Grid {
    std::vector<Cell> cells;
    std::string caption;
    WORD captionColumn;
    WORD captionRow;

    static Grid take()
    {
        // The caption is copied up to its first NUL, so the memchr check in the target has to come
        // before take().
        Grid g{std::vector<Cell>(Model.cells, Model.cells + Model.columns * Model.rows),
               std::string(Model.captionText), Model.captionColumn, Model.captionRow};
        return g;
    }

    // The position is compared by low byte only, since the file holds one byte for each
    // coordinate.
    bool operator==(const Grid& o) const
    {
        return cells.size() == o.cells.size()
            && memcmp(cells.data(), o.cells.data(), cells.size() * sizeof(Cell)) == 0
            && caption == o.caption && LOBYTE(captionColumn) == LOBYTE(o.captionColumn)
            && LOBYTE(captionRow) == LOBYTE(o.captionRow);
    }
};

bool setUp()
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilewright-fuzz-modelfile";
    std::filesystem::create_directories(folder);
    return win16::setDrive('F', folder.string()) && allocateModel(800, 600) == 1;
}

const std::filesystem::path& inputPath()
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "tilewright-fuzz-modelfile" / "in.tmf";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = setUp();
    if (!ready)
        abort();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the probe opens it.
    std::ofstream(inputPath(), std::ios::binary | std::ios::trunc).write((const char*)data, (std::streamsize)size);

    AppState.truncateWarn = size > 0 ? data[0] & 1 : 0;
    int probe = probeModelFile("F:\\IN.TMF");
    if (probe < -2 || probe > 0)
        abort();
    // Reading has to succeed for any content, including an empty file and one the probe refused
    // with -2.
    if (readModelFile("F:\\IN.TMF") != 1 || memchr(Model.captionText, 0, CAPTION_SIZE) == nullptr)
        abort();
    if (Model.columns != 25 || Model.rows != 18)
        abort();

    Grid first = Grid::take();
    if (writeModelFile("F:\\OUT.TMF") != 1 || probeModelFile("F:\\OUT.TMF") != 0)
        abort();
    // Emptied so that cells left over from the first read can't pass for cells of the second.
    clearModel();
    if (readModelFile("F:\\OUT.TMF") != 1 || !(Grid::take() == first))
        abort();
    return 0;
}
