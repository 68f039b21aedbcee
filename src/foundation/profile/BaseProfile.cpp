/*
 * Keeps the profile's values in a memory cache and carries changes to the preference store in
 * batches. Load fills the cache from the key index; Change is the way in for stores, and Read the
 * way out for lookups. A changed key waits in ListOfChanges until TakeChanges copies its value
 * into a batch, which the Writer encodes and writes either in the background or before returning.
 * Clearing does not wait for a flush and acts on the store at once.
 */
#include "foundation/profile/BaseProfile.h"

#include "foundation/profile/KeyIndex.h"
#include "foundation/profile/ProfileWriter.h"
#include "platform/core/Hash.h"
#include "platform/system/Preferences.h"

namespace Game {
namespace {

/// No array is longer than the profile has keys, but one this short is believed even if its elements are missing.
constexpr int AlwaysPlausibleLength = 1024;

struct CachedValue {
    AnyValue Value;
    bool IsChanged = false;   ///< it is in ListOfChanges
    bool IsAsLoaded = false;  ///< the game has not stored it in this run, so its type is not to be trusted
};

struct Profile {
    TextMap<CachedValue> TempPrefs;
    std::vector<std::string> ListOfChanges;  ///< since the last flush
    std::vector<std::string> ListOfKeys;
    std::vector<std::string> ListOfNewKeys;  ///< not in the index yet
    float RemainingCooldown = BaseProfile::SerializationCooldown;
    ProfileWriter Writer;
};

PerEngine<Profile> profile;

std::string StoreKey(std::string_view key) {
    return std::string(BaseProfile::SerializationPrefix).append(key);
}

CachedValue* FindCached(std::string_view key) {
    const auto found = profile->TempPrefs.find(key);
    return found == profile->TempPrefs.end() ? nullptr : &found->second;
}

/// No more than a warning: the index keeps cleared keys, so every load after a reset meets some.
void ReportLoadError(std::string_view key) {
    Log::Warning("BaseProfile: Error loading value with key = {0}", key);
}

AnyValue PullValue(const std::string& storeKey) {
    try {
        return KorvaSerializier::JSONDeserialize(Preferences::GetText(storeKey));
    } catch (const Error&) {
        ReportLoadError(storeKey);
        return {};
    }
}

/// Begins a flush: takes copies of the changed values, and lists the new keys.
ProfileWriter::Batch TakeChanges() {
    ProfileWriter::Batch batch;
    batch.reserve(profile->ListOfChanges.size());
    for (const std::string& key : profile->ListOfChanges) {
        if (CachedValue* cached = FindCached(key)) {
            // The mark is taken off so that the next store lists the key again. The deep copy
            // keeps later changes by the game away from what the worker reads.
            cached->IsChanged = false;
            batch.push_back({.StoreKey = StoreKey(key), .Value = cached->Value.DeepCopy()});
        }
    }
    profile->ListOfChanges.clear();
    KeyIndex::PushNewKeys(std::exchange(profile->ListOfNewKeys, {}));
    // Any flush restarts the 3 s, so a forced one also postpones the next in the background.
    profile->RemainingCooldown = BaseProfile::SerializationCooldown;
    return batch;
}

}  // namespace

// Values

AnyValue& BaseProfile::Change(std::string_view key) {
    CachedValue* cached = FindCached(key);
    if (!cached) {
        cached = &profile->TempPrefs[std::string(key)];
        // The index may name a key twice, and ClearValue takes only one entry off this list. While
        // another is left, the key needs no new slot.
        if (std::ranges::find(profile->ListOfKeys, key) == profile->ListOfKeys.end()) {
            profile->ListOfKeys.emplace_back(key);
            profile->ListOfNewKeys.emplace_back(key);
        }
    }
    // IsChanged lets a key be listed only once, so ten stores between two flushes make one write.
    if (!std::exchange(cached->IsChanged, true)) profile->ListOfChanges.emplace_back(key);
    cached->IsAsLoaded = false;
    return cached->Value;
}

void BaseProfile::Read(std::string_view key, FunctionRef<void(const AnyValue&)> convert) {
    CachedValue* cached = FindCached(key);
    if (!cached || !cached->Value) return;
    try {
        convert(cached->Value);
    } catch (const Error&) {
        // A mismatch in a value that came from the save empties it, and ResolveValue then stores
        // its default. For a value stored in this run the error goes on to the caller.
        if (!cached->IsAsLoaded) throw;
        ReportLoadError(StoreKey(key));
        cached->Value = {};
    }
}

void BaseProfile::ReportIfUnknown(std::string_view key) {
    if (!FindCached(key)) ReportLoadError(key);
}

void BaseProfile::ClearValue(std::string_view key) {
    std::erase(profile->ListOfChanges, key);
    const auto listed = std::ranges::find(profile->ListOfKeys, key);
    if (listed != profile->ListOfKeys.end()) profile->ListOfKeys.erase(listed);
    profile->TempPrefs.erase(std::string(key));
    // A batch under way may still hold an older value, and writing that after the deletion would
    // bring the key back.
    profile->Writer.Drop(StoreKey(key));
    Preferences::Delete(StoreKey(key));
}

bool BaseProfile::HasKey(std::string_view key) {
    return Preferences::Has(StoreKey(key));
}

// Arrays

std::string BaseProfile::LengthKey(std::string_view key) {
    return std::string(key).append(ArrayLengthInteline);
}

std::string BaseProfile::ElementKey(std::string_view key, int index) {
    return fmt::format("{}{}", key, index);
}

int BaseProfile::ResolveLength(std::string_view key, int defaultLength) {
    const std::string lengthKey = LengthKey(key);
    const int length = ResolveValue(lengthKey, defaultLength);
    // With 300 cached keys, a length of 1000 is accepted and one of 5000 is replaced by the
    // default, which keeps a damaged number from driving very long loops over the elements.
    if (length <= AlwaysPlausibleLength || length <= std::ssize(profile->TempPrefs)) return length;
    ReportLoadError(StoreKey(lengthKey));
    StoreValue(defaultLength, lengthKey);
    return defaultLength;
}

void BaseProfile::ClearArray(std::string_view key) {
    const int length = ResolveLength(key, 0);
    if (length == 0) return;
    for (int i = 0; i < length; ++i) ClearValue(ElementKey(key, i));
    // The length becomes 0 instead of being cleared, so IsArrayExist still returns true.
    StoreValue(0, LengthKey(key));
}

// The profile as a whole

void BaseProfile::Load() {
    profile->ListOfKeys = KeyIndex::PullKeysList();
    profile->TempPrefs.clear();
    for (const std::string& key : profile->ListOfKeys) {
        // A key that the index lists twice is decoded once.
        if (!FindCached(key)) profile->TempPrefs[key] = {.Value = PullValue(StoreKey(key)), .IsAsLoaded = true};
    }
}

void BaseProfile::CountDown() {
    profile->RemainingCooldown -= Time::StepLength;
    if (profile->RemainingCooldown <= 0) ParallelThreadSerialize();
}

void BaseProfile::ParallelThreadSerialize() {
    profile->Writer.WriteInBackground(TakeChanges());
}

void BaseProfile::MainThreadSerialize() {
    profile->Writer.WriteNow(TakeChanges());
}

void BaseProfile::ClearProfile() {
    Preferences::DeleteAll();
}

}  // namespace Game
