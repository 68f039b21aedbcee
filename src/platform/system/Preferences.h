#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "platform/core/Sole.h"

namespace Platform {

class PreferenceFile;

/// What is kept between runs: integers, floats and texts by key. Reading and writing touch only memory; Save commits.
/// For the main thread.
class Preferences final : public Sole<Preferences> {
public:
    /// A text may hold any bytes.
    using Value = std::variant<std::int64_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Without a folder nothing outlives the process. Raises an error, worded for the player, when the folder cannot
    /// be used or another running copy has it. A damaged store is moved aside, and a new one begun.
    explicit Preferences(const std::filesystem::path& folder = {});
    ~Preferences();

    // A key that is absent, or holds another kind of value, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, std::int64_t value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void Set(std::string_view key, Value value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Commits every change since the last save, or none. The first of a run of failures is logged, and each later
    /// save tries again.
    static bool Save();

    /// Where a damaged store found at launch was kept; empty when there was none.
    static const std::string& DamagedCopy();

    /// What the next launch would read, straight from the store.
    static std::optional<Value> Committed(std::string_view key);

private:
    template <class T>
    static const T* Find(std::string_view key);

    std::unique_ptr<PreferenceFile> file;
    Values values;
    Keys changed;
    bool failing = false;
};

}  // namespace Platform
