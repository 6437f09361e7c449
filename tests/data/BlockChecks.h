// Checks that the data test of every block makes in the same way, on the reading service's answers.
#pragma once
#include <cstdint>
#include <span>
#include <utility>

#include "data/Figures.h"

namespace rubytest {

// Every code point answers the six cells given with it.
void ExpectRows(std::span<const std::pair<std::uint32_t, RowCells>> rows);

// The first and the last row of a routine of 100 code points.
struct RoutineEnds {
    std::uint32_t first;
    RowCells firstRow, lastRow;
};

// Every routine's first and last rows answer as given, and their first and last cells stand at
// the routine's first and last table positions.
void ExpectRoutineEnds(std::span<const RoutineEnds> routines);

// A row whose Zhuyin is not the one the rule gives for its Pinyin.
struct ListedDeparture {
    std::uint32_t codePoint;
    const char* pinyin;
    const char* zhuyin;
    ZhuyinKind kind;
};

constexpr ZhuyinKind kOtherTone = ZhuyinKind::OtherTone;
constexpr ZhuyinKind kOtherSyllable = ZhuyinKind::OtherSyllable;

// The listed rows answer their Pinyin and Zhuyin, depart in the way given, keep the key of their
// Pinyin, and are all the rows from first to last whose Zhuyin is not the rule's.
void ExpectZhuyinDepartures(std::uint32_t first, std::uint32_t last,
                            std::span<const ListedDeparture> listed);

}  // namespace rubytest
