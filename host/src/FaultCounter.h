// Counts events and can be told to fail the nth one from now. Each counter is kept per thread
// (declare it thread_local), so counting costs no shared write when many threads query at once.
#pragma once
#include <cstddef>

namespace host::detail {

class FaultCounter {
public:
    // Counts one event; true when this is the event that must fail (the switch then turns off).
    bool Next() noexcept
    {
        ++count_;
        if (failAt_ == 0 || count_ != failAt_) return false;
        failAt_ = 0;
        return true;
    }
    std::size_t Count() const noexcept { return count_; }
    // nth from now, 1 = the next event; 0 switches failing off.
    void FailAt(std::size_t nth) noexcept { failAt_ = nth == 0 ? 0 : count_ + nth; }

private:
    std::size_t count_ = 0;
    std::size_t failAt_ = 0;
};

}  // namespace host::detail
