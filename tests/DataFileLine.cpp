// data_file_line U+XXXX: the line rubyhost prints for the code point, made from the row its data
// file in the source tree and the row rules give. Tests of rubyhost compare its output with it.
#include <iostream>
#include <string>

#include "DataFile.h"
#include "Utf8.h"
#include "data/Figures.h"

int main(int argc, char** argv)
{
    std::uint32_t codePoint = 0;
    if (argc != 2 || !tablegen::ParseCodePoint(argv[1], codePoint)) {
        std::cerr << "usage: data_file_line U+XXXX\n";
        return 2;
    }
    const rubytest::RowCells& row = rubytest::DataFileRow(codePoint);
    if (row.pinyin.empty()) {
        std::cerr << "data_file_line: the data files hold no row of " << argv[1] << '\n';
        return 1;
    }
    std::cout << argv[1] << '\t' << tablegen::EncodeUtf8(std::u32string(1, codePoint)) << '\t' << row << '\n';
    return std::cout.flush() ? 0 : 1;
}
