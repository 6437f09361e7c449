// The reading service against its floor and against ICU's transliterators.
//
// Floors: building a service against copying the table's text with memcpy; a query against
// reading a cell by reference. Peer: ICU "Han-Latin" (Pinyin) and "Han-Latin; Latin-Bopomofo"
// (Zhuyin), one character at a time.
#include <benchmark/benchmark.h>
#include <elf.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "service/Rubydata.h"

namespace {
using table_shape::kFirstCodePoint;
using table_shape::kLastCodePoint;
using table_shape::kCellsPerRow;
using table_shape::kPinyin;

struct ServiceDeleter {
    void operator()(Rubydata* service) const { DestroyRubydata(service); }
};
using Service = std::unique_ptr<Rubydata, ServiceDeleter>;

Service MakeService() { return Service(static_cast<Rubydata*>(CreateRubydata(nullptr))); }

const Rubydata& SharedService()
{
    static const Service service = MakeService();
    return *service;
}

// Code points in a scattered order, so that queries do not walk the table in sequence.
std::vector<std::uint32_t> ScatteredCodePoints()
{
    std::vector<std::uint32_t> points;
    const std::uint32_t count = kLastCodePoint - kFirstCodePoint + 1;
    for (std::uint32_t i = 0; i < count; ++i) points.push_back(kFirstCodePoint + (i * 7919u) % count);
    return points;
}

void BM_BuildService(benchmark::State& state)
{
    for (auto _ : state) {
        Service service = MakeService();
        benchmark::DoNotOptimize(service->table->items);
    }
    const ReadingTable& table = *SharedService().table;
    state.counters["cells"] = table.itemCount;
    state.counters["bytes_per_instance"] = static_cast<double>(
        sizeof(Rubydata) + sizeof(ReadingTable) + table.capacity * sizeof(WideString));
}
BENCHMARK(BM_BuildService)->Unit(benchmark::kMillisecond);

// Floor of a build: one memcpy of all the characters of the table.
void BM_FloorCopyTableText(benchmark::State& state)
{
    std::vector<char32_t> text;
    const ReadingTable& table = *SharedService().table;
    for (std::uint32_t i = 0; i < table.itemCount; ++i) {
        const std::u32string cell = table.items[i].ToUTF32();
        text.insert(text.end(), cell.c_str(), cell.c_str() + cell.size() + 1);
    }
    std::vector<char32_t> copy(text.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), text.data(), text.size() * sizeof(char32_t));
        benchmark::ClobberMemory();
    }
    state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FloorCopyTableText)->Unit(benchmark::kMillisecond);

void Query(benchmark::State& state, WideString (IRubyLibData::*query)(const std::uint32_t&))
{
    IRubyLibData& data = const_cast<Rubydata&>(SharedService());
    const std::vector<std::uint32_t> points = ScatteredCodePoints();
    std::size_t i = 0;
    for (auto _ : state) {
        WideString answer = (data.*query)(points[i]);
        benchmark::DoNotOptimize(answer);
        if (++i == points.size()) i = 0;
    }
}

void BM_Query(benchmark::State& state) { Query(state, &IRubyLibData::GetPinyin); }
BENCHMARK(BM_Query);

void BM_ZhuyinQuery(benchmark::State& state) { Query(state, &IRubyLibData::GetZhuyin); }
BENCHMARK(BM_ZhuyinQuery);

// Floor of a query: find the cell and read it through a reference, no copy.
void BM_FloorReadCellByReference(benchmark::State& state)
{
    const ReadingTable& table = *SharedService().table;
    const std::vector<std::uint32_t> points = ScatteredCodePoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const WideString& cell = table.items[(points[i] - kFirstCodePoint) * kCellsPerRow + kPinyin];
        benchmark::DoNotOptimize(cell.Length());
        benchmark::DoNotOptimize(cell.At(0));
        if (++i == points.size()) i = 0;
    }
}
BENCHMARK(BM_FloorReadCellByReference);

