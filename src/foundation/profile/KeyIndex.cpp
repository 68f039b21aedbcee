#include "foundation/profile/KeyIndex.h"

#include "foundation/profile/BaseProfile.h"
#include "platform/system/Preferences.h"

namespace Game::KeyIndex {
namespace {

/// After this many missing slots in a row the index is over, whatever its count says.
constexpr int LongestGap = 1024;

std::string IndexKey(auto suffix) {
    return fmt::format("{}{}{}", BaseProfile::SerializationPrefix, BaseProfile::KeysSerializationKey, suffix);
}

std::string CountKey() {
    return IndexKey(BaseProfile::ArrayLengthInteline);
}

}  // namespace

std::vector<std::string> PullKeysList() {
    // A count that is no integer reads as negative, and the slots are then sought without it.
    const int count = Preferences::Has(CountKey()) ? Preferences::GetInt(CountKey(), -1) : 0;
    if (count == 0) Log::Info("List of keys is empty.");

    std::vector<std::string> keys;
    int slot = 0;
    int usedSlots = 0;
    for (; slot != count && slot - usedSlots < LongestGap; ++slot) {
        if (!Preferences::Has(IndexKey(slot))) continue;
        keys.push_back(Preferences::GetText(IndexKey(slot)));
        usedSlots = slot + 1;
    }
    if (slot != count) Preferences::SetInt(CountKey(), usedSlots);
    return keys;
}

void PushNewKeys(std::span<const std::string> keys) {
    if (keys.empty()) return;
    std::int64_t count = Preferences::GetInt(CountKey());
    for (const std::string& key : keys) Preferences::SetText(IndexKey(count++), key);
    Preferences::SetInt(CountKey(), count);
}

}  // namespace Game::KeyIndex
