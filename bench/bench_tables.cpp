// Loading and indexing a content set of realistic size (156 tables, about 30 MB of JSON, the item
// table with 20,000 rows), beside a plain simdjson parse of the same bytes as the yardstick.
//
//   BM_SimdjsonParse          parse only (DOM), text in memory
//   BM_LoadAndIndexFromText   the table reader and the id index, text in memory
//   BM_LoadAndIndexFromFiles  FileUtility::LoadJson from the content folder, then the index
//   BM_AccessorsFromFiles     every catalogue accessor's Instance() from a fresh start
//
// A load keeps its tables, as the program does, until the iteration is over; they are then torn
// down outside the timing. The two loads report to_parse: their time over the parse's, both on
// this thread's processor clock (file reading included: the kernel's time counts on it too), from
// the last runs in this process, and teardown_to_parse: the teardown of the tables over the parse.
// Run the parse with them for the figures.
#include "engine/Application.h"
#include "engine/Log.h"
#include "tables/ArticleAttrModel.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DailyTimeModel.h"
#include "tables/DialogueModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "tables/GardenBGModel.h"
#include "ui/resources/IdIndex.h"
#include "tables/IconModel.h"
#include "tables/ItemModel.h"
#include "tables/LoadingModel.h"
#include "tables/NametoPicModel.h"
#include "tables/RPdiagramModel.h"
#include "tables/RewardModel.h"
#include "tables/SPDialogueModel.h"
#include "tables/SkeletonActionModel.h"
#include "ui/resources/TableRegistry.h"
#include "tables/TexIconModel.h"
#include "ui/resources/FileUtility.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>

namespace Norvane {

// The shape of the tables the benchmark adds to reach a full content set.
struct BenchRow {
    int id = 0;
    int type = 0;
    int chr = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int weight = 0;
    float rate = 0;
    bool enabled = false;
    std::string name;
    std::string desc;
    std::string param;
};
NORVANE_DECLARE_TABLE(BenchRow);
NORVANE_TABLE_SCHEMA(BenchRow, BenchRowTable, id, type, chr, value1, value2, value3, weight, rate, enabled, name,
                     desc, param)

namespace {

namespace fs = std::filesystem;

struct BenchTable {
    std::string file;  // "Data/Table/..."
    std::string text;
    std::function<std::size_t(const std::string&)> loadText;  // rows read and indexed
    std::function<std::size_t(std::string_view)> loadFile;
};

template <class Row>
std::size_t Index(const TableOf<Row>& t) {
    IdIndex byId;  // as the accessors index their rows
    byId.Reserve(t.TableData.size());
    for (std::size_t i = 0; i < t.TableData.size(); ++i) byId.TryInsert(t.TableData[i].id, static_cast<std::uint32_t>(i));
    return byId.size();
}

// The tables the loads of this iteration made.
std::vector<std::shared_ptr<const void>>& Loaded() {
    static std::vector<std::shared_ptr<const void>> tables;
    return tables;
}

template <class Row>
void Bind(BenchTable& t) {
    t.loadText = [](const std::string& text) -> std::size_t {
        auto table = std::make_shared<TableOf<Row>>();
        JsonReadError error;
        if (!ReadJson(text, *table, error)) return 0;
        Loaded().push_back(table);
        return Index(*table);
    };
    t.loadFile = [](std::string_view file) -> std::size_t {
        auto table = FileUtility::LoadJson<TableOf<Row>>(file, true);
        if (!table) return 0;
        auto kept = std::make_shared<const TableOf<Row>>(std::move(*table));
        Loaded().push_back(kept);
        return Index(*kept);
    };
}

std::string RandomText(std::mt19937& rng) {
    static const char* pieces[] = {"红", "点", "的", "a", "b", "回忆", " ", "章", "x", "\\\"", "\\n", "猫", "9"};
    std::string s;
    int n = std::uniform_int_distribution<int>(2, 24)(rng);
    for (int i = 0; i < n; ++i) s += pieces[std::uniform_int_distribution<int>(0, 12)(rng)];
    return s;
}

std::string Generate(const TableSchema& schema, int rows, std::mt19937& rng) {
    std::string out = "{\"TableData\":[";
    for (int r = 0; r < rows; ++r) {
        if (r) out += ",\n";
        out += '{';
        for (std::size_t f = 0; f < schema.fieldCount; ++f) {
            const FieldDesc& d = schema.fields[f];
            if (f) out += ',';
            out += '"';
            out += d.name;
            out += "\":";
            switch (d.kind) {
                case FieldKind::Int:
                    out += std::to_string(f == 0 ? r + 1 : std::uniform_int_distribution<int>(-1, 100000)(rng));
                    break;
                case FieldKind::Float: out += std::to_string(std::uniform_real_distribution<float>(0, 10)(rng)); break;
                case FieldKind::Bool: out += rng() % 2 ? "true" : "false"; break;
                case FieldKind::String: out += '"' + RandomText(rng) + '"'; break;
                case FieldKind::IntList: out += "[1,2,3]"; break;
            }
        }
        out += '}';
    }
    out += "]}";
    return out;
}

struct ContentSet {
    fs::path root;
    std::vector<BenchTable> tables;
    std::size_t bytes = 0;

