// write_pins SOURCEDIR: rewrites the pinned files under SOURCEDIR/tests/pins/ from what the built
// library answers, each only where its text changes, and prints the path of each file it wrote.
// Run by the build target update-pins, which builds the library first.
#include <exception>
#include <iostream>
#include <string>

#include "DataFile.h"
#include "data/Figures.h"
#include "data/Pins.h"

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: write_pins SOURCEDIR\n";
        return 2;
    }
    try {
        const std::string source = argv[1];
        for (const std::string& path : rubytest::WritePins(source, rubytest::AnsweredPins(source, rubytest::Row)))
            std::cout << path << '\n';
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
