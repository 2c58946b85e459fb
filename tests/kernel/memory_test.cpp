// Local memory blocks and the module's data segment.
#include "kernel_fixture.h"

#include <vector>

namespace {

using MemoryTest = KernelTest;

TEST_F(MemoryTest, ZeroInitGivesZeroedBlocksOfTheAskedSize)
{
    const std::vector<UINT> sizes = {1, 7, 4 * 60 * 34, 65535};
    for (UINT size : sizes) {
        HLOCAL block = LocalAlloc(LHND, size);
        ASSERT_NE(block, 0) << size;
        EXPECT_EQ(LocalSize(block), size);
        auto* bytes = static_cast<unsigned char*>(LocalLock(block));
        ASSERT_NE(bytes, nullptr);
        std::vector<unsigned char> got(bytes, bytes + size);
        EXPECT_EQ(got, std::vector<unsigned char>(size, 0)) << "size " << size;
        std::fill(bytes, bytes + size, 0xAB);
        LocalUnlock(block);
        EXPECT_EQ(LocalFree(block), 0);
    }
    // A block reusing the memory of a freed one is zeroed again.
    HLOCAL again = LocalAlloc(LPTR, 7);
    auto* bytes = static_cast<unsigned char*>(LocalLock(again));
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 7), std::vector<unsigned char>(7, 0));
    LocalFree(again);
}

TEST_F(MemoryTest, HandlesAreDistinctAndLockingCounts)
{
    HLOCAL a = LocalAlloc(LHND, 16);
    HLOCAL b = LocalAlloc(LHND, 16);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    void* first = LocalLock(a);
    void* second = LocalLock(a);
    EXPECT_EQ(first, second) << "a block never moves";
    EXPECT_NE(LocalLock(b), first);
    EXPECT_TRUE(LocalUnlock(a)) << "still locked once";
    EXPECT_FALSE(LocalUnlock(a)) << "now unlocked";
    EXPECT_FALSE(LocalUnlock(a)) << "not locked at all";
    EXPECT_EQ(LocalFree(a), 0);
    EXPECT_EQ(LocalFree(a), a) << "freeing twice fails and gives the handle back";
    EXPECT_EQ(LocalLock(a), nullptr);
    EXPECT_EQ(LocalSize(a), 0);
    EXPECT_EQ(LocalFree(b), 0);
}

TEST_F(MemoryTest, DataSegmentHandleIsTheModuleInstance)
{
    EXPECT_EQ(GlobalHandle(GetDataSegment()), win16::kModuleInstance);
    EXPECT_NE(win16::kModuleInstance, 0);
    EXPECT_EQ(GlobalHandle(GetDataSegment() + 8), 0);
}

} // namespace
