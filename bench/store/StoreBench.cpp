#include <filesystem>

#include "platform/system/Preferences.h"
#include "support/Budget.h"
#include "support/TemporaryFolder.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

constexpr int Keys = 200;
constexpr double BytesPerKiB = 1024;

double BytesOnDisk(const std::filesystem::path& folder) {
    double bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.is_regular_file()) bytes += static_cast<double>(file.file_size());
    }
    return bytes;
}

/// Each save commits 200 changed keys to a store on disk, and has reached the disk when it returns.
void SaveOf200Keys(benchmark::State& state) {
    const TemporaryFolder folder;
    std::optional<Preferences> store(std::in_place, folder.Path());
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int key = 0; key < Keys; ++key) Preferences::SetText(fmt::format("Key{}", key), fmt::format("{}", round));
        Preferences::Save();
    }
    // What a full disk would have to make room for, however long the game has been saving.
    state.counters["KiB"] = BytesOnDisk(folder.Path()) / BytesPerKiB;
    store.reset();
}
BENCHMARK(SaveOf200Keys)->Iterations(500);

const Budget saveTime("A save of 200 changed keys, on disk, well within a frame", 2, "ms",
                      [](const Results& results) { return results.Milliseconds("SaveOf200Keys"); });
const Budget storeSize("The store and its log after 500 such saves", 64, "KiB",
                       [](const Results& results) { return results.Counter("SaveOf200Keys", "KiB"); });

}  // namespace
}  // namespace Platform
