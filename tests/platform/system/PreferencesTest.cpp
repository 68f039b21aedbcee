#include "platform/system/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test, public ErrorWatch {
protected:
    void Reopen() { store.emplace(folder.Path()); }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
    std::optional<Preferences> store{std::in_place, folder.Path()};
};

/// While it lives, no file grows beyond that many bytes: a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

TEST_F(PreferencesTest, KeepsWhatWasSavedAndNothingElse) {
    const std::string bytes = "\0\xff'\";\n\xd0"s;
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetFloat("whole", 2);
    Preferences::SetText("digits", "12");
    Preferences::SetText("", "");
    Preferences::SetText(bytes, bytes);
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    Preferences::Delete("deleted");
    Preferences::Save();
    Preferences::SetInt("int", 8);
    EXPECT_EQ(Preferences::GetInt("int"), 8);
    EXPECT_EQ(Preferences::Committed("int"), Preferences::Value(std::int64_t{-7}));

    Reopen();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetText("digits"), "12");
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetText("", "absent"), "");
    EXPECT_EQ(Preferences::GetText(bytes), bytes);
    EXPECT_FALSE(Preferences::Has("deleted"));

    Preferences::DeleteAll();
    Preferences::SetInt("int", -7);
    Preferences::Save();
    Reopen();
    EXPECT_TRUE(Preferences::Has("int"));
    EXPECT_FALSE(Preferences::Has("float"));
}

TEST_F(PreferencesTest, AFailedSaveChangesNothingIsReportedOnceAndIsRetried) {
    const std::string large(300'000, 'x');
    Preferences::SetInt("money", 1);
    Preferences::Save();
    {
        const FileSizeLimit limit(100'000);
        Preferences::SetInt("money", 2);
        Preferences::SetText("story", large);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save to " + file.string())));
    EXPECT_EQ(Preferences::Committed("money"), Preferences::Value(std::int64_t{1}));

    EXPECT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("money"), 2);
    EXPECT_EQ(Preferences::GetText("story"), large);
}

TEST_F(PreferencesTest, AFullDiskAtLaunchIsNotTakenForDamage) {
    Preferences::SetInt("money", 1);
    Preferences::Save();
    store.reset();
    {
        const FileSizeLimit limit(0);
        EXPECT_THAT([&] { Reopen(); }, Raises("cannot use the save"));
    }
    Reopen();
    EXPECT_EQ(Preferences::GetInt("money"), 1);
}

TEST_F(PreferencesTest, EachDamagedStoreIsMovedAsideUntouched) {
    for (int i = 0; i < 500; ++i) Preferences::SetText(std::to_string(i), std::string(50, 'x'));
    Preferences::Save();
    store.reset();
    const std::string sound = ReadFile(file);
    const std::string damaged[] = {
        "not a database at all",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(sound.size() - 4096, 4096, 4096, '\xff'),
        std::string(sound).replace(sound.find("value"), 5, "velue"),
    };
    for (const std::string& bytes : damaged) {
        WriteFile(file, bytes);
        Reopen();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("the save is damaged")));
        EXPECT_FALSE(Preferences::Has("0"));
        Preferences::SetInt("new", 1);
        EXPECT_TRUE(Preferences::Save());
        store.reset();
    }
    for (size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
    }
}

constexpr int KeysPerSave = 200;

std::string ValueInSave(int number) {
    return std::string(100 + number % 50, 'x') + std::to_string(number);
}

/// Writes each save's number to the pipe once Save has returned.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int pipe) {
    const Preferences store(folder);
    for (int number = Preferences::GetInt("number") + 1;; ++number) {
        Preferences::SetInt("number", number);
        for (int key = 0; key < KeysPerSave; ++key) Preferences::SetText(std::to_string(key), ValueInSave(number));
        if (!Preferences::Save() || write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

TEST_F(PreferencesTest, AKilledProcessLeavesItsLastCompleteSave) {
    RandomStream chance(1);
    int acknowledged = 0;
    for (int round = 0; round < 60; ++round) {
        store.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder.Path(), ends[1]);
        close(ends[1]);

        // Every other round may strike while the store is still being opened.
        if (round % 2 == 0) {
            ASSERT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 20'000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
        }
        close(ends[0]);

        Reopen();
        const int number = Preferences::GetInt("number");
        ASSERT_GE(number, acknowledged);
        for (int key = 0; key < KeysPerSave; ++key) {
            ASSERT_EQ(Preferences::GetText(std::to_string(key)), ValueInSave(number));
        }
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace Platform
