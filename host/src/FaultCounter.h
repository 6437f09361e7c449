// Counts events and can be told to fail the nth one from now.
#pragma once
#include <atomic>
#include <cstddef>

namespace host::detail {

class FaultCounter {
public:
    // Counts one event; true when this is the event that must fail (the switch then turns off).
    bool Next() noexcept
    {
        const std::size_t number = count_.fetch_add(1, std::memory_order_relaxed) + 1;
        std::size_t target = failAt_.load(std::memory_order_relaxed);
        return target != 0 && number == target &&
               failAt_.compare_exchange_strong(target, 0, std::memory_order_relaxed);
    }
    std::size_t Count() const noexcept { return count_.load(std::memory_order_relaxed); }
    // nth from now, 1 = the next event; 0 switches failing off.
    void FailAt(std::size_t nth) noexcept
    {
        failAt_.store(nth == 0 ? 0 : Count() + nth, std::memory_order_relaxed);
    }

private:
    std::atomic<std::size_t> count_{0};
    std::atomic<std::size_t> failAt_{0};
};

}  // namespace host::detail
