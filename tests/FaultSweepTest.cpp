// Failures injected throughout the construction of a reading service: every one reaches the
// caller and leaves no block behind.
#include <gtest/gtest.h>

#include <new>

#include "host/Testing.h"
#include "service/Rubydata.h"

namespace {

TEST(FaultSweep, EveryAllocationAndSpreadStringCopiesOfAConstruction)
{
    const std::size_t allocationsBefore = host::testing::Allocations();
    const std::size_t copiesBefore = host::testing::StringCopies();
    // A single full construction and destruction counts how many allocations and string copies one
    // construction makes, so the sweeps below know their range.
    DestroyRubydata(CreateRubydata(nullptr));
    const std::size_t allocations = host::testing::Allocations() - allocationsBefore;
    const std::size_t copies = host::testing::StringCopies() - copiesBefore;
    // With at least 1,000 copies, the 1,000 points below can each fall on a different copy.
    ASSERT_GE(copies, 1000u);

    // Each failed construction must leave exactly this many live blocks.
    const std::size_t blocks = host::testing::LiveBlocks();
    // Every allocation from the first to the last is made to fail once.
    for (std::size_t n = 1; n <= allocations; ++n) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << allocations);
        host::testing::FailAllocationAt(n);
        EXPECT_THROW(CreateRubydata(nullptr), std::bad_alloc);
        ASSERT_EQ(host::testing::LiveBlocks(), blocks);
    }
    host::testing::FailAllocationAt(0);

    // At least 1,000 points spread evenly from the first copy to the last.
    constexpr std::size_t kPoints = 1000;
    for (std::size_t i = 0; i < kPoints; ++i) {
        // Spreads points from 1 to copies: with 2001 copies, i = 0 gives 1, i = 1 gives 3, and i =
        // 999 gives 2001.
        const std::size_t n = 1 + i * (copies - 1) / (kPoints - 1);
        SCOPED_TRACE(testing::Message() << "string copy " << n << " of " << copies);
        host::testing::FailStringCopyAt(n);
        EXPECT_THROW(CreateRubydata(nullptr), std::bad_alloc);
        ASSERT_EQ(host::testing::LiveBlocks(), blocks);
    }
    host::testing::FailStringCopyAt(0);

    IPMUnknown* service = CreateRubydata(nullptr);
    // The test expects one table item for every two string copies.
    EXPECT_EQ(static_cast<Rubydata*>(service)->table->itemCount, copies / 2);
    DestroyRubydata(service);
    EXPECT_EQ(host::testing::LiveBlocks(), blocks);
}

}  // namespace
