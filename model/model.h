// The Model: the one grid of two-layer cells with its caption, and the
// operations that size, edit, clear and scroll it.
#pragma once

#include "win16.h"

// High byte: the tile's row in the block sheet; low byte: its column.
// 0 is the empty layer.
typedef WORD BlockCode;

// Back first, front second: the same four bytes as in a model file.
typedef struct tagCell {
    BlockCode back;
    BlockCode front;
} Cell;

#define CELL_SIZE 32
#define CAPTION_SIZE 1024

// The 16-bit storage size and the one-byte fields of a model file bound the grid.
#define MAX_MODEL_CELLS 16383
#define MAX_MODEL_SIDE 255

#define LAYER_FRONT 0x01
#define LAYER_BACK 0x10
#define LAYER_BOTH 0x11

typedef struct tagMODEL {
    WORD columns;
    WORD rows;
    HLOCAL hCells; // the moveable block, locked for the whole run
    Cell* cells;   // row-major, columns x rows
    char captionText[CAPTION_SIZE];
    WORD captionColumn;
    WORD captionRow;
} MODEL;

extern MODEL Model;

int allocateModel(SHORT width, SHORT height);
void releaseModel(void);
WORD cellIndexAt(SHORT x, SHORT y);
WORD cellUnderPoint(SHORT x, SHORT y, LPRECT rect);
Cell readCell(WORD index);
int setLayer(WORD selector, WORD index, BlockCode code);
int swapLayers(WORD index);
int clearModel(void);
int scrollModel(SHORT dx, SHORT dy);
