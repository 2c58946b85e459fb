// The tile worker: see tile_worker.h. One caller (GDI's thread) and one
// worker share a ring of jobs through counters; the worker spins a little
// for the next job of a repaint and sleeps on a futex between repaints.
#include "tile_worker.h"

#include "raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace win16::gdi {

namespace {

// About 20 us of waiting: longer than the calls between two tiles, short
// enough not to keep a processor busy after a repaint.
constexpr int kSpins = 4000;

// Waiting for the other thread: a pause, and now and then the processor
// given up, in case both threads share one.
class Backoff {
public:
    void operator()()
    {
        if (++m_spins % 64 == 0) {
            std::this_thread::yield();
            return;
        }
#if defined(__SSE2__)
        _mm_pause();
#endif
    }
    int spins() const
    {
        return m_spins;
    }

private:
    int m_spins = 0;
};

bool secondProcessor()
{
#if defined(__EMSCRIPTEN__)
    return false; // the page runs on one thread
#else
    return std::thread::hardware_concurrency() >= 2;
#endif
}

// A job's line written past the caches: an ordinary store would first
// fetch the line back from the worker's core, which read it last, and the
// caller would wait for that at every job.
void storeJob(TileJob& slot, const TileJob& job)
{
#if defined(__SSE2__)
    auto* to = reinterpret_cast<__m128i*>(&slot);
    const auto* from = reinterpret_cast<const __m128i*>(&job);
    for (size_t i = 0; i < sizeof(TileJob) / 16; ++i)
        _mm_stream_si128(to + i, _mm_loadu_si128(from + i));
#else
    slot = job;
#endif
}

} // namespace

void drawTileJob(const TileJob& job)
{
    Store store = job.streamed ? Store::Streamed : Store::Cached;
    if (job.under)
        applyMaskThenPaintOver(store, job.d, job.dStride, job.under, job.underStride, job.bits,
                               job.bitsStride, job.bitsX, job.fg, job.bg, job.picture,
                               job.pictureStride, job.width, job.height);
    else
        copyPixels(store, job.d, job.dStride, job.picture, job.pictureStride, job.width,
                   job.height);
}

TileWorker::TileWorker() : m_available(secondProcessor())
{
}

TileWorker::~TileWorker()
{
    if (!m_thread.joinable())
        return;
    finish();
    m_stop.store(true);
    m_signal.fetch_add(1);
    m_signal.notify_one();
    m_thread.join();
}

void TileWorker::draw(const TileJob& job)
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    if (m_handed - m_seenDrawn >= kJobs)
        waitForSlot();
    storeJob(m_jobs[m_handed % kJobs], job);
    ++m_handed;
    m_pending = true;
    // Published a few at a time: the worker reads the count as it waits,
    // so each store of it pulls the line back from the worker's core.
    if (m_handed % kBatch == 0)
        publish();
}

void TileWorker::publish()
{
    fenceStreamedStores(); // the jobs' lines before the count
    m_pushed.store(m_handed, std::memory_order_release);
    // Without a fence this may miss a worker just falling asleep: the next
    // finish() or full ring wakes it then.
    if (m_sleeping.load(std::memory_order_relaxed))
        wakeIfAsleep();
}

void TileWorker::wakeIfAsleep()
{
    std::atomic_thread_fence(std::memory_order_seq_cst); // against the worker's sleeping flag
    if (m_sleeping.load()) {
        m_signal.fetch_add(1);
        m_signal.notify_one();
    }
}

// A full ring waits for the oldest job's slot.
void TileWorker::waitForSlot()
{
    publish();
    wakeIfAsleep();
    Backoff backoff;
    while (m_handed - (m_seenDrawn = m_drawn.load(std::memory_order_acquire)) >= kJobs)
        backoff();
}

void TileWorker::waitForAll()
{
    publish();
    m_wanted.store(m_handed, std::memory_order_release);
    wakeIfAsleep();
    Backoff backoff;
    while (m_finished.load(std::memory_order_acquire) != m_handed)
        backoff();
    m_pending = false;
}

void TileWorker::run()
{
    uint32_t next = 0;
    bool streamed = false;
    for (;;) {
        uint32_t pushed = m_pushed.load(std::memory_order_acquire);
        if (pushed != next) {
            if (m_forget) {
                m_copies.forget();
                m_forget = false;
            }
            // Asked for all at once, the jobs' lines come side by side.
            for (uint32_t i = next; i != pushed; ++i)
                __builtin_prefetch(&m_jobs[i % kJobs]);
            for (; next != pushed; ++next) {
                const TileJob& job = m_jobs[next % kJobs];
                streamed = streamed || job.streamed;
                drawTileJob(m_copies.reading(job));
                m_drawn.store(next + 1, std::memory_order_release);
            }
            continue;
        }
        // Caught up: a short wait for the next tiles, unless the caller
        // waits for these.
        Backoff backoff;
        while (m_pushed.load(std::memory_order_acquire) == next
               && m_wanted.load(std::memory_order_acquire) != next
               && !m_stop.load(std::memory_order_relaxed) && backoff.spins() < kSpins)
            backoff();
        if (m_pushed.load(std::memory_order_acquire) != next)
            continue;
        if (streamed)
            fenceStreamedStores();
        streamed = false;
        m_finished.store(next, std::memory_order_release);
        if (!waitForWork(next))
            return;
    }
}

// Sleeps until a job comes after `next`; false when the worker is to stop.
bool TileWorker::waitForWork(uint32_t next)
{
    for (Backoff backoff; backoff.spins() < kSpins; backoff()) {
        if (m_pushed.load(std::memory_order_acquire) != next
            || m_stop.load(std::memory_order_acquire))
            return !m_stop.load();
    }
    while (!m_stop.load()) {
        uint32_t signal = m_signal.load();
        m_sleeping.store(true); // seq_cst, against the caller's count
        if (m_pushed.load() != next) {
            m_sleeping.store(false);
            return true;
        }
        m_signal.wait(signal);
        m_sleeping.store(false);
    }
    return false;
}

} // namespace win16::gdi
