// rubyhost: drives the reading plug-in as the host would — loads the bundle, registers its
// implementations with the object model, creates both services inside one outer object, asks it
// for the reading interface and prints what that answers.
//
//   rubyhost [--plugin PATH] [--] TEXT...   one line per character of the text
//   rubyhost [--plugin PATH] --dump         every row, in code point order
//   rubyhost -h | --help                    the usage
//
// PATH is the bundle's library file; a name without a slash is the file of that name in the
// working directory, not one looked for on the library path. --plugin=PATH is --plugin PATH.
// The TEXT arguments are joined into one text with nothing between them. Before --, an
// argument that begins with - is an option, and one not known is a bad argument; a lone - is
// text.
//
// Bad arguments end it with one line on standard error and status 2. A bundle that cannot be
// loaded (a file cut short, or a path that is not a file, among them), a plug-in that fails and
// output that cannot be written (a full disk) end it with one line on standard error and status
// 1. A file of whole size damaged inside is the system loader's to judge: the loader can end
// the process itself (a segmentation fault, an assertion of its own). A reader that closes the
// pipe early (rubyhost --dump | head -1) ends it as it ends other filters: by SIGPIPE, with no
// message (status 141 in the shell).
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "host/Registry.h"
#include "host/Resources.h"
#include "host/Text.h"
#include "host/rubyhost/LoadableFile.h"
#include "service/IRubyLibData.h"
#include "table/TableShape.h"

namespace {

constexpr ImplementationID kReadingService = 0x1E5D00;
constexpr ImplementationID kStartupShutdownService = 0x1E5D01;
constexpr std::uint32_t kRegistrationValue = 1;
constexpr std::uint32_t kFirst = table_shape::kFirstCodePoint;
constexpr std::uint32_t kLast = table_shape::kLastCodePoint;

constexpr char kUsage[] =
    "usage: rubyhost [--plugin PATH] [--] TEXT...   one line per character of the text\n"
    "       rubyhost [--plugin PATH] --dump         every row, in code point order\n"
    "       rubyhost -h | --help                    this text\n"
    "--plugin=PATH is --plugin PATH. The TEXT arguments are joined into one text with nothing\n"
    "between them. Before --, an argument that begins with - is an option, save a lone -,\n"
    "which is text.\n";
constexpr char kPluginIs[] = "--plugin=";

// Ends the run with one line on standard error and the status.
struct Failure {
    std::string message;
    int status;
};

std::string DefaultBundle()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = ".";
    if (length > 0) {
        const std::string path(self, static_cast<std::size_t>(length));
        dir = path.substr(0, path.find_last_of('/'));
    }
    return dir + "/RubyReadings.HostPlugin/RubyReadings.so";
}

// The bundle's path as dlopen takes it: a name without a slash would make dlopen search the
// library path, so it is taken as a file in the working directory.
std::string AsPath(const std::string& path)
{
    return path.find('/') == std::string::npos ? "./" + path : path;
}

std::string CodePointName(std::uint32_t codePoint)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

