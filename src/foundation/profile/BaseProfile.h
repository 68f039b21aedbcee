#pragma once

#include "foundation/serialization/KorvaSerializier.h"

namespace Game {

/// The settings that a progress reset keeps. Each member's name is its key.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

/// Everything that is saved, by key. Reading and storing touch only memory; a flush every few seconds, and one when
/// the application pauses or quits, carries the changes to the preference store.
///
/// A value may be of any type that KorvaSerializier knows. It is copied, except that a shared_ptr is held as it is:
/// what its object holds at the flush after a store is what gets written.
class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr std::string_view KeysSerializationKey = "SomeKey";
    static constexpr std::string_view ArrayLengthInteline = "Length";
    static constexpr float SerializationCooldown = 3;  ///< s of game time between flushes

    class NullValueStoredExeption : public Error {
    public:
        explicit NullValueStoredExeption(std::string_view key) : Error("BaseProfile: no value with key = {}", key) {}
    };

    // Values. Numbers, flags, texts and enumeration members convert into one another; any other mismatch raises an
    // error. A damaged save never does: there the key only loses its value, and that is logged.

    template <class T>
    static void StoreValue(const T& value, std::string_view key) {
        Change(key).Set(value);
    }

    /// A key without a value is given the default.
    template <class T>
    static T ResolveValue(std::string_view key, T defaultValue) {
        if (std::optional<T> value = Find<T>(key)) return *std::move(value);
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// Raises NullValueStoredExeption for a key without a value.
    template <class T>
    static T GetValue(std::string_view key) {
        if (std::optional<T> value = Find<T>(key)) return *std::move(value);
        throw NullValueStoredExeption(key);
    }

    /// Zero, or none, for a key without a value. An unknown key is logged, and stays unknown.
    template <class T>
    static T ResolveValueWitoutDefault(std::string_view key) {
        ReportIfUnknown(key);
        return Find<T>(key).value_or(T());
    }

    static void ClearValue(std::string_view key);
    /// Asks the preference store, so a new key is not there before its flush.
    static bool HasKey(std::string_view key);

    // Arrays: the length under the key and "Length", and each element under the key and its index.

    template <class List>
    static void StoreArray(const List& values, std::string_view key) {
        StoreValue(static_cast<int>(std::size(values)), LengthKey(key));
        int index = 0;
        for (const auto& value : values) StoreValue(value, ElementKey(key, index++));
    }

    /// Empty when there is none.
    template <class T>
    static std::vector<T> ResolveArray(std::string_view key) {
        std::vector<T> values;
        const int length = ResolveLength(key, 0);
        for (int i = 0; i < length; ++i) values.push_back(ResolveValueWitoutDefault<T>(ElementKey(key, i)));
        return values;
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, std::string_view key) {
        const int length = std::max(ResolveLength(key, 0), 0);
        StoreValue(length + 1, LengthKey(key));
        StoreValue(value, ElementKey(key, length));
    }

    static bool IsArrayExist(std::string_view key) { return ResolveLength(key, NoArray) != NoArray; }
    static void ClearArray(std::string_view key);

    // Settings that several parts of the game share

    static float SoundVolume() { return static_cast<float>(ResolveValue("SoundVolume", 1.0)); }
    static void SetSoundVolume(float volume) { StoreValue<double>(volume, "SoundVolume"); }
    static float MusicVolume() { return ResolveValue("MusicVolume", 1.f); }
    static void SetMusicVolume(float volume) { StoreValue(volume, "MusicVolume"); }
    static bool SkipTraining() { return ResolveValue("SkipTraining", false); }
    static void SetSkipTraining(bool skip) { StoreValue(skip, "SkipTraining"); }

    // The profile as a whole

    /// Replaces what is in memory with what is stored.
    static void Load();
    /// One physics step of the countdown to the next flush.
    static void CountDown();
    /// Encodes the changes on the worker, and writes them over the next frames.
    static void ParallelThreadSerialize();
    /// Everything stored so far is committed when this returns.
    static void MainThreadSerialize();

    /// Empties the preference store. The running game keeps the values that it has in memory.
    static void ClearProfile();
    /// The progress reset. Settings, achievements and running totals stay.
    static void ClearBaseProfileWithoutSystemSettings();

private:
    static constexpr int NoArray = -1;

    template <class T>
    static std::optional<T> Find(std::string_view key) {
        std::optional<T> found;
        Read(key, [&](const AnyValue& value) { found = value.To<T>(); });
        return found;
    }

    /// Calls `convert` if the key has a value.
    static void Read(std::string_view key, FunctionRef<void(const AnyValue&)> convert);
    /// The key's place in memory, marked for the next flush.
    static AnyValue& Change(std::string_view key);
    static void ReportIfUnknown(std::string_view key);

    static int ResolveLength(std::string_view key, int defaultLength);
    static std::string LengthKey(std::string_view key);
    static std::string ElementKey(std::string_view key, int index);
};

}  // namespace Game
