// The file store: what it saves loads in the next launch, it writes only when something changed, and a
// damaged file is kept aside while the game starts from defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/FileSettingsStore.h"
#include "tests/engine/settings_temp_folder.h"

namespace fs = std::filesystem;
using engine::FileSettingsStore;
using namespace std::string_literals;

namespace {

// Binary mode keeps "\r\n" and NUL bytes as they are. A file that cannot be opened gives an empty
// string, not an error, so callers compare with known content.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The stream closes on return, so a store opened on the next line sees
// all the bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Tells a replaced file from one rewritten in place: a rename brings a new inode number, while
// rewriting keeps the old one. 0 means that stat failed.
ino_t Inode(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Sorted because a directory iterator promises no order; tests can then compare the complete list
// and catch any stray file.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A real save with a few of the game's keys, to damage in various ways.
std::string SavedBytes(const fs::path& folder) {
    {
        FileSettingsStore store(folder);
        store.SetInt("PlayerPrefs_CurrLevel", 37);
        store.SetString("PlayerPrefs_BallData3", "12 : True");
        store.SetFloat("PlayerPrefs_VolumeBg", 0.5f);
        EXPECT_TRUE(store.Flush());
    }
    std::string bytes = ReadBytes(folder / FileSettingsStore::kFileName);
    // Removed so that the folder is empty again: the test for unreadable files goes on to put
    // something else at this same path.
    fs::remove(folder / FileSettingsStore::kFileName);
    return bytes;
}

}  // namespace

TEST(FileSettingsStore, TrickyKeysAndValuesLoadInTheNextLaunch) {
    // The s suffix matters for "nul\0byte": a plain literal would end at the NUL and test only
    // "nul". The last entry is not valid UTF-8, so the store has to carry raw bytes.
    const std::string texts[] = {""s,           "a=b",          "line\nbreak", "cr\r\nlf", "\"quoted\"",
                                 "back\\slash", "nul\0byte"s,   "关卡 ",       "最大:",    "% 完成度",
                                 "12 : True",   "2019 : 3 : 5", "\xff\xfe"s};
    TempFolder folder;
    {
        FileSettingsStore store(folder.Path());
        for (size_t i = 0; i < std::size(texts); ++i) {
            store.SetString("value" + std::to_string(i), texts[i]);
            // Each text is used as a value and also as part of a key. Its index is the stored
            // number, so two keys that ran together in the file would show up as a wrong index.
            store.SetInt("key:" + texts[i], static_cast<int>(i));
        }
        store.SetInt("int", std::numeric_limits<int>::min());
        store.SetFloat("float", 0.1f);
        ASSERT_TRUE(store.Flush());
    }
    // Capturing starts before the second store is built, so a complaint made while loading is
    // counted.
    engine::LogCapture log;
    FileSettingsStore store(folder.Path());
    for (size_t i = 0; i < std::size(texts); ++i) {
        // Neither default can pass for a stored value: "missing" is not among the texts and -1 is
        // not an index.
        EXPECT_EQ(store.GetString("value" + std::to_string(i), "missing"), texts[i]) << i;
        EXPECT_EQ(store.GetInt("key:" + texts[i], -1), static_cast<int>(i)) << i;
    }
    EXPECT_EQ(store.GetInt("int"), std::numeric_limits<int>::min());
    // Compared exactly, not nearly: the float must come back from the file with the same bits it
    // was saved with.
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("int", "d"), "d");  // the type is kept in the file too
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FileSettingsStore, AFreshFolderStartsEmptyQuietlyAndWritesNothingUntilAFlush) {
    TempFolder folder;
    engine::LogCapture log;
    FileSettingsStore store(folder.Path());
    EXPECT_EQ(store.GetInt("PlayerPrefs_CurrLevel", 1), 1);
    // True here means that nothing is left unsaved, not that a file was written; the empty folder
    // on the next line shows the difference.
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_TRUE(FileNames(folder.Path()).empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store.Path(), folder.Path() / "settings.txt");
}

TEST(FileSettingsStore, FlushIfDirtyWritesOnlyWhenSomethingChanged) {
    TempFolder folder;
    FileSettingsStore store(folder.Path());
    const fs::path file = store.Path();
    store.SetInt("PlayerPrefs_CurrLevel", 2);
    ASSERT_TRUE(store.FlushIfDirty());
    ASSERT_EQ(store.WriteCount(), 1);
    // The inode of the first save is the reference for the checks below: equal means untouched,
    // different means replaced.
    const ino_t first = Inode(file);
    ASSERT_NE(first, 0u);

    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(store.FlushIfDirty());
    // Setting an equal value must not mark the store dirty, otherwise the count below would reach
    // 2.
    store.SetInt("PlayerPrefs_CurrLevel", 2);  // the same value again
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(Inode(file), first);

    store.SetInt("PlayerPrefs_CurrLevel", 3);
    store.SetInt("PlayerPrefs_BestScore", 120);
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(store.WriteCount(), 2);  // two changes in one frame, one write
    // The old file still holds its inode while the new one is being written, so the number cannot
    // be reused by chance and the comparison is reliable.
    EXPECT_NE(Inode(file), first);     // replaced by rename, not rewritten in place

    // Nothing has changed since the last write, yet Flush writes: the count goes from 2 to 3,
    // where FlushIfDirty would have left it.
    EXPECT_TRUE(store.Flush());  // quitting writes whatever the state
    EXPECT_EQ(store.WriteCount(), 3);
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"settings.txt"});  // no temporary left
}

