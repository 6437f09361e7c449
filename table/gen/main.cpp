// tablegen: turns the reading table's data files into filler routines.
//
//   tablegen generate OUTDIR TABLEDIR  writes one source per routine of the data files of
//                                      TABLEDIR and the list that calls them in code point order
//   tablegen check TABLEDIR            checks the data files of TABLEDIR and the table they
//                                      make, as generate does, and writes nothing
//   tablegen full BLOCKDIR             prints the rows of BLOCKDIR's routine files written out
//                                      whole, as canon takes them
//   tablegen canon FULL BLOCKDIR       splits a file of whole rows (Zhuyin and key written out
//                                      even where they follow the rules) into routine files
//                                      that keep only the departures
//   tablegen --help                    the usage, on standard output (also after a command)
//
// Bad data stops it with "file:line: what is wrong", a file that cannot be read or written with
// one line naming it, and standard output that cannot be written (a full disk) with one line;
// each way it exits 1 and no output file is left half-written. A reader that closes the pipe
// early ends full as it ends other filters, by SIGPIPE. Bad usage, an unknown option or a bad
// argument (empty, or not an existing folder where one is wanted) stops it with one line and
// status 2, before anything is read or written. Runs over one folder take turns, and SIGINT,
// SIGTERM or SIGHUP leave every file old or every file new, with nothing of the run's own,
// before they end it (FolderLock and WriteAll in Files.h).
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Canon.h"
#include "DataFile.h"
#include "Generate.h"
#include "Utf8.h"

namespace {

// Writes `text` to standard output. Throws DataError "tablegen: the rows cannot be written to
// standard output (reason)".
void WriteStandardOutput(const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote == 0 || errno != EINTR) {
            throw tablegen::ToolError("the rows cannot be written to standard output (" +
                                      std::string(std::strerror(wrote == 0 ? EIO : errno)) + ")");
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // A file grown past the size limit fails its write, which is reported, instead of ending
    // the program with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    static constexpr char kUsage[] =
        "usage: tablegen generate OUTDIR TABLEDIR  the filler routines of TABLEDIR's data files, into OUTDIR\n"
        "       tablegen check TABLEDIR            the data files of TABLEDIR/*-*/ checked, nothing written\n"
        "       tablegen full BLOCKDIR             the rows of BLOCKDIR's data files written out whole, as canon takes them\n"
        "       tablegen canon FULL BLOCKDIR       a file of whole rows split into BLOCKDIR's data files\n"
        "       tablegen --help                    this text\n"
        "An argument that begins with - is an option; write a path that begins with - as ./-NAME.\n";
    static constexpr char kShortUsage[] =
        "usage: tablegen generate OUTDIR TABLEDIR | tablegen check TABLEDIR | tablegen full BLOCKDIR | "
        "tablegen canon FULL BLOCKDIR | tablegen --help\n";
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            if (std::cout << kUsage << std::flush) return 0;
            std::cerr << "tablegen: the usage cannot be written\n";
            return 1;
        }
    }
    for (const std::string& arg : args) {
        if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "tablegen: unknown option \"" << tablegen::Printable(arg) << "\"; " << kShortUsage;
            return 2;
        }
    }
    try {
        if (args.size() == 3 && args[0] == "generate") {
            tablegen::Generate(args[1], args[2]);
            return 0;
        }
        if (args.size() == 2 && args[0] == "check") {
            tablegen::Check(args[1]);
            return 0;
        }
        if (args.size() == 2 && args[0] == "full") {
            WriteStandardOutput(tablegen::FullRows(args[1]));
            return 0;
        }
        if (args.size() == 3 && args[0] == "canon") {
            tablegen::Canonicalize(args[1], args[2]);
            return 0;
        }
    } catch (const tablegen::DataError& error) {
        std::cerr << error.message << '\n';
        return error.status;
    } catch (const std::exception& error) {
        std::cerr << "tablegen: " << tablegen::Printable(error.what()) << '\n';
        return 1;
    }
    std::cerr << kShortUsage;
    return 2;
}
