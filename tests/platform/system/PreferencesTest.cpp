/*
 * Drives the static calls of Preferences against a real SQLite file in a temporary folder. The
 * fixture holds the open store in an optional; a test closes it, spoils or replaces the file and
 * opens it again, so that later reads come from disk. Failures are real ones: a limit on file
 * size, a tiny mounted volume, foreign databases, and a child process killed while it saves.
 * Expected errors and warnings are taken from the inherited watch and compared.
 */
#include "platform/system/Preferences.h"

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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
    // emplace destroys the open store before it builds the next, so the two do not overlap. If the
    // constructor throws, the optional stays empty and a later call can try again.
    void Reopen() { store.emplace(folder.Path()); }

    // Declared first because the path and the store are built from it; destroyed last, after the
    // store has closed.
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
    std::optional<Preferences> store{std::in_place, folder.Path()};
};

/// While it lives, no file grows beyond that many bytes: a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Keeps the hard limit, which an unprivileged process could not raise again. Writing past
        // the soft limit also raises SIGXFSZ, which ends a process that neither ignores nor
        // handles it.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

/// A volume of its own, of that many bytes, at the folder; seen by this process alone, and gone when it ends.
class SmallVolume {
public:
    // The steps are chained: nothing is mounted unless the namespace is new and its mounts are
    // private. Where that is not permitted, the flag stays false and the test can skip.
    SmallVolume(const std::filesystem::path& folder, size_t bytes) : folder(folder) {
        // Mounts made here must not reach the rest of the machine.
        mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0;
    }
    ~SmallVolume() {
        // Also while a failed test still holds a file on it.
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
    }
    bool IsMounted() const { return mounted; }

private:
    std::filesystem::path folder;
    bool mounted = false;
};

/// Writes a file that takes all but about `left` bytes of its volume.
void FillVolume(const std::filesystem::path& file, size_t left) {
    struct statvfs volume {};
    statvfs(file.parent_path().c_str(), &volume);
    // With 400 blocks of 4096 bytes available and 307,200 to leave, the file gets 1,331,200 bytes.
    // Asking to leave more than there is gives an empty file, where the unsigned subtraction would
    // wrap.
    const size_t free = volume.f_bavail * volume.f_frsize;
    WriteFile(file, std::string(free > left ? free - left : 0, 'f'));
}

TEST_F(PreferencesTest, KeepsWhatWasSavedAndNothingElse) {
    const std::string bytes = "\0\xff'\";\n\xd0"s;
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    // A float without a fraction, like the text of digits below, shows whether the store keeps the
    // kind of a value.
    Preferences::SetFloat("whole", 2);
    Preferences::SetText("digits", "12");
    Preferences::SetText("", "");
    Preferences::SetText(bytes, bytes);
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    Preferences::Delete("deleted");
    Preferences::Save();
    // Not saved: reads see 8 at once, Committed still gives the -7 of the last save, and closing
    // must not write the 8.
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

    // Clearing and setting a key again fall into one save, so the new value must outlive the
    // clearing.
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
        // The story cannot fit in files of 100,000 bytes, and the small change to money must fail
        // along with it. The limit ends with this block, before the retry.
        const FileSizeLimit limit(100'000);
        Preferences::SetInt("money", 2);
        Preferences::SetText("story", large);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save to " + file.string())));
    EXPECT_EQ(Preferences::Committed("money"), Preferences::Value(std::int64_t{1}));

    // Nothing is set again, so this save writes what the failed ones left pending.
    EXPECT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("money"), 2);
    EXPECT_EQ(Preferences::GetText("story"), large);
}

