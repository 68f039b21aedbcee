#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {

/// A map that is walked in the order of insertion, so that no run depends on hashes or addresses. Keys only need
/// `==`, and look-up is a search from the front: it is meant for dozens of entries, not for thousands.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// None when the key is absent. Adding or removing an entry invalidates the pointer.
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    template <class K>
    Value& operator[](const K& key) {
        Value* found = Find(key);
        return found ? *found : Append(Key(key), Value());
    }

    /// Adds a key that is known to be absent.
    Value& Append(Key key, Value value) { return entries.emplace_back(std::move(key), std::move(value)).second; }

    template <class K>
    bool Remove(const K& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace Platform
