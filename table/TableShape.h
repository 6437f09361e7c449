// The shape of the reading table, for everything that builds, serves or checks it: the
// generator, the reading service, rubyhost and the tests.
#pragma once
#include <cstdint>

namespace table_shape {

// The rows cover U+4E00 to U+9FA5, one row per code point.
constexpr std::uint32_t kFirstCodePoint = 0x4E00;
constexpr std::uint32_t kLastCodePoint = 0x9FA5;
constexpr std::uint32_t kRowCount = kLastCodePoint - kFirstCodePoint + 1;

// Six cells a row, in this column order.
constexpr std::uint32_t kCellsPerRow = 6;
enum Column : std::uint32_t {
    kPinyin = 0,
    kPinyinCapitalized = 1,
    kPinyinUpper = 2,
    kZhuyin = 3,
    kStrokeCount = 4,
    kReadingKey = 5,
};
constexpr std::uint32_t kCellCount = kRowCount * kCellsPerRow;

// One filler routine per 100 consecutive code points; the last one holds what is left.
constexpr std::uint32_t kRowsPerRoutine = 100;
constexpr std::uint32_t kRoutineCount = (kRowCount + kRowsPerRoutine - 1) / kRowsPerRoutine;

}  // namespace table_shape
