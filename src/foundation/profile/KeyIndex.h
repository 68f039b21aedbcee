#pragma once

#include <span>
#include <string>
#include <vector>

/// The stored list of the profile's keys: a count, and one key in each numbered slot. Slots are only ever added, so
/// a key may stand in several, and a cleared key stays listed.
namespace Game::KeyIndex {

/// Mends a count that cannot be true.
std::vector<std::string> PullKeysList();

/// The store's next save commits them.
void PushNewKeys(std::span<const std::string> keys);

}  // namespace Game::KeyIndex
