/*
 * Holds the preferences in a map, and beside it the set of keys altered since the last successful
 * save. Set and the deletions update both, and Save hands both to the file. The static methods
 * work on the object that Current() returns, so one must exist before they are called.
 */
#include "platform/system/Preferences.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/system/detail/PreferenceFile.h"

namespace Platform {

Preferences::Preferences(const std::filesystem::path& folder) {
    // The member `file` is declared before `values`, so in an initialiser list it would be given a
    // map that is not yet constructed.
    file = std::make_unique<PreferenceFile>(folder, values);
}

Preferences::~Preferences() {
    // The message of the first failure promised another try, and there is none left.
    if (failing && !changed.empty()) {
        Log::Error("{} changes could not be saved to {}, and are lost", changed.size(), file->Path());
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) {
    // The result points into the map, so it must not be kept across a change to that key. It is
    // null for a missing key and for a value of another type.
    const auto entry = Current().values.find(key);
    return entry == Current().values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const std::int64_t* value = Find<std::int64_t>(key);
    // Integers are stored in 64 bits. One that does not fit, such as 3'000'000'000 in a 32-bit
    // int, gives the fallback and is not cut short.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    Preferences& self = Current();
    // An equal value marks nothing, so Save may have no work to do. The type counts as well:
    // integer 1 and float 1 differ.
    if (const auto entry = self.values.find(key); entry != self.values.end() && entry->second == value) return;
    self.values.insert_or_assign(std::string(key), std::move(value));
    self.changed.emplace(key);
}

bool Preferences::Has(std::string_view key) {
    return Current().values.contains(key);
}

void Preferences::Delete(std::string_view key) {
    // A deleted key stays in `changed` while `values` lacks it, which is how a deletion differs
    // from a new value.
    if (Current().values.erase(std::string(key)) > 0) Current().changed.emplace(key);
}

void Preferences::DeleteAll() {
    // The keys have to be noted before the map is cleared.
    for (const auto& [key, value] : Current().values) Current().changed.insert(key);
    Current().values.clear();
}

bool Preferences::Save() {
    Preferences& self = Current();
    if (self.changed.empty()) return true;
    try {
        self.file->Commit(self.values, self.changed);
    } catch (const Error& error) {
        // The game saves every few seconds, and one message says it all.
        if (!std::exchange(self.failing, true)) {
            Log::Error("cannot save to {} ({}); the last save is intact, and the next will try again",
                       self.file->Path(), error.what());
        }
        return false;
    }
    if (std::exchange(self.failing, false)) Log::Info("saving works again");
    // Reached only after a successful commit. After a failure the keys stay, and the next save
    // covers them again.
    self.changed.clear();
    return true;
}

const std::string& Preferences::DamagedCopy() {
    return Current().file->DamagedCopy();
}

std::optional<Preferences::Value> Preferences::Committed(std::string_view key) {
    return Current().file->Read(std::string(key));
}

}  // namespace Platform
