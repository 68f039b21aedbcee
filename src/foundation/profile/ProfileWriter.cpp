/*
 * Turns batches of values into JSON texts and writes them to the preference store, saving after
 * each batch. In the background the worker encodes and the main-thread queue settles the writes
 * one by one; WriteNow does both before it returns. Both ways share IsSettled, so a write that one
 * has finished is skipped by the other.
 */
#include "foundation/profile/ProfileWriter.h"

#include "foundation/scheduling/MainThreadExecuter.h"
#include "foundation/serialization/KorvaSerializier.h"
#include "platform/system/Preferences.h"
#include "platform/system/Worker.h"

namespace Game {
namespace {

using Batch = ProfileWriter::Batch;

/// A value that cannot be encoded does not hold up the others.
void Encode(Batch& batch) {
    bool failed = false;
    for (ProfileWriter::Write& write : batch) {
        try {
            write.Text = KorvaSerializier::JSONSerialize(write.Value);
        } catch (const Error& error) {
            Log::Warning("{}: {}", write.StoreKey, error.what());
            failed = true;
        }
    }
    if (failed) Log::Error("Serialization goes wrong");
}

// Text is empty when encoding failed, and the store then keeps the key's earlier value.
void Settle(ProfileWriter::Write& write) {
    if (!std::exchange(write.IsSettled, true) && !write.Text.empty()) Preferences::SetText(write.StoreKey, write.Text);
}

/// On the worker.
void Serialize(const std::shared_ptr<Batch>& batch) {
    Encode(*batch);
    // A batch of 3 queues 4 tasks, with the save last. Each write task shares ownership of the
    // batch, which may by then have left underWay.
    for (size_t i = 0; i < batch->size(); ++i) MainThreadExecuter::Run([batch, i] { Settle((*batch)[i]); });
    MainThreadExecuter::Run([] { Preferences::Save(); });
}

}  // namespace

ProfileWriter::~ProfileWriter() {
    // What is still queued must not reach a later engine's store.
    for (const std::shared_ptr<Batch>& batch : underWay) {
        for (Write& write : *batch) write.IsSettled = true;
    }
}

void ProfileWriter::WriteInBackground(Batch batch) {
    // Without the executer nothing would run the queued writes.
    if (!MainThreadExecuter::Instance()) return WriteNow(std::move(batch));
    std::erase_if(underWay, [](const auto& old) { return std::ranges::all_of(*old, &Write::IsSettled); });
    Worker::Run([shared = underWay.emplace_back(std::make_shared<Batch>(std::move(batch)))] { Serialize(shared); });
}

void ProfileWriter::WriteNow(Batch batch) {
    Worker::Finish();
    // Older batches go first, so the newest value of a key is the one that stays. Their queued
    // tasks then find the writes settled.
    for (const std::shared_ptr<Batch>& earlier : std::exchange(underWay, {})) std::ranges::for_each(*earlier, Settle);
    Encode(batch);
    std::ranges::for_each(batch, Settle);
    Preferences::Save();
}

void ProfileWriter::Drop(std::string_view storeKey) {
    for (const std::shared_ptr<Batch>& batch : underWay) {
        for (Write& write : *batch) write.IsSettled |= write.StoreKey == storeKey;
    }
}

}  // namespace Game
