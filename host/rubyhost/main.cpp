// rubyhost: drives the reading plug-in as the host would — loads the bundle, registers its
// implementations, creates the reading service and prints what it answers.
//
//   rubyhost [--plugin PATH] TEXT...   one line per character of the text
//   rubyhost [--plugin PATH] --dump    every row, in code point order
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Utf8.h"
#include "host/ObjectModel.h"
#include "host/Resources.h"
#include "host/Testing.h"
#include "service/IRubyLibData.h"
#include "table/TableShape.h"

namespace {

constexpr ImplementationID kReadingService = 0x1E5D00;
constexpr std::uint32_t kRegistrationValue = 1;
constexpr std::uint32_t kFirst = table_shape::kFirstCodePoint;
constexpr std::uint32_t kLast = table_shape::kLastCodePoint;

// The object a service is created for: it answers for itself and counts nothing.
class OuterObject final : public IPMUnknown {
public:
    IPMUnknown* QueryInterface(PMIID) override { return this; }
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 1; }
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

std::string CodePointName(std::uint32_t codePoint)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

void PrintRow(IRubyLibData& service, std::uint32_t codePoint)
{
    std::cout << CodePointName(codePoint) << '\t' << tablegen::EncodeUtf8(std::u32string(1, codePoint))
              << '\t' << service.GetPinyin(codePoint).ToUTF8() << '\t'
              << service.GetPinyinCapitalized(codePoint).ToUTF8() << '\t'
              << service.GetPinyinUpper(codePoint).ToUTF8() << '\t'
              << service.GetZhuyin(codePoint).ToUTF8() << '\t'
              << service.GetStrokeCount(codePoint).ToUTF8() << '\t'
              << service.GetReadingKey(codePoint).ToUTF8() << '\n';
}

int Fail(const std::string& message, int status)
{
    std::cerr << "rubyhost: " << message << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string bundle = DefaultBundle();
    bool dump = false;
    std::u32string text;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plugin") {
            if (++i == argc) return Fail("--plugin needs a path", 2);
            bundle = argv[i];
        } else if (arg == "--dump") {
            dump = true;
        } else if (arg.rfind("--", 0) == 0) {
            return Fail("unknown option " + arg + "; usage: rubyhost [--plugin PATH] --dump | TEXT...", 2);
        } else {
            const auto decoded = tablegen::DecodeUtf8(arg);
            if (!decoded) return Fail("the text is not UTF-8", 2);
            text += *decoded;
        }
    }
    if (dump == !text.empty())
        return Fail("usage: rubyhost [--plugin PATH] --dump | TEXT...", 2);

    void* library = dlopen(bundle.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return Fail(std::string("cannot load the plug-in: ") + dlerror(), 1);
    const auto getPlugIn = reinterpret_cast<GetPlugInProc>(dlsym(library, "GetPlugIn"));
    if (getPlugIn == nullptr) return Fail(bundle + " has no GetPlugIn", 1);

    int status = 0;
    try {
        host::testing::ResetSession();
        getPlugIn()->RegisterImplementations(kRegistrationValue);
        CreateProc createProc = nullptr;
        DestroyProc destroyProc = nullptr;
        for (const auto& call : host::testing::RegistrarLog()) {
            if (call.kind == host::testing::RegistrarCall::Kind::AddImplementation &&
                call.id == kReadingService) {
                createProc = call.createProc;
                destroyProc = call.destroyProc;
            }
        }
        if (createProc == nullptr || destroyProc == nullptr) {
            status = Fail("the plug-in registered no reading service", 1);
        } else {
            OuterObject outer;
            auto* service = static_cast<IRubyLibData*>(createProc(&outer));
            if (dump) {
                for (std::uint32_t c = kFirst; c <= kLast; ++c) PrintRow(*service, c);
            } else {
                for (const char32_t c : text) {
                    if (c >= kFirst && c <= kLast)
                        PrintRow(*service, c);
                    else
                        std::cout << CodePointName(c) << '\t' << tablegen::EncodeUtf8(std::u32string(1, c))
                                  << "\tnot in U+4E00–U+9FA5\n";
                }
            }
            destroyProc(service);
        }
    } catch (const std::exception& error) {
        status = Fail(std::string("the plug-in failed: ") + error.what(), 1);
    }
    std::cout.flush();
    dlclose(library);
    return status;
}
