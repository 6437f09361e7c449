// write_pins --missing SOURCEDIR: prints the line that names the pinned files missing under
// SOURCEDIR, with the command that restores them, and exits 1; prints nothing and exits 0 where
// none is missing. For the test of rubyhost's expected outputs, whose failure would otherwise
// send the maintainer to the command, which then refuses.
//
// write_pins SOURCEDIR [PATH FILE]...: rewrites the pinned files under SOURCEDIR/tests/pins/ from
// what the built library answers, and each PATH under SOURCEDIR (from its root) with the contents
// of FILE, each only where its text changes and all of them or none; prints the path of each file
// it wrote. A pinned file that is missing, or one that cannot be written, stops it with one line
// and status 1 before any file is written. Run by the build target update-pins, which builds the
// library first.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "DataFile.h"
#include "data/Figures.h"
#include "data/Pins.h"

int main(int argc, char** argv)
{
    const bool missing = argc == 3 && std::string(argv[1]) == "--missing";
    if (!missing && (argc < 2 || argv[1][0] == '\0' || argv[1][0] == '-' || argc % 2 != 0)) {
        std::cerr << "usage: write_pins SOURCEDIR [PATH FILE]... | write_pins --missing SOURCEDIR\n";
        return 2;
    }
    try {
        if (missing) {
            const std::string line = rubytest::MissingPins(argv[2], rubytest::PinnedPaths(argv[2]));
            if (line.empty()) return 0;
            std::cout << line << '\n';
            return 1;
        }
        const std::string source = argv[1];
        std::vector<rubytest::PinFile> files;
        for (int i = 2; i + 1 < argc; i += 2) {
            if (!std::filesystem::is_regular_file(argv[i + 1])) {
                std::cerr << "write_pins: " << argv[i + 1] << " cannot be read; no file was rewritten\n";
                return 1;
            }
            files.push_back({argv[i], rubytest::ReadText(argv[i + 1])});
        }
        // A missing pinned file is named before the table's figures are computed.
        rubytest::RequirePins(source);
        for (rubytest::PinFile& file : rubytest::AnsweredPins(source, rubytest::Row)) files.push_back(std::move(file));
        for (const std::string& path : rubytest::WritePins(source, files)) std::cout << path << '\n';
    } catch (const tablegen::DataError& error) {
        std::cerr << error.message << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "write_pins: " << error.what() << '\n';
        return 1;
    }
    if (!std::cout.flush()) {
        std::cerr << "write_pins: the list of files written cannot be written\n";
        return 1;
    }
    return 0;
}
