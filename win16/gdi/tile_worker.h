// TileWorker: a thread of GDI's own that draws the held tiles of a repaint
// while the caller goes on to the next tiles, so that the pixels of one cell
// are written while the calls of the next are made. It takes only drawing
// that writes a box of the screen and reads none of it (a cell's tiles on a
// block of the held fill, held.h); GDI waits for it (finish) before it
// touches pixels in any other way, and a held state is not settled while
// anything handed over may still be drawing.
#pragma once

#include "block_copies.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

namespace win16::gdi {

// A box written from a picture, over another picture through a mask
// (applyMaskThenPaintOver) or plainly (copyPixels, when `under` is null).
struct TileJob {
    uint32_t* d = nullptr;
    const uint32_t* under = nullptr;
    const uint64_t* bits = nullptr;
    const uint32_t* picture = nullptr;
    int32_t dStride = 0, underStride = 0, bitsStride = 0, pictureStride = 0;
    uint32_t fg = 0, bg = 0;
    int16_t bitsX = 0;
    int16_t width = 0, height = 0;
    int16_t streamed = 0; // past the caches (raster.h)
};
// One cache line (all of it with 64-bit pointers): the caller writes it
// past the caches (tile_worker.cpp). Only the ring's jobs are aligned to
// lines: one built on the stack costs no realigning of the frame.
static_assert(sizeof(void*) != 8 || sizeof(TileJob) == 64); // 48 with 4-byte pointers

// Draws a job on the calling thread.
void drawTileJob(const TileJob& job);

class TileWorker {
public:
    TileWorker();
    ~TileWorker();
    TileWorker(const TileWorker&) = delete;
    TileWorker& operator=(const TileWorker&) = delete;

    // False where there is no second processor to draw on: callers draw
    // the job themselves.
    bool available() const { return m_available; }
    // Hands the job over; the thread starts with the first one.
    void draw(const TileJob& job);
    // Returns when everything handed over is drawn and visible.
    void finish()
    {
        if (m_pending)
            waitForAll();
    }
    // Nothing handed over since the last finish.
    bool idle() const { return !m_pending; }
    // Drops the copies of blocks the jobs read (block_copies.h), which a
    // bitmap's change may have left out of date; after everything is drawn.
    void forgetCopies()
    {
        finish();
        m_forget = true;
    }

private:
    static constexpr uint32_t kJobs = 256;
    static constexpr uint32_t kBatch = 64;

    void publish();
    void waitForAll();
    void waitForSlot();
    void wakeIfAsleep();
    void run();
    bool waitForWork(uint32_t next);

    alignas(64) std::array<TileJob, kJobs> m_jobs;
    // The caller's own.
    bool m_available;
    bool m_pending = false;
    uint32_t m_handed = 0; // jobs handed over
    uint32_t m_seenDrawn
        = 0; // m_drawn as last read: reading it at each job would pull its line over
    // Each line written by one side, so that the other reads it only when it changes.
    alignas(64) std::atomic<uint32_t> m_pushed {0}; // jobs there to draw
    alignas(64) std::atomic<uint32_t> m_drawn {0};  // jobs whose slots are free again
    std::atomic<uint32_t> m_finished {0};           // jobs drawn and fenced
    alignas(64) std::atomic<uint32_t> m_wanted {0}; // finish() waits for this many
    std::atomic<uint32_t> m_signal {0};             // bumped to wake the thread
    std::atomic<bool> m_sleeping {false};
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
    // The worker's own, but for m_forget, which the caller sets only while
    // nothing is handed over: the next jobs' count publishes it.
    BlockCopies m_copies;
    bool m_forget = false;
};

} // namespace win16::gdi
