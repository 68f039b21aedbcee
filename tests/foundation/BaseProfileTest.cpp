/*
 * Follows profile values from memory to the preferences and back through a relaunch. A stored
 * value can be read at once, but reaches the store only with a flush: by timer, by a direct call,
 * on losing focus or on quitting. HasKey sees what a flush has written, while Committed sees only
 * what would survive a kill. The remaining tests damage the store and check that the loss stays
 * with the damaged key.
 */
#include "foundation/profile/BaseProfile.h"

#include <thread>

#include "foundation/StoredSamples.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Worker.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using namespace Samples;
using testing::ElementsAre;
using testing::IsEmpty;

class BaseProfileTest : public GameTest {
protected:
    // The last call flushes on the spot, so a test does not start with writes left over from
    // starting the profile.
    BaseProfileTest() {
        RegisterSamples();
        KeepStore();
        StartProfile();
        BaseProfile::MainThreadSerialize();
    }

    /// What a launch would read if the process were killed now.
    static std::optional<int> Committed(std::string_view key) {
        // Takes the key without its prefix and expects JSON text; a key that was never committed
        // gives an empty result.
        const std::optional<Preferences::Value> text = Preferences::Committed(fmt::format("v1_3_{}", key));
        if (!text) return {};
        return KorvaSerializier::JSONDeserialize(std::get<std::string>(*text)).To<int>();
    }

    static void StoreMany(int count, int value) {
        for (int i = 0; i < count; ++i) BaseProfile::StoreValue(value, fmt::format("Key{}", i));
    }

    /// Writes into the store of a game that is not running, and launches it.
    void RelaunchWith(std::initializer_list<std::pair<std::string_view, Preferences::Value>> values) {
        // The game is stopped before the values are set, since a flush on the way out could
        // overwrite them, and started afterwards so that it loads them. Keys need their full
        // prefix here.
        Restart();
        for (const auto& [key, value] : values) Preferences::Set(key, value);
        StartProfile();
    }

    // A key that was never stored is reported by its bare name, one that fails to load from the
    // store with its prefix.
    static std::string LoadError(std::string_view key) {
        return fmt::format("BaseProfile: Error loading value with key = {}", key);
    }
};

TEST_F(BaseProfileTest, TheStoreHoldsTheValuesAndAnIndexThatOnlyGrows) {
    const int first = Preferences::GetInt("v1_3_SomeKeyLength");
    BaseProfile::StoreArray(std::array{Death::Water}, "Deaths");
    BaseProfile::StoreValue(1, "Twice");
    BaseProfile::ClearValue("Twice");
    BaseProfile::StoreValue(2, "Twice");
    // The second value is still only in memory, and HasKey does not count it.
    EXPECT_FALSE(BaseProfile::HasKey("Twice"));
    Relaunch();

    EXPECT_EQ(Preferences::GetText("v1_3_DeathsLength"), R"({"$content":1,"$type":"System.Int32"})");
    EXPECT_EQ(Preferences::GetText("v1_3_Deaths0"), R"({"$content":"Water","$type":"SuicideAchievment+DethType"})");
    std::vector<std::string> index;
    for (int i = first; i < Preferences::GetInt("v1_3_SomeKeyLength"); ++i) {
        index.push_back(Preferences::GetText(fmt::format("v1_3_SomeKey{}", i)));
    }
    // Clearing takes no name out of the index and storing again adds another, so Twice is listed
    // two times for one value.
    EXPECT_THAT(index, ElementsAre("DeathsLength", "Deaths0", "Twice", "Twice"));
    EXPECT_EQ(BaseProfile::GetValue<int>("Twice"), 2);
}

TEST_F(BaseProfileTest, ReadingAMissingKey) {
    EXPECT_THROW(BaseProfile::GetValue<int>("Key"), BaseProfile::NullValueStoredExeption);
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Outfit>>("Key"), nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre(LoadError("Key")));
    EXPECT_EQ(BaseProfile::ResolveValue("Key", 7), 7);
    // The first call stored its default of 7, so the 8 is ignored.
    EXPECT_EQ(BaseProfile::ResolveValue("Key", 8), 7);
}