// Whether standard output still takes what is written; the first failure's errno is kept for
// the message.
int gWriteError = 0;
bool OutputWorks()
{
    if (std::cout) return true;
    if (gWriteError == 0) gWriteError = errno != 0 ? errno : EIO;
    return false;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The character as it is printed: nothing for a control character, which would break the line
// or reach the terminal as an escape.
std::string Printable(char32_t c)
{
    std::string out;
    if (!IsControl(c)) host::text::AppendUTF8(out, c);
    return out;
}

void PrintRow(IRubyLibData& service, std::uint32_t codePoint)
{
    std::cout << CodePointName(codePoint) << '\t' << Printable(codePoint) << '\t'
              << service.GetPinyin(codePoint).ToUTF8() << '\t'
              << service.GetPinyinCapitalized(codePoint).ToUTF8() << '\t'
              << service.GetPinyinUpper(codePoint).ToUTF8() << '\t'
              << service.GetZhuyin(codePoint).ToUTF8() << '\t'
              << service.GetStrokeCount(codePoint).ToUTF8() << '\t'
              << service.GetReadingKey(codePoint).ToUTF8() << '\n';
}

// The plug-in library, unloaded when this ends; the registrations that name its routines are
// forgotten first.
class Library {
public:
    explicit Library(const std::string& path) : handle_(Open(path)) {}
    ~Library()
    {
        host::ForgetImplementations();
        dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    IPlugIn& PlugIn(const std::string& path) const
    {
        const auto getPlugIn = reinterpret_cast<GetPlugInProc>(dlsym(handle_, "GetPlugIn"));
        if (getPlugIn == nullptr) throw Failure{path + " has no GetPlugIn", 1};
        IPlugIn* plugIn = getPlugIn();
        if (plugIn == nullptr) throw Failure{"GetPlugIn of " + path + " gave no plug-in object", 1};
        return *plugIn;
    }

private:
    // A file cut short would be mapped all the same, and reading its missing pages ends the
    // process by SIGBUS inside dlopen; dlopen of a FIFO waits for a writer that never comes.
    // Both, and any other path that is not a regular file, are refused before.
    static void* Open(const std::string& path)
    {
        if (const std::string reason = rubyhost::UnloadableReason(path); !reason.empty())
            throw Failure{"cannot load the plug-in: " + reason, 1};
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) throw Failure{std::string("cannot load the plug-in: ") + dlerror(), 1};
        return handle;
    }

    void* handle_;
};

// An interface of the outer object, given back when this ends.
template <class Interface>
class Held {
public:
    Held(IPMUnknown& object, PMIID iid, const char* name) : answer_(object.QueryInterface(iid))
    {
        if (answer_ == nullptr) throw Failure{std::string("the outer object does not answer ") + name, 1};
    }
    ~Held() { answer_->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface& operator*() const { return *static_cast<Interface*>(answer_); }

private:
    IPMUnknown* answer_;
};

void Print(IRubyLibData& service, bool dump, const std::u32string& text)
{
    if (dump) {
        for (std::uint32_t c = kFirst; c <= kLast && OutputWorks(); ++c) PrintRow(service, c);
        return;
    }
    for (const char32_t c : text) {
        if (!OutputWorks()) return;
        if (c >= kFirst && c <= kLast)
            PrintRow(service, c);
        else
            std::cout << CodePointName(c) << '\t' << Printable(c) << "\tnot in U+4E00–U+9FA5\n";
    }
}

void Drive(const Library& library, const std::string& bundle, bool dump, const std::u32string& text)
{
    IPlugIn& plugIn = library.PlugIn(bundle);
    plugIn.RegisterImplementations(kRegistrationValue);

    host::AggregateObject outer;
    outer.AddService(host::kStartupShutdownServiceIID, kStartupShutdownService);
    outer.AddService(host::kRubyLibDataIID, kReadingService);
    {
        const Held<IStartupShutdownService> lifetime(outer, host::kStartupShutdownServiceIID,
                                                     "IStartupShutdownService");
        (*lifetime).Startup();
        {
            const Held<IRubyLibData> readings(outer, host::kRubyLibDataIID, "IRubyLibData");
            Print(*readings, dump, text);
        }
        (*lifetime).Shutdown();
    }
    outer.DestroyServices();
}

// Any exception becomes a Failure while the library is still loaded: the exception object may
// be of a type whose code is the library's.
void Run(const std::string& bundle, bool dump, const std::u32string& text)
{
    const Library library(bundle);
    try {
        Drive(library, bundle, dump, text);
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& error) {
        throw Failure{std::string("the plug-in failed: ") + error.what(), 1};
    } catch (...) {
        throw Failure{"the plug-in failed with an exception of unknown type", 1};
    }
}

// The message on one line: a line break or other control character in it becomes a space.
std::string OneLine(std::string message)
{
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return message;
}

int Fail(const std::string& message, int status)
{
    std::cerr << "rubyhost: " << OneLine(message) << '\n';
    return status;
}

// Flushes standard output. A write that failed ends a run that had not failed already with its
// own message; one that had keeps its one line.
int FinishOutput(int status)
{
    if (OutputWorks()) {
        errno = 0;
        std::cout.flush();
    }
    if (OutputWorks() || status != 0) return status;
    return Fail(std::string("cannot write the output: ") + std::strerror(gWriteError), 1);
}

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::string bundle = DefaultBundle();
    bool dump = false;
    bool options = true;
    std::u32string text;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            std::cout << kUsage;
            return FinishOutput(0);
        } else if (options && (arg == "--plugin" || arg.rfind(kPluginIs, 0) == 0)) {
            std::string path;
            if (arg != "--plugin")
                path = arg.substr(sizeof kPluginIs - 1);
            else if (++i < argc)
                path = argv[i];
            if (path.empty()) return Fail("--plugin needs a path", 2);
            bundle = AsPath(path);
        } else if (options && arg == "--dump") {
            dump = true;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return Fail("unknown option " + arg + "; rubyhost --help shows the usage", 2);
        } else {
            const auto decoded = host::text::DecodeUTF8(arg);
            if (!decoded) return Fail("the text is not UTF-8", 2);
            text += *decoded;
        }
    }
    if (dump == !text.empty())
        return Fail("give either --dump or a text; rubyhost --help shows the usage", 2);

    int status = 0;
    try {
        Run(bundle, dump, text);
    } catch (const Failure& failure) {
        status = Fail(failure.message, failure.status);
    } catch (const std::exception& error) {  // of the host side, as std::bad_alloc
        status = Fail(error.what(), 1);
    }
    return FinishOutput(status);
}