TEST(FileSettingsStore, ADamagedFileIsKeptAsideAndTheGameStartsFromDefaults) {
    TempFolder scratch;
    const std::string good = SavedBytes(scratch.Path());
    std::string flipped = good;
    // One digit is overwritten in place, so length and line structure stay right and only the
    // checksum can tell.
    flipped[good.find("37")] = '9';  // level 97: plausible, but not what was saved
    // Each reason is a fragment expected in the log line. The cuts differ: half the file,
    // everything before the closing "end " line, and only the very last byte. The garbage literal
    // is split after \x7f because the E and F of "ELF" are hex digits and the E would be read into
    // the escape.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "cut short"},
        {"truncated at a line end", good.substr(0, good.rfind("end ")), "no end line"},
        {"last line cut", good.substr(0, good.size() - 1), "cut short"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01 not settings at all"s,
         "not a settings file"},
        {"empty", "", "empty file"},
        {"wrong version", "ringfall-settings 99\n" + good.substr(good.find('\n') + 1), "unsupported version"},
        {"changed digit", flipped, "checksum mismatch"},
        {"zeroed", std::string(good.size(), '\0'), "not a settings file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / FileSettingsStore::kFileName;
        WriteBytes(file, c.bytes);

        engine::LogCapture log;
        FileSettingsStore store(folder.Path());
        EXPECT_EQ(store.GetInt("PlayerPrefs_CurrLevel", 1), 1);
        EXPECT_EQ(store.GetString("PlayerPrefs_BallData3", "0 : false"), "0 : false");
        // No key of the save may survive, even where most of the text is still readable, as with
        // the changed digit: a damaged file is dropped as a whole, not loaded in part.
        EXPECT_FALSE(store.HasKey("PlayerPrefs_VolumeBg"));

        const fs::path aside = store.SetAsidePath();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), folder.Path());
        EXPECT_EQ(aside.filename().string().rfind("settings.damaged-", 0), 0u) << aside;
        EXPECT_EQ(ReadBytes(aside), c.bytes);  // kept byte for byte
        EXPECT_FALSE(fs::exists(file));

        ASSERT_EQ(log.Lines().size(), 1u);
        // This single line has to give a player all that is needed: the original path, where the
        // copy went, what was wrong and that defaults are in use.
        const engine::LogCapture::Line& line = log.Lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(aside.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("defaults"), std::string::npos) << line.text;

        // Play goes on and saves again; the next launch loads that save and leaves the damaged copy alone.
        store.SetInt("PlayerPrefs_CurrLevel", 2);
        ASSERT_TRUE(store.FlushIfDirty());
        // Opened while the first store is still alive, so the value 2 can only have come from the
        // disk.
        FileSettingsStore next(folder.Path());
        EXPECT_EQ(next.GetInt("PlayerPrefs_CurrLevel", 1), 2);
        EXPECT_TRUE(next.SetAsidePath().empty());
        EXPECT_EQ(ReadBytes(aside), c.bytes);
        // Still the one line from the first load: neither the new save nor the second load has
        // anything to report.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// A file that is there but cannot be read is not damaged: it may hold the player's progress. It stays where