TEST_F(BaseProfileTest, PlainValuesConvertAndOthersMustFit) {
    BaseProfile::StoreValue(2.5f, "Half");
    BaseProfile::StoreValue("12", "Text");
    BaseProfile::StoreArray(std::array{1, 0}, "Numbers");
    EXPECT_EQ(BaseProfile::GetValue<int>("Half"), 2);
    EXPECT_EQ(BaseProfile::GetValue<std::int64_t>("Text"), 12);
    // The numbers 1 and 0 turn into the enum members with those values.
    EXPECT_THAT(BaseProfile::ResolveArray<Death>("Numbers"), ElementsAre(Death::Water, Death::Fall));
    EXPECT_THAT([] { BaseProfile::GetValue<Outfit>("Half"); }, Raises("invalid cast"));
}

TEST_F(BaseProfileTest, ArraysGrowShrinkAndClear) {
    EXPECT_FALSE(BaseProfile::IsArrayExist("Done"));
    // Appending to an array that does not exist creates it.
    BaseProfile::StoreLastElementOfArray("walk", "Done");
    BaseProfile::StoreLastElementOfArray("jump", "Done");
    Relaunch();
    EXPECT_THAT(BaseProfile::ResolveArray<std::string>("Done"), ElementsAre("walk", "jump"));

    BaseProfile::StoreArray(std::array{"fly"}, "Done");
    EXPECT_THAT(BaseProfile::ResolveArray<std::string>("Done"), ElementsAre("fly"));
    BaseProfile::ClearArray("Done");
    EXPECT_THAT(BaseProfile::ResolveArray<std::string>("Done"), IsEmpty());
    // Clearing removes the elements as well as the length.
    EXPECT_FALSE(BaseProfile::HasKey("Done0"));
}

TEST_F(BaseProfileTest, ASharedObjectIsWrittenAsItIsAtTheFlushAfterAStore) {
    const auto outfit = std::make_shared<Outfit>();
    BaseProfile::StoreValue(outfit, "Outfit");
    EXPECT_EQ(BaseProfile::GetValue<std::shared_ptr<Outfit>>("Outfit"), outfit);
    outfit->Powers[0] = 1;
    // The object is encoded during this call. The later change to 2 has no store after it, so the
    // relaunch does not write it.
    BaseProfile::ParallelThreadSerialize();
    outfit->Powers[0] = 2;
    Relaunch();
    EXPECT_EQ(BaseProfile::GetValue<Outfit>("Outfit").Powers[0], 1);
}

TEST_F(BaseProfileTest, AFlushComesEveryThreeSecondsAndIsSpreadOverFrames) {
    StoreMany(20, 1);
    Play(2.9);
    EXPECT_FALSE(BaseProfile::HasKey("Key0"));
    while (!BaseProfile::HasKey("Key0") && Time::Now() < 3.1f) Frames(1);
    // Five keys are written per frame, so 20 take four frames. The commit follows in a fifth,
    // which is why Key0 is still uncommitted after three more.
    EXPECT_TRUE(BaseProfile::HasKey("Key4"));
    EXPECT_FALSE(BaseProfile::HasKey("Key5"));
    Frames(3);
    EXPECT_EQ(Committed("Key0"), std::nullopt);
    Frames(1);
    EXPECT_EQ(Committed("Key19"), 1);
}

TEST_F(BaseProfileTest, APauseCommitsWhatIsUnderWayAndNoOldWriteFollows) {
    StoreMany(20, 1);
    BaseProfile::ParallelThreadSerialize();
    BaseProfile::StoreValue(2, "Key0");
    Application::SetFocus(false);
    EXPECT_EQ(Committed("Key19"), 1);
    EXPECT_EQ(Committed("Key0"), 2);

    Application::SetFocus(true);
    // Gives the interrupted flush, which still held 1 for Key0, the chance to land late over the
    // 2.
    Frames(10);
    EXPECT_EQ(Committed("Key0"), 2);
}