TEST_F(PreferencesTest, WhatNoSaveCouldWriteIsReportedLostWhenTheStoreCloses) {
    const FileSizeLimit limit(100'000);
    Preferences::SetInt("money", 2);
    Preferences::SetText("story", std::string(300'000, 'x'));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the next will try again")));
    // The limit still holds while the store closes, so money and story, the 2 changes in the
    // message, cannot be written at the last moment either.
    store.reset();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("2 changes could not be saved to " + file.string())));
}

TEST_F(PreferencesTest, AFullDiskAtLaunchIsNotTakenForDamage) {
    Preferences::SetInt("money", 1);
    Preferences::Save();
    store.reset();
    {
        // No file can grow by even a byte. Opening must throw and leave the store where it is; had
        // it been moved aside as damaged, money would be missing below.
        const FileSizeLimit limit(0);
        EXPECT_THAT([&] { Reopen(); }, Raises("cannot use the save"));
    }
    Reopen();
    EXPECT_EQ(Preferences::GetInt("money"), 1);
}

TEST_F(PreferencesTest, ASmallStoreKeepsSavingWithLittleRoomLeft) {
    store.reset();
    // Declared before the volume, so the unmount comes first. The store belongs to the fixture and
    // would outlive both, so the test closes it at its end.
    const TemporaryFolder volumeFolder;
    const SmallVolume volume(volumeFolder.Path(), 2 * 1024 * 1024);
    if (!volume.IsMounted()) GTEST_SKIP() << "cannot mount a volume here";
    const std::filesystem::path filler = volumeFolder.Path() / "filler";
    const std::filesystem::path saves = volumeFolder.Path() / "saves";
    store.emplace(saves);
    for (int key = 0; key < 20; ++key) Preferences::SetText(std::to_string(key), std::string(100, 'x'));
    ASSERT_TRUE(Preferences::Save());
    FillVolume(filler, 300 * 1024);

    // Far more than the room left, if the log kept what has already reached the store.
    for (int number = 0; number < 2000; ++number) {
        Preferences::SetInt("number", number);
        // Lengths run from 100 to 106 and change between two saves of the same key: key 0 gets 100
        // letters in save 0 and 106 in save 20. Since a log holds whole pages, 2000 saves of one
        // 4096-byte page would come to about 8 MB, against 300 KiB of room.
        Preferences::SetText(std::to_string(number % 20), std::string(100 + number % 7, 'y'));
        ASSERT_TRUE(Preferences::Save()) << "save " << number;
    }

    // A save that finds no room at all is retried by the next, once there is some again.
    FillVolume(volumeFolder.Path() / "more", 0);
    Preferences::SetText("story", std::string(20'000, 's'));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));
    std::filesystem::remove(volumeFolder.Path() / "more");
    Preferences::SetInt("number", 2000);
    EXPECT_TRUE(Preferences::Save());

    store.emplace(saves);
    EXPECT_EQ(Preferences::GetInt("number"), 2000);
    EXPECT_EQ(Preferences::GetText("story").size(), 20'000);
    store.reset();
}

/// Another program's database, made as it would make it.
std::string ForeignDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    sqlite3_close(database);
    std::string bytes = ReadFile(file);
    std::filesystem::remove(file);
    return bytes;
}

TEST_F(PreferencesTest, WhatIsNotOurStoreIsMovedAsideBeforeAnythingIsWritten) {
    store.reset();
    // Made one after another at the store's own path, so the store must be closed first. The last
    // one has the right table, but a second table beside it.
    const std::string notOurs[] = {
        "",
        ForeignDatabase(file, "CREATE TABLE cookies (host TEXT, value TEXT); INSERT INTO cookies VALUES ('a', 'b')"),
        ForeignDatabase(file, "CREATE TABLE preferences (key TEXT PRIMARY KEY, velue) WITHOUT ROWID"),
        ForeignDatabase(file,
                        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                        "CREATE TABLE extra (n)"),
    };
    for (const std::string& bytes : notOurs) {
        WriteFile(file, bytes);
        Reopen();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("the save is damaged")));
        EXPECT_THAT(Preferences::DamagedCopy(), HasSubstr(".damaged-"));
        Preferences::SetInt("new", 1);
        EXPECT_TRUE(Preferences::Save());
        store.reset();
    }
    // Copies are numbered from 1 in the order they were moved, hence i + 1. Equal bytes show that
    // the file was not written to before the move.
    for (size_t i = 0; i < std::size(notOurs); ++i) {
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), i + 1)) == notOurs[i]) << i;
    }
    Reopen();
    EXPECT_EQ(Preferences::DamagedCopy(), "");
    EXPECT_EQ(Preferences::GetInt("new"), 1);
}

