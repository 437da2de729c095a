/*
 * Checks that the Store keeps its values through reopening, odd contents, damaged files, a full
 * disk and a killed process. Values are set in memory, written by Commit or on reopening, and read
 * back from a temporary folder, with Found telling where they came from. Some tests work on the
 * files behind the Store's back through sqlite or plain streams, and close the Store first so that
 * it neither holds nor rewrites them.
 */
#include "platform/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <fstream>

#include "platform/StoreFile.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

class StoreTest : public testing::Test {
protected:
    void SetUp() override { Store::Open(folder.path); }
    void TearDown() override { Store::Close(); }
    // Opens without closing first: Open itself has to save what is pending, and several tests
    // count on it.
    Store::Found Reopen() { return Store::Open(folder.path); }
    void Damage(const char* name) {
        // Closing first matters, as a later save would otherwise write over the damage.
        Store::Close();
        std::ofstream(folder.path / name) << "not a database, and long enough to be taken for a header of one";
    }

    TempFolder folder;
};

TEST_F(StoreTest, KeepsValuesWithTheirTypesAndForgetsDeletedOnes) {
    Store::SetInt("gone", 1);
    // Puts "gone" into the file, so that the later Delete has a row to remove and not just a value
    // in memory.
    ASSERT_TRUE(Store::Commit());
    // 5.f must not come back as an int, nor "5" as a number, although GetInt can read it. The
    // quote and the dashes would break a statement put together from plain text.
    const Store::Values wanted{{"zero", 0}, {"whole", 5.f}, {"tenth", 0.1f}, {"digits", "5"}, {"it's", "Gà; --"}};
    for (const auto& [key, value] : wanted) Store::Set(key, value);
    Store::Delete("gone");
    EXPECT_EQ(Reopen(), Store::Found::Sound);
    EXPECT_EQ(Store::All(), wanted);
    EXPECT_EQ(Store::GetInt("zero", 7), 0);
    EXPECT_EQ(Store::GetInt("digits", 7), 5);
}

// Values that the game never writes, put into the file by another hand.
TEST_F(StoreTest, ReadsWhatAnOddValueHoldsAndNeverWrapsOne) {
    Store::Close();
    {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((folder.path / "store.db").c_str(), &handle), SQLITE_OK);
        // The value column has no type, so sqlite keeps each value as it was given: '5000' stays
        // text and 5000.7 stays real.
        const char* rows =
            "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "INSERT INTO settings VALUES ('text', '5000'), ('real', 5000.7), ('negative real', -2.9),"
            "('wraps to 100', 4294967396), ('wraps below 0', 3000000000), ('far below', -99999999999),"
            "('text beyond', '3000000000'), ('huge real', 1e39), ('words', 'many'), ('number and words', '5 coins'),"
            "('spaced', ' 5'), ('infinite text', 'inf'), ('empty', NULL), ('bytes', CAST('12' AS BLOB))";
        EXPECT_EQ(sqlite3_exec(handle, rows, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(handle);
    }
    Reopen();
    struct Case {
        const char* key;
        int whole;
        float real;
    };
    // kNone is the default passed to each read, so -1 means that the value couldn't be read as a
    // number.
    constexpr int kMost = INT_MAX, kLeast = INT_MIN, kNone = -1;
    // 4294967396 is 2^32 + 100, which would become 100 if cut to 32 bits; the nearest int is
    // expected instead. An integer is limited when loaded, so its float is limited too, while text
    // is kept whole and still gives 3e9 as a float.
    for (const Case& read : std::initializer_list<Case>{{"text", 5000, 5000.f},
                                                        {"real", 5000, 5000.7f},
                                                        {"negative real", -2, -2.9f},
                                                        {"wraps to 100", kMost, float(kMost)},
                                                        {"wraps below 0", kMost, float(kMost)},
                                                        {"far below", kLeast, float(kLeast)},
                                                        {"text beyond", kMost, 3e9f},
                                                        {"huge real", kMost, FLT_MAX},
                                                        {"words", kNone, kNone},
                                                        {"number and words", kNone, kNone},
                                                        {"spaced", kNone, kNone},
                                                        {"infinite text", kNone, kNone},
                                                        {"empty", kNone, kNone},
                                                        {"bytes", 12, 12.f}}) {
        EXPECT_EQ(Store::GetInt(read.key, kNone), read.whole) << read.key;
        EXPECT_EQ(Store::GetFloat(read.key, kNone), read.real) << read.key;
    }
    EXPECT_FALSE(Store::Has("empty"));
    EXPECT_EQ(Store::All().at("text"), Store::Value("5000"));

    // What had to be taken as the nearest number is written back as it was read.
    Store::Commit();
    const Store::Values read = Store::All();
    Reopen();
    EXPECT_EQ(Store::All(), read);
    EXPECT_EQ(Store::All().at("wraps below 0"), Store::Value(kMost));
    // The empty row was forgotten from the file too, not only from the reading.
    Store::Close();
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path / "store.db").c_str(), &handle), SQLITE_OK);
    // Starts at -1 so that a query that failed can't pass for a count of 0.
    int emptyRows = -1;
    sqlite3_exec(
        handle, "SELECT count(*) FROM settings WHERE value IS NULL",
        [](void* count, int, char** values, char**) {
            *static_cast<int*>(count) = std::atoi(values[0]);
            // Any other value would make sqlite stop the query with an error.
            return 0;
        },
        &emptyRows, nullptr);
    sqlite3_close(handle);
    EXPECT_EQ(emptyRows, 0);
}

