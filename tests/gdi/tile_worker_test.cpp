// The tile worker draws every job handed over, in order, by the time
// finish() returns: more jobs than its ring holds, jobs after it has gone
// to sleep, and jobs still waiting when it is destroyed.
#include "win16/gdi/tile_worker.h"
#include "win16/gdi/block_copies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

using win16::gdi::BlockCopies;
using win16::gdi::TileJob;
using win16::gdi::TileWorker;

constexpr int kSide = 16, kColumns = 40;

// A canvas of kColumns boxes across, and pictures of one colour per job.
struct Canvas {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kSide * kColumns) * kSide, 0);
    std::vector<std::vector<uint32_t>> pictures;

    // Job i copies picture i over box i % kColumns; later jobs cover earlier ones.
    TileJob job(int i)
    {
        pictures.emplace_back(size_t(kSide) * kSide, uint32_t(i + 1));
        TileJob job;
        job.d = pixels.data() + (i % kColumns) * kSide;
        job.dStride = kSide * kColumns;
        job.picture = pictures.back().data();
        job.pictureStride = kSide;
        job.width = kSide;
        job.height = kSide;
        return job;
    }
    // The value the last job on each box left, everywhere in that box.
    void expectLastOf(int jobs) const
    {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide * kColumns; ++x) {
                int box = x / kSide, last = box + (jobs - 1 - box) / kColumns * kColumns;
                uint32_t want = box < jobs ? uint32_t(last + 1) : 0;
                ASSERT_EQ(pixels[size_t(y) * kSide * kColumns + size_t(x)], want) << x << "," << y;
            }
    }
};

TEST(TileWorker, DrawsEveryJobInOrderByFinish)
{
    const struct {
        int jobs;
        bool pauseFirst; // long enough for the worker to fall asleep after the first job
    } runs[] = {{1, false}, {15, false}, {17, false}, {1000, false}, {300, true}};
    for (const auto& run : runs) {
        Canvas canvas;
        canvas.pictures.reserve(size_t(run.jobs));
        TileWorker worker;
        for (int i = 0; i < run.jobs; ++i) {
            worker.draw(canvas.job(i));
            if (i == 0 && run.pauseFirst) {
                worker.finish();
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        EXPECT_FALSE(worker.idle());
        worker.finish();
        EXPECT_TRUE(worker.idle());
        SCOPED_TRACE(run.jobs);
        canvas.expectLastOf(run.jobs);
    }
}

TEST(TileWorker, DestroyedWithJobsWaitingDrawsThemFirst)
{
    Canvas canvas;
    canvas.pictures.reserve(60);
    {
        TileWorker worker;
        for (int i = 0; i < 60; ++i)
            worker.draw(canvas.job(i));
    }
    canvas.expectLastOf(60);
}

// Jobs over a sheet of more tiles than the copies have slots, so that
// tiles share slots (a job's picture may evict the copy of the one under
// it): drawn from the copies, every job draws what it draws from the sheet.
TEST(BlockCopies, JobsReadingCopiesDrawAsFromTheirBitmaps)
{
    constexpr int kSheet = 1200, kRows = 40, kWords = kSheet / 64 + 2;
    std::mt19937 random(5);
    std::vector<uint32_t> sheet(size_t(kSheet) * kRows);
    for (uint32_t& p : sheet)
        p = random() & 0xFFFFFF;
    std::vector<uint64_t> bits(size_t(kWords) * kRows);
    for (uint64_t& b : bits)
        b = (uint64_t(random()) << 32) | random();
    BlockCopies copies;
    std::vector<uint32_t> plain(32 * 32), copied(32 * 32);
    for (int i = 0; i < 4000; ++i) {
        TileJob job;
        int rows = 1 + int(random() % 32), width = i % 50 == 0 ? 20 : 32;
        auto at = [&](int x, int y) { return sheet.data() + ptrdiff_t(y) * kSheet + x; };
        job.under = at(int(random() % (kSheet - 32)), int(random() % (kRows - rows)));
        job.picture = at(int(random() % (kSheet - 32)), int(random() % (kRows - rows)));
        job.underStride = job.pictureStride = kSheet;
        job.bits = bits.data() + ptrdiff_t(random() % (kRows - rows)) * kWords;
        job.bitsStride = kWords;
        job.bitsX = int16_t(random() % (kSheet - 32));
        job.fg = 0;
        job.bg = 0xFFFFFF;
        job.width = int16_t(width);
        job.height = int16_t(rows);
        job.dStride = 32;
        job.d = plain.data();
        drawTileJob(job);
        job.d = copied.data();
        drawTileJob(copies.reading(job));
        ASSERT_EQ(plain, copied) << "job " << i;
        if (i == 2000) { // the sheet changes: the copies are dropped
            for (uint32_t& p : sheet)
                p ^= 0x00FF00;
            copies.forget();
        }
    }
}

} // namespace
