// Model files: probing, reading into the Model, writing it safely, existence.
#include "modelfile.h"

#include "appstate.h"
#include "win16/layer.h"

#include <bit>
#include <cstring>

static_assert(sizeof(ModelHeader) == MODEL_HEADER_SIZE, "header layout");
static_assert(sizeof(Cell) == 4, "cell layout");
static_assert(std::endian::native == std::endian::little,
              "cells and header are stored as they lie in memory");

static const BYTE modelMagic[4] = {0x4D, 0x64, 0x46, 0x1A};

// Paths that do not fit the program's 144-byte buffers are refused, so a
// cut path can never name some other file.
static BOOL isUsablePath(LPCSTR path)
{
    return path && path[0] && lstrlen(path) < PATH_SIZE;
}

static HFILE openForReading(LPCSTR path)
{
    if (!isUsablePath(path))
        return HFILE_ERROR;
    return _lopen(path, OF_READ | OF_SHARE_COMPAT);
}

// Missing bytes of a short file read as 0, so a file too short for the
// magic is not a model file.
static void readHeader(HFILE file, ModelHeader* header)
{
    memset(header, 0, sizeof(*header));
    _lread(file, header, sizeof(*header));
}

static BOOL isModelHeader(const ModelHeader* header)
{
    return memcmp(header->magic, modelMagic, sizeof(modelMagic)) == 0
        && header->version <= MODEL_VERSION;
}

int probeModelFile(LPCSTR path)
{
    ModelHeader header;
    HFILE file = openForReading(path);

    if (file == HFILE_ERROR)
        return 0;
    readHeader(file, &header);
    _lclose(file);
    if (!isModelHeader(&header))
        return -2;
    if (AppState.truncateWarn && (header.columns > Model.columns || header.rows > Model.rows))
        return -1;
    return 0;
}

static LONG captionOffset(const ModelHeader* header)
{
    return MODEL_HEADER_SIZE + 4L * header->columns * header->rows;
}

// The top-left part of the stored grid that fits lands at its own place.
static void readCells(HFILE file, const ModelHeader* header)
{
    WORD rows = header->rows < Model.rows ? header->rows : Model.rows;
    WORD columns = header->columns < Model.columns ? header->columns : Model.columns;

    if (columns == 0)
        return;
    for (WORD row = 0; row < rows; row++) {
        _llseek(file, MODEL_HEADER_SIZE + 4L * row * header->columns, SEEK_SET_DOS);
        _lread(file, &Model.cells[(DWORD)row * Model.columns], (UINT)(columns * sizeof(Cell)));
    }
}

static void readCaption(HFILE file, const ModelHeader* header)
{
    char buffer[CAPTION_SIZE];
    UINT got;
    UINT length = 0;

    _llseek(file, captionOffset(header), SEEK_SET_DOS);
    got = _lread(file, buffer, sizeof(buffer));
    if (got == (UINT)HFILE_ERROR || got > sizeof(buffer))
        got = 0;
    while (length < got && length < CAPTION_SIZE - 1 && buffer[length] != '\0')
        length++;
    memcpy(Model.captionText, buffer, length);
    Model.captionText[length] = '\0';
}

int readModelFile(LPCSTR path)
{
    ModelHeader header;
    HFILE file = openForReading(path);

    if (file == HFILE_ERROR)
        return 0;
    readHeader(file, &header);
    clearModel();
    Model.captionColumn = header.captionColumn;
    Model.captionRow = header.captionRow;
    readCells(file, &header);
    readCaption(file, &header);
    _lclose(file);
    return 1;
}

static void fillHeader(ModelHeader* header)
{
    memset(header, 0, sizeof(*header));
    memcpy(header->magic, modelMagic, sizeof(modelMagic));
    header->version = MODEL_VERSION;
    header->version2 = MODEL_VERSION;
    header->columns = LOBYTE(Model.columns);
    header->rows = LOBYTE(Model.rows);
    header->captionColumn = LOBYTE(Model.captionColumn);
    header->captionRow = LOBYTE(Model.captionRow);
    header->reserved14 = 4;
    lstrcpyn(header->blockSet, "STDOBJ", sizeof(header->blockSet));
}

static BOOL writeAll(HFILE file, const void* data, UINT count)
{
    if (count == 0)
        return TRUE;
    return _lwrite(file, data, count) == count;
}

// Header, cells, caption and its NUL; every count is checked.
static BOOL writeContent(HFILE file)
{
    static const char terminator = '\0';
    ModelHeader header;
    UINT captionLength = (UINT)strnlen(Model.captionText, CAPTION_SIZE - 1);

    fillHeader(&header);
    return writeAll(file, &header, sizeof(header))
        && writeAll(file, Model.cells, (UINT)(Model.columns * Model.rows * sizeof(Cell)))
        && writeAll(file, Model.captionText, captionLength)
        && writeAll(file, &terminator, 1);
}

// Written to a temporary file first and moved over the target only when
// every byte is on disk, so a failed save never loses the old file. The
// replace refuses read-only targets and folders.
int writeModelFile(LPCSTR path)
{
    char tempPath[PATH_SIZE];
    HFILE file;
    BOOL written;

    if (!isUsablePath(path) || !win16::tempPathBeside(path, tempPath, sizeof(tempPath)))
        return 0;
    file = _lcreat(tempPath, 0);
    if (file == HFILE_ERROR)
        return 0;
    written = writeContent(file);
    if (_lclose(file) == HFILE_ERROR)
        written = FALSE;
    if (written && win16::replaceFile(tempPath, path))
        return 1;
    win16::removeFile(tempPath);
    return 0;
}

int fileExists(LPCSTR path)
{
    HFILE file = openForReading(path);

    if (file == HFILE_ERROR)
        return 0;
    _lclose(file);
    return 1;
}