TEST_F(StoreTest, TakesTheCopyWhenTheFileIsMissing) {
    Store::SetInt("gold", 10);
    // Reopening makes the copy that is used once store.db has been removed.
    Reopen();
    Store::Close();
    ASSERT_TRUE(std::filesystem::remove(folder.path / "store.db"));
    EXPECT_EQ(Reopen(), Store::Found::RestoredFromCopy);
    // Restoring also writes store.db anew, so the next opening finds it sound.
    EXPECT_EQ(Reopen(), Store::Found::Sound);
    EXPECT_EQ(Store::GetInt("gold"), 10);
}

TEST_F(StoreTest, MovesAnUnreadableFileAsideAndTakesTheCopy) {
    Store::SetInt("gold", 10);
    Reopen();
    // This value comes after the copy was made, so it is lost with the file and gold goes back to
    // 10.
    Store::SetInt("gold", 20);
    Damage("store.db");
    EXPECT_EQ(Reopen(), Store::Found::RestoredFromCopy);
    EXPECT_EQ(Store::GetInt("gold"), 10);
    EXPECT_EQ(Reopen(), Store::Found::Sound);
    EXPECT_EQ(Store::GetInt("gold"), 10);

    Damage("store.db");
    Damage("store.copy.db");
    EXPECT_EQ(Reopen(), Store::Found::Lost);
    EXPECT_TRUE(Store::All().empty());
    // The damaged file of each round is kept under its own number; the second doesn't replace the
    // first.
    EXPECT_TRUE(exists(folder.path / "store.db.unreadable-1"));
    EXPECT_TRUE(exists(folder.path / "store.db.unreadable-2"));
}

// The fixture already has this folder open, so a second StoreFile on it must throw.
TEST_F(StoreTest, RefusesASecondGame) { EXPECT_THROW(StoreFile second(folder.path), std::runtime_error); }

TEST_F(StoreTest, KeepsWhatAFullDiskRefusedUntilItCanBeSaved) {
    Store::SetInt("gold", 1);
    Reopen();
    Store::SetInt("gold", 2);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 0 bytes makes writes to files fail much as a full disk does. Only the soft limit
    // is lowered, because a process without privileges can't raise the hard one again.
    const rlimit full{0, usual.rlim_max};
    // By default SIGXFSZ ends the process. When it is ignored, the write returns an error that
    // Commit can report.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = Store::Commit();
    // The limit holds for the whole process, so it is lifted before any check might have to write
    // its result to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    // The retry need not come with the first Commit after the refusal; 120 are allowed before one
    // has to succeed.
    for (int frame = 0; frame < 120; ++frame) Store::Commit();
    EXPECT_TRUE(Store::Commit());
    Reopen();
    EXPECT_EQ(Store::GetInt("gold"), 2);
}

TEST_F(StoreTest, HoldsWholeFramesOnlyAfterAKill) {
    for (int round = 1; round <= 15; ++round) {
        // The child must not inherit an open database across fork, so the Store is closed first
        // and the child opens its own.
        Store::Close();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            Reopen();
            for (int frame = 0;; ++frame) {
                // Both values change within one frame and in opposite directions. A frame saved by
                // half would leave gold different from -items.
                Store::SetInt("gold", Store::GetInt("gold") - 1);
                Store::SetInt("items", Store::GetInt("items") + 1);
                Store::Commit();
                // Closing the pipe tells the parent that two frames are committed. The child then
                // goes on writing until it is killed.
                if (frame == 1) close(ready[1]);
            }
        }
        // read returns 0 only when no write end is open any more. With its own end open the parent
        // would wait forever.
        close(ready[1]);
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 0);
        close(ready[0]);
        // The wait grows from 137 to 2055 microseconds, so the kill falls at a different point of
        // the writing in each round.
        usleep(useconds_t(round * 137));
        kill(child, SIGKILL);
        // The child has to be gone before the Store is opened here, or it could still hold the
        // files.
        waitpid(child, nullptr, 0);

        ASSERT_EQ(Reopen(), Store::Found::Sound);
        // Each round adds at least the two frames that were announced, on top of those of earlier
        // rounds.
        EXPECT_GE(Store::GetInt("items"), 2 * round);
        EXPECT_EQ(Store::GetInt("gold"), -Store::GetInt("items"));
    }
}

}  // namespace
}  // namespace hf
