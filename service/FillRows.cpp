/*
 * Turns filler rows into table cells. For each row it reads six offsets in turn, builds columns
 * 0–3 from the wide block and columns 4–5 from the narrow block, and appends each cell. Row r's
 * column c therefore lands 6r + c cells past those already stored.
 */
#include "service/FillRows.h"

#include "service/Rubydata.h"

namespace {
using table_shape::kPinyin;
using table_shape::kZhuyin;
using table_shape::kStrokeCount;
using table_shape::kReadingKey;
constexpr int kWholeWideText = 0x7FFFFFFF;
constexpr int kWholeNarrowText = -1;
}  // namespace

void AppendRows(Rubydata& data, const FillerRows& rows)
{
    const std::uint16_t* cell = rows.cells;
    for (std::uint32_t row = 0; row < rows.rowCount; ++row) {
        for (std::uint32_t column = kPinyin; column <= kZhuyin; ++column, ++cell) {
            const WideString text(rows.wideText + *cell, kWholeWideText);
            data.table->Append(text);
        }
        for (std::uint32_t column = kStrokeCount; column <= kReadingKey; ++column, ++cell) {
            const WideString text(rows.narrowText + *cell, kWholeNarrowText);
            data.table->Append(text);
        }
    }
}