TEST_F(BaseProfileTest, AQuitWaitsForABusyWorkerAndForTheLastHook) {
    class Straggler final : public Component {
        void OnQuit() override { BaseProfile::StoreValue(3, "LastWord"); }
    };
    // The worker's job sleeps in real time, so the virtual clock is dropped before the relaunch.
    Settings.VirtualClock.reset();
    Relaunch();
    SceneObject::Create("Straggler").Add<Straggler>();
    // Keeps the worker occupied, so that the quit meets a flush still waiting behind this job.
    Worker::Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    StoreMany(20, 1);
    BaseProfile::ParallelThreadSerialize();
    Relaunch();
    EXPECT_EQ(BaseProfile::GetValue<int>("Key19"), 1);
    EXPECT_EQ(BaseProfile::GetValue<int>("LastWord"), 3);
}

TEST_F(BaseProfileTest, AQueuedWriteDoesNotBringAClearedKeyBack) {
    StoreMany(2, 1);
    BaseProfile::ParallelThreadSerialize();
    BaseProfile::ClearValue("Key0");
    Frames(2);
    Relaunch();
    // The index still lists Key0 although its value is gone, so loading it warns.
    EXPECT_THAT(TakeWarnings(), ElementsAre(LoadError("v1_3_Key0")));
    EXPECT_EQ(BaseProfile::ResolveValue("Key0", 9), 9);
    EXPECT_EQ(BaseProfile::ResolveValue("Key1", 9), 1);
}

TEST_F(BaseProfileTest, AValueThatCannotBeEncodedCostsOnlyItself) {
    enum class Unregistered { Member };
    BaseProfile::StoreValue(Unregistered::Member, "Bad");
    BaseProfile::StoreValue(1, "Good");
    BaseProfile::MainThreadSerialize();
    EXPECT_THAT(TakeErrors(), ElementsAre("Serialization goes wrong"));
    EXPECT_EQ(Committed("Good"), 1);
}

TEST_F(BaseProfileTest, AMangledValueCostsOnlyItsKey) {
    StoreMany(2, 1);
    // The last two texts are well formed but cannot become an int: one is a word, the other
    // exceeds 2147483647.
    for (const char* text :
         {"", "{\"$content\":", "{}", R"({"$content":1,"$type":"Lost"})",
          R"({"$content":"many","$type":"System.String"})", R"({"$content":3000000000,"$type":"System.Int64"})"}) {
        RelaunchWith({{"v1_3_Key0", text}});
        EXPECT_EQ(BaseProfile::ResolveValue("Key0", 9), 9) << text;
        EXPECT_EQ(BaseProfile::ResolveValue("Key1", 9), 1) << text;
        EXPECT_THAT(TakeWarnings(), ElementsAre(LoadError("v1_3_Key0"))) << text;
    }
}

TEST_F(BaseProfileTest, AbsurdLengthsAreNotBelieved) {
    BaseProfile::StoreArray(std::array{1}, "List");
    RelaunchWith({{"v1_3_ListLength", R"({"$content":2147483647,"$type":"System.Int32"})"}});
    EXPECT_THAT(BaseProfile::ResolveArray<int>("List"), IsEmpty());

    int generation = 0;
    // Too large, negative and not a number: whichever count the index claims, the old element
    // stays readable and a new key survives the next launch. Each round uses a fresh key, so an
    // earlier round cannot supply its value.
    for (const Preferences::Value& count : {Preferences::Value(2147483647), {-5}, {"many"}}) {
        RelaunchWith({{"v1_3_SomeKeyLength", count}});
        const std::string newKey = fmt::format("New{}", ++generation);
        BaseProfile::StoreValue(generation, newKey);
        Relaunch();
        EXPECT_EQ(BaseProfile::GetValue<int>("List0"), 1);
        EXPECT_EQ(BaseProfile::GetValue<int>(newKey), generation);
    }
}

}  // namespace
}  // namespace Game
