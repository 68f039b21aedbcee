#pragma once

#include "foundation/serialization/AnyValue.h"

namespace Game {

/// Carries batches of changed values to the preference store, in order, and commits after each.
class ProfileWriter {
public:
    struct Write {
        std::string StoreKey;
        AnyValue Value;          ///< a copy, which the worker may read
        std::string Text;        ///< the worker fills it in; empty when the value cannot be encoded
        bool IsSettled = false;  ///< written or dropped; for the main thread only
    };
    using Batch = std::vector<Write>;

    ~ProfileWriter();

    /// The worker encodes, and the main-thread queue spreads the writes over the next frames.
    void WriteInBackground(Batch batch);

    /// First finishes the batches that are under way.
    void WriteNow(Batch batch);

    /// Keeps the batches that are under way from writing this key.
    void Drop(std::string_view storeKey);

private:
    std::vector<std::shared_ptr<Batch>> underWay;  ///< the oldest first
};

}  // namespace Game