TEST_F(PreferencesTest, AStoreOfTheVersionBeforeIsOpenedAsItWas) {
    store.reset();
    // As that version made it, and left it when it was killed: the last save still in the log.
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                 "INSERT INTO preferences VALUES ('money', 7), ('name', 'Kit')",
                 nullptr, nullptr, nullptr);
    // Closing the last connection would normally copy the log into the database and delete it.
    // This switch leaves the log in place, as a kill would.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    ASSERT_GT(std::filesystem::file_size(file.string() + "-wal"), 0);

    Reopen();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_EQ(Preferences::DamagedCopy(), "");
    EXPECT_EQ(Preferences::GetInt("money"), 7);
    EXPECT_EQ(Preferences::GetText("name"), "Kit");
}

TEST_F(PreferencesTest, WhatStandsWhereTheStoreShouldBeIsNamed) {
    store.reset();
    std::filesystem::remove(file);
    // Links are judged by where they lead: one ends at a missing target, the other at a device,
    // which is no regular file.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { std::filesystem::create_directory(file); }, "is a folder"},
        {[&] { std::filesystem::create_symlink(folder.Path() / "gone", file); }, "is a link to nothing"},
        {[&] { mkfifo(file.c_str(), 0600); }, "is not a file"},
        {[&] { std::filesystem::create_symlink("/dev/null", file); }, "is not a file"},
    };
    for (const auto& [make, named] : cases) {
        make();
        EXPECT_THAT([&] { Reopen(); }, Raises(named));
        EXPECT_THAT([&] { Reopen(); }, testing::Not(Raises("full or read-only")));
        // Removes a link itself and not its target, so /dev/null stays.
        std::filesystem::remove(file);
    }
}

TEST_F(PreferencesTest, BytesFromADamagedFileAreLoggedEscaped) {
    store.reset();
    // SQLite quotes the name of the table whose definition it cannot read.
    std::string bytes = ForeignDatabase(file, "CREATE TABLE \"x\x1b[2J\x07\xff\" (n)");
    // Swaps 12 characters for 12, so lengths and offsets in the file stay right and just the
    // table's definition becomes unreadable.
    bytes.replace(bytes.find("CREATE TABLE \"x"), 12, "CREATE TABLX");
    WriteFile(file, bytes);
    Reopen();
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0], HasSubstr("x\\x1b[2J\\x07\\xff"));
}

TEST_F(PreferencesTest, EachDamagedStoreIsMovedAsideUntouched) {
    for (int i = 0; i < 500; ++i) Preferences::SetText(std::to_string(i), std::string(50, 'x'));
    Preferences::Save();
    store.reset();
    const std::string sound = ReadFile(file);
    // In turn: no database header, a file cut short, a last 4096 bytes of 0xff, and a renamed
    // column. Keys are digits and texts are x's, so the first "value" found is the column's name
    // in the table definition.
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

// The number sets the length and ends the text: 57 gives 107 x's and then "57". A store that mixed
// two saves would therefore be noticed.
std::string ValueInSave(int number) {
    return std::string(100 + number % 50, 'x') + std::to_string(number);
}

/// Writes each save's number to the pipe once Save has returned.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int pipe) {
    const Preferences store(folder);
    for (int number = Preferences::GetInt("number") + 1;; ++number) {
        Preferences::SetInt("number", number);
        for (int key = 0; key < KeysPerSave; ++key) Preferences::SetText(std::to_string(key), ValueInSave(number));
        // The number is sent after Save has returned, so what the parent reads is already saved.
        // _exit skips the cleanup of the test program that the child was forked from.
        if (!Preferences::Save() || write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

TEST_F(PreferencesTest, AKilledProcessLeavesItsLastCompleteSave) {
    RandomStream chance(1);
    int acknowledged = 0;
    for (int round = 0; round < 60; ++round) {
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process.
        store.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder.Path(), ends[1]);
        // As long as the parent held this end open, the draining loop below would wait forever
        // instead of meeting the end of the pipe.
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
        // Leaves the last number the child reported. If a round reports none, the number of an
        // earlier round remains, which is still a lower bound.
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
        }
        close(ends[0]);

        Reopen();
        const int number = Preferences::GetInt("number");
        // The number may be higher than the one reported, as a kill can fall between Save and the
        // write to the pipe. The 200 texts must then all belong to that number.
        ASSERT_GE(number, acknowledged);
        for (int key = 0; key < KeysPerSave; ++key) {
            ASSERT_EQ(Preferences::GetText(std::to_string(key)), ValueInSave(number));
        }
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace Platform