// it is, the store says why, and nothing is ever saved over it.
TEST(FileSettingsStore, AnUnreadableFileIsLeftAloneAndNeverSavedOver) {
    // A plain function pointer is enough for make because the lambdas capture nothing. Each one
    // puts its obstacle at the path of the settings file.
    struct Case {
        const char* what;
        void (*make)(const fs::path& file, const std::string& save);
        const char* reason;
    };
    const Case cases[] = {
        {"a folder in its place",
         [](const fs::path& file, const std::string&) { fs::create_directory(file); }, "it is a folder"},
        {"no permission to read it",
         [](const fs::path& file, const std::string& save) {
             // Written first, since without permissions the file could not be opened for writing
             // either.
             WriteBytes(file, save);
             fs::permissions(file, fs::perms::none);
         },
         "cannot open it: Permission denied"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const fs::path file = folder.Path() / FileSettingsStore::kFileName;
        // SavedBytes deletes its file again, so make finds the path free although both use the
        // same folder.
        const std::string save = SavedBytes(folder.Path());
        c.make(file, save);
        if (fs::is_regular_file(file) && ::access(file.c_str(), R_OK) == 0) {
            // Permission bits do not stop root; the folder case above covers this path for root too.
            fs::permissions(file, fs::perms::owner_all);
            continue;
        }
        engine::LogCapture log;
        {
            // The store is gone before the folder is examined below, so a save made by its
            // destructor would be noticed as well.
            FileSettingsStore store(folder.Path());
            EXPECT_TRUE(store.SetAsidePath().empty()) << c.what;
            EXPECT_NE(store.ReadError().find(file.string() + ": " + c.reason), std::string::npos)
                << c.what << ": " << store.ReadError();
            EXPECT_TRUE(log.Contains("it is left as it is and nothing is saved over it")) << c.what;
            store.SetInt("PlayerPrefs_CurrLevel", 1);
            // There is a pending change and Flush normally writes in any state, but here it must
            // refuse.
            EXPECT_FALSE(store.Flush()) << c.what;
        }
        // The list has to match exactly: no temporary and no damaged copy may appear beside the
        // file.
        EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{FileSettingsStore::kFileName}) << c.what;
        if (fs::is_regular_file(file)) {
            // Read permission has to return first, or ReadBytes would give an empty string and the
            // comparison would fail for the wrong reason.
            fs::permissions(file, fs::perms::owner_all);
            EXPECT_EQ(ReadBytes(file), save) << c.what << ": the progress is still there";
        }
    }
}

TEST(FileSettingsStore, DamageTwiceInOneSecondKeepsBothCopies) {
    TempFolder folder;
    const fs::path file = folder.Path() / FileSettingsStore::kFileName;
    engine::LogCapture log;
    WriteBytes(file, "first damage");
    // Building the store already moves the damaged file away, which frees the path for the second
    // one. If both copies got the same name, the first would be lost.
    FileSettingsStore first(folder.Path());
    WriteBytes(file, "second damage");
    FileSettingsStore second(folder.Path());
    ASSERT_NE(first.SetAsidePath(), second.SetAsidePath());
    EXPECT_EQ(ReadBytes(first.SetAsidePath()), "first damage");
    EXPECT_EQ(ReadBytes(second.SetAsidePath()), "second damage");
}

TEST(FileSettingsStore, ATemporaryLeftByACrashIsIgnoredAndReplaced) {
    TempFolder folder;
    {
        FileSettingsStore store(folder.Path());
        store.SetInt("PlayerPrefs_CurrLevel", 5);
        ASSERT_TRUE(store.Flush());
    }
    // The leftover says level 6 and the real file level 5, so the value read below shows which of
    // them was loaded.
    WriteBytes(folder.Path() / "settings.txt.tmp", "ringfall-settings 1\ni PlayerPrefs_CurrLevel=6\n");
    engine::LogCapture log;
    FileSettingsStore store(folder.Path());
    EXPECT_EQ(store.GetInt("PlayerPrefs_CurrLevel"), 5);
    EXPECT_TRUE(log.Lines().empty());
    store.SetInt("PlayerPrefs_CurrLevel", 7);
    ASSERT_TRUE(store.Flush());
    // The next save reuses the temporary's name and renames it away, so the leftover disappears
    // without a separate cleanup.
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"settings.txt"});
    EXPECT_EQ(FileSettingsStore(folder.Path()).GetInt("PlayerPrefs_CurrLevel"), 7);
}

TEST(FileSettingsStore, AFailedWriteIsLoggedOnceAndRetriedUntilItWorks) {
    TempFolder parent;
    const fs::path folder = parent.Path() / "data";
    fs::create_directory(folder);
    FileSettingsStore store(folder);
    // fs::remove deletes only an empty folder; this works because opening a store writes nothing.
    fs::remove(folder);  // the folder vanished under the running game

    engine::LogCapture log;
    store.SetInt("PlayerPrefs_CurrLevel", 4);
    EXPECT_FALSE(store.FlushIfDirty());
    // With the calls before and after, twelve attempts fail in a row, yet the log gets one line.
    // Without that limit a game that saves every frame would flood it.
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(store.Path().string()), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(store.IsDirty());
    // Only writes that succeeded are counted, so the failed attempts leave this at 0.
    EXPECT_EQ(store.WriteCount(), 0);

    fs::create_directory(folder);
    // No value is set again after the folder returns: the change to level 4 is still pending
    // because a failed write keeps the store dirty.
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(log.Contains("saved " + store.Path().string() + " again"));
    EXPECT_EQ(FileSettingsStore(folder).GetInt("PlayerPrefs_CurrLevel"), 4);
}