    ContentSet() {
        char pattern[] = "/tmp/bench-tables-XXXXXX";
        root = mkdtemp(pattern);
        Engine::Application::Settings().contentPath = (root / "content").string();
        Engine::Application::Settings().persistentDataPath = (root / "persistent").string();
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        std::mt19937 rng(1234);
        auto add = [&](auto* row, int rows, std::string container) {
            using Row = std::remove_pointer_t<decltype(row)>;
            BenchTable t;
            const TableSchema& schema = TableSchemaOf(static_cast<const Row*>(nullptr));
            if (container.empty()) container = std::string(schema.container);
            t.file = "Data/Table/" + container;
            t.text = Generate(schema, rows, rng);
            Bind<Row>(t);
            fs::path path = root / "content" / (t.file + ".json");
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << t.text;
            bytes += t.text.size();
            tables.push_back(std::move(t));
        };
        add(static_cast<Item*>(nullptr), 20000, "");
        add(static_cast<Doc*>(nullptr), 12000, "");
        add(static_cast<Dialogue*>(nullptr), 6000, "");
        add(static_cast<ArticleAttr*>(nullptr), 2500, "");
        add(static_cast<SPDialogue*>(nullptr), 2000, "");
        add(static_cast<Reward*>(nullptr), 6000, "");
        add(static_cast<TexIcon*>(nullptr), 8000, "");
        add(static_cast<ConstData*>(nullptr), 800, "");
        add(static_cast<ErrorCode*>(nullptr), 600, "");
        add(static_cast<Character*>(nullptr), 40, "");
        add(static_cast<Loading*>(nullptr), 300, "");
        add(static_cast<RPdiagram*>(nullptr), 600, "");
        add(static_cast<Icon*>(nullptr), 300, "");
        add(static_cast<NametoPic*>(nullptr), 400, "");
        add(static_cast<SkeletonAction*>(nullptr), 500, "");
        add(static_cast<DailyTime*>(nullptr), 60, "");
        add(static_cast<GardenBG*>(nullptr), 60, "");
        // The feature tables: sizes from a few rows to a few thousand.
        for (int i = 0; static_cast<int>(tables.size()) < 156; ++i) {
            int rows = i % 10 == 0 ? 1500 : (i % 3 == 0 ? 500 : 100);
            add(static_cast<BenchRow*>(nullptr), rows, "Feature" + std::to_string(i) + "Table");
        }
    }
    ~ContentSet() { fs::remove_all(root); }
};

ContentSet& Content() {
    static ContentSet set;
    return set;
}

void Report(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Content().bytes));
    state.counters["tables"] = static_cast<double>(Content().tables.size());
    state.counters["MB"] = static_cast<double>(Content().bytes) / 1e6;
}

double ThreadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Processor time per iteration of the last run of the parse, or 0 before it ran.
double& ParseNanoseconds() {
    static double ns = 0;
    return ns;
}

// Processor time per iteration (nanoseconds) of the work and of the teardown of its tables.
struct Times {
    double work = 0;
    double teardown = 0;
};

// Runs the benchmark loop; the tables an iteration loaded are torn down outside its timing.
template <class Body>
Times TimedLoop(benchmark::State& state, Body&& body) {
    Times t;
    for (auto _ : state) {
        const double start = ThreadNanoseconds();
        body();
        const double done = ThreadNanoseconds();
        state.PauseTiming();
        Loaded().clear();
        t.teardown += ThreadNanoseconds() - done;
        state.ResumeTiming();
        t.work += done - start;
    }
    if (state.iterations() > 0) {
        t.work /= static_cast<double>(state.iterations());
        t.teardown /= static_cast<double>(state.iterations());
    }
    return t;
}

void ReportToParse(benchmark::State& state, const Times& t) {
    if (ParseNanoseconds() <= 0) return;
    state.counters["to_parse"] = t.work / ParseNanoseconds();
    state.counters["teardown_to_parse"] = t.teardown / ParseNanoseconds();
}

void BM_SimdjsonParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    ParseNanoseconds() = TimedLoop(state, [&] {
        for (const BenchTable& t : Content().tables) {
            simdjson::dom::element root;
            auto error = parser.parse(t.text).get(root);
            benchmark::DoNotOptimize(error);
            benchmark::DoNotOptimize(root);
        }
    }).work;
    Report(state);
}
BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond);

void BM_LoadAndIndexFromText(benchmark::State& state) {
    std::size_t rows = 0;
    const Times times = TimedLoop(state, [&] {
        for (const BenchTable& t : Content().tables) rows += t.loadText(t.text);
    });
    benchmark::DoNotOptimize(rows);
    Report(state);
    ReportToParse(state, times);
}
BENCHMARK(BM_LoadAndIndexFromText)->Unit(benchmark::kMillisecond);

void BM_LoadAndIndexFromFiles(benchmark::State& state) {
    std::size_t rows = 0;
    const Times times = TimedLoop(state, [&] {
        for (const BenchTable& t : Content().tables) rows += t.loadFile(t.file);
    });
    benchmark::DoNotOptimize(rows);
    Report(state);
    ReportToParse(state, times);
}
BENCHMARK(BM_LoadAndIndexFromFiles)->Unit(benchmark::kMillisecond);

void BM_AccessorsFromFiles(benchmark::State& state) {
    Content();
    std::size_t rows = 0;
    for (auto _ : state) {
        TableRegistry::ResetAll();
        rows += ItemModel::Instance().Rows().size() + DocModel::Instance().Rows().size() +
                DialogueModel::Instance().Rows().size() + ArticleAttrModel::Instance().Rows().size() +
                SPDialogueModel::Instance().Rows().size() + RewardModel::Instance().Rows().size() +
                TexIconModel::Instance().Rows().size() + ConstDataModel::Instance().Rows().size() +
                ErrorCodeModel::Instance().Rows().size() + CharacterModel::Instance().Rows().size() +
                LoadingModel::Instance().Rows().size() + RPdiagramModel::Instance().Rows().size() +
                IconModel::Instance().Rows().size() + NametoPicModel::Instance().Rows().size() +
                SkeletonActionModel::Instance().Rows().size() + DailyTimeModel::Instance().Rows().size() +
                GardenBGModel::Instance().Rows().size();
    }
    TableRegistry::ResetAll();
    benchmark::DoNotOptimize(rows);
    // Bytes of the catalogue tables only.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < 17; ++i) bytes += Content().tables[i].text.size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_AccessorsFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Norvane

BENCHMARK_MAIN();