void Transliterate(benchmark::State& state, const char* id)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
        icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !transliterator) {
        state.SkipWithError("ICU has no such transliterator");
        return;
    }
    const std::vector<std::uint32_t> points = ScatteredCodePoints();
    std::size_t i = 0;
    for (auto _ : state) {
        icu::UnicodeString text(static_cast<UChar32>(points[i]));
        transliterator->transliterate(text);
        benchmark::DoNotOptimize(text.length());
        if (++i == points.size()) i = 0;
    }
}

void BM_PeerIcuPinyin(benchmark::State& state) { Transliterate(state, "Han-Latin"); }
BENCHMARK(BM_PeerIcuPinyin);

void BM_PeerIcuZhuyin(benchmark::State& state) { Transliterate(state, "Han-Latin; Latin-Bopomofo"); }
BENCHMARK(BM_PeerIcuZhuyin);

// Size of the built bundle, reported once: the file (debug information included in a
// development build) and what the loader maps of it (code and data).
void BM_BundleSize(benchmark::State& state)
{
    std::ifstream file(RUBY_BUNDLE, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    double loaded = -1;
    if (bytes.size() >= sizeof(Elf64_Ehdr)) {
        Elf64_Ehdr header;
        std::memcpy(&header, bytes.data(), sizeof header);
        loaded = 0;
        for (unsigned i = 0; i < header.e_phnum; ++i) {
            const std::size_t at = header.e_phoff + i * sizeof(Elf64_Phdr);
            if (at + sizeof(Elf64_Phdr) > bytes.size()) break;
            Elf64_Phdr segment;
            std::memcpy(&segment, bytes.data() + at, sizeof segment);
            if (segment.p_type == PT_LOAD) loaded += static_cast<double>(segment.p_filesz);
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(loaded);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["loaded_bytes"] = loaded;
}
BENCHMARK(BM_BundleSize)->Iterations(1);

// Prints, after the table, each measurement against its floor or its peer, from the medians
// when the run repeats and from the single runs otherwise.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !medians_.count(name))
                singles_[name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        Ratio("build / memcpy of the table's text", "BM_BuildService", "BM_FloorCopyTableText");
        Ratio("query / reading a cell by reference", "BM_Query", "BM_FloorReadCellByReference");
        Ratio("ICU Han-Latin / Pinyin query", "BM_PeerIcuPinyin", "BM_Query");
        Ratio("ICU Han-Latin; Latin-Bopomofo / Zhuyin query", "BM_PeerIcuZhuyin", "BM_ZhuyinQuery");
    }

private:
    double Time(const std::string& name) const
    {
        if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
        if (const auto s = singles_.find(name); s != singles_.end()) return s->second;
        return 0;
    }
    void Ratio(const char* what, const std::string& a, const std::string& b) const
    {
        if (Time(a) > 0 && Time(b) > 0) std::printf("%-48s %10.1fx\n", what, Time(a) / Time(b));
    }

    std::map<std::string, double> medians_, singles_;
};

// Whether the table is coloured, as --benchmark_color says for the library's own reporter: the
// last --benchmark_color= given, else the variable BENCHMARK_COLOR, else auto. auto colours a
// terminal only; false, no, off, 0, f or n (in any case) turn colour off, any other value on.
// The library keeps its reading of the flag to itself, so this one is taken from the arguments
// before Initialize removes them.
bool ColourWanted(int argc, char** argv)
{
    constexpr std::string_view kFlag = "--benchmark_color=";
    const char* variable = std::getenv("BENCHMARK_COLOR");
    std::string value = variable != nullptr ? variable : "auto";
    for (int i = 1; i < argc; ++i)
        if (const std::string_view arg = argv[i]; arg.substr(0, kFlag.size()) == kFlag)
            value = arg.substr(kFlag.size());
    if (value == "auto") {
        const char* term = std::getenv("TERM");
        return isatty(STDOUT_FILENO) != 0 && term != nullptr && *term != '\0' &&
               std::strcmp(term, "dumb") != 0;
    }
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (value.size() == 1)
        return std::isalnum(static_cast<unsigned char>(value[0])) != 0 &&
               std::strchr("0fn", value[0]) == nullptr;
    return value != "false" && value != "no" && value != "off";
}

}  // namespace

int main(int argc, char** argv)
{
    const bool colour = ColourWanted(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(colour ? benchmark::ConsoleReporter::OO_ColorTabular
                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
