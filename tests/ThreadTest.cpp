// Many threads querying one reading service at once get what one thread gets.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "service/Rubydata.h"

namespace {
using table_shape::kFirstCodePoint;
using table_shape::kLastCodePoint;

using Query = WideString (IRubyLibData::*)(const std::uint32_t&);
// Six member-function pointers, each called as (service.*query)(c), so expected is laid out point
// by point with six answers each: the answer of query q for point i sits at i * 6 + q.
constexpr Query kQueries[] = {&IRubyLibData::GetPinyin,      &IRubyLibData::GetPinyinCapitalized,
                              &IRubyLibData::GetPinyinUpper, &IRubyLibData::GetZhuyin,
                              &IRubyLibData::GetStrokeCount, &IRubyLibData::GetReadingKey};

TEST(Threads, ConcurrentQueriesAnswerAsOneThreadDoes)
{
    // The same instance is handed back to DestroyRubydata at the end, after every thread has
    // joined.
    IPMUnknown* instance = CreateRubydata(nullptr);
    IRubyLibData& service = *static_cast<Rubydata*>(instance);

    // Every 3rd code point, plus some outside the table.
    std::vector<std::uint32_t> points{0, 0x4DFF, 0x9FA6, 0xFFFFFFFF};
    // Steps of 3 from kFirstCodePoint, added after the four points outside the table.
    for (std::uint32_t c = kFirstCodePoint; c <= kLastCodePoint; c += 3) points.push_back(c);
    std::vector<WideString> expected;
    for (const std::uint32_t c : points)
        for (const Query query : kQueries) expected.push_back((service.*query)(c));

    constexpr int kThreads = 8;
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t n = 0; n < points.size(); ++n) {
                // each thread walks the points from its own starting place
                const std::size_t i = (n + static_cast<std::size_t>(t) * 997) % points.size();
                for (std::size_t q = 0; q < std::size(kQueries); ++q) {
                    if (!((service.*kQueries[q])(points[i]) == expected[i * std::size(kQueries) + q]))
                        mismatches.fetch_add(1);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // All threads have joined, so every fetch_add is done before the count is read.
    EXPECT_EQ(mismatches.load(), 0);
    DestroyRubydata(instance);
}

}  // namespace
