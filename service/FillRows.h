// What every filler routine shares: its rows as one block of wide text, one of 8-bit text and
// the offset of each cell, walked in row and column order.
#pragma once
#include <cstdint>

class Rubydata;

struct FillerRows {
    const wchar_t* wideText;     // Pinyin, PinyinCapitalized, PinyinUpper, Zhuyin, each NUL-ended
    const char* narrowText;      // StrokeCount, ReadingKey, each NUL-ended
    const std::uint16_t* cells;  // six offsets a row: four into wideText, two into narrowText
    std::uint32_t rowCount;
};

// For each row and each column, builds a temporary string from the cell's literal, appends it
// to the service's table and destroys it. Nothing is caught: a failed append destroys its
// temporary on the way out, and the cells appended before stay in the table.
void AppendRows(Rubydata& data, const FillerRows& rows);
