// Feeds arbitrary bytes to the reader of data files and to canon's reading of a file of whole
// rows: each input is refused with a "file:line: what" message naming the file read, or
// accepted, never a crash. canon splits the rows for the block of the last routine, 9FA4-9FA5,
// which two rows cover, so that what it would write is read back as the build reads it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Canon.h"
#include "DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string kPaths[] = {"table/9A90-9FA5/9FA4.tsv", "table/4E00-5377/4E00.tsv",
                                         "table/9A90-9FA5/9F40.tsv"};
    if (size == 0) return 0;
    const std::string& path = kPaths[data[0] % 3];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const tablegen::RoutineData routine = tablegen::ParseDataFile(path, text);
        if (routine.rows.size() != tablegen::RoutineRows(routine.first)) std::abort();
        for (const tablegen::Row& row : routine.rows) {
            if (row.zhuyin.empty() || row.key.size() != row.pinyin.size() + 5) std::abort();
            (void)tablegen::FormatRow(row);
        }
    } catch (const tablegen::DataError& error) {
        if (error.message.rfind(path + ":", 0) != 0) std::abort();
    }
    try {
        for (const auto& [file, contents] : tablegen::CanonFiles("FULL", text, "table/9FA4-9FA5"))
            (void)tablegen::ParseDataFile(file, contents);  // what canon would write, the build reads
    } catch (const tablegen::DataError& error) {
        if (error.message.rfind("FULL:", 0) != 0) std::abort();
    }
    return 0;
}
