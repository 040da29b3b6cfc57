// Saves written on a thread of their own: what reaches the disk, in which order, and how a failure
// there comes back to the game thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/FileSettingsStore.h"
#include "tests/engine/settings_temp_folder.h"

namespace fs = std::filesystem;
using engine::FileSettingsStore;
using Saves = engine::FileSettingsStore::Saves;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(BackgroundFileWriter, TheNewestTextIsWhatTheFileHoldsOnceTheWriterIsDone) {
    TempFolder folder;
    const fs::path path = folder.Path() / "file.txt";
    engine::BackgroundFileWriter writer{engine::AtomicFile(path)};
    std::string buffer;
    for (int n = 1; n <= 50; ++n) {
        buffer = "text " + std::to_string(n);
        EXPECT_EQ(writer.Submit(buffer), "");
    }
    EXPECT_EQ(writer.Wait(), "");
    EXPECT_EQ(ReadBytes(path), "text 50");
    // Texts that waited while a newer one came are never written: at least one write, at most one each.
    const int writes = writer.WriteCount();
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, 50);
    EXPECT_TRUE(writer.LastWriteWorked());
}

TEST(BackgroundFileWriter, AFailedWriteIsToldOnceByTheNextCall) {
    TempFolder folder;
    const fs::path gone = folder.Path() / "gone";
    engine::BackgroundFileWriter writer{engine::AtomicFile(gone / "file.txt")};
    std::string buffer = "first";
    EXPECT_EQ(writer.Submit(buffer), "");  // not written yet: nothing to tell
    EXPECT_NE(writer.Wait(), "");          // the folder is not there
    EXPECT_FALSE(writer.LastWriteWorked());
    buffer = "second";
    EXPECT_EQ(writer.Submit(buffer), "") << "Wait already told the failure";
    EXPECT_EQ(writer.WriteCount(), 0);  // waits for the second write without telling its failure
    EXPECT_TRUE(writer.HasUntoldError());
    fs::create_directory(gone);
    buffer = "third";
    EXPECT_NE(writer.Submit(buffer), "") << "the second write failed since the last call";
    EXPECT_EQ(writer.Wait(), "");
    EXPECT_TRUE(writer.LastWriteWorked());
    EXPECT_EQ(ReadBytes(gone / "file.txt"), "third");
    EXPECT_EQ(writer.WriteCount(), 1);
}

TEST(BackgroundFileWriter, WhatWaitsIsWrittenBeforeTheWriterGoes) {
    TempFolder folder;
    const fs::path path = folder.Path() / "file.txt";
    {
        engine::BackgroundFileWriter writer{engine::AtomicFile(path)};
        std::string buffer = "last words";
        writer.Submit(buffer);
    }
    EXPECT_EQ(ReadBytes(path), "last words");
}

TEST(FileSettingsStore, BackgroundSavesReachTheDiskAndAFlushComesAfterThem) {
    TempFolder folder;
    {
        FileSettingsStore store(folder.Path(), Saves::InTheBackground);
        for (int frame = 1; frame <= 30; ++frame) {
            store.SetInt("PlayerPrefs_PlayTime", frame);
            EXPECT_TRUE(store.FlushIfDirty());
        }
        EXPECT_GE(store.WriteCount(), 1);
        EXPECT_EQ(FileSettingsStore(folder.Path()).GetInt("PlayerPrefs_PlayTime"), 30);

        store.SetInt("PlayerPrefs_PlayTime", 31);
        EXPECT_TRUE(store.FlushIfDirty());
        store.SetInt("PlayerPrefs_CurrLevel", 5);
        EXPECT_TRUE(store.Flush());  // quitting: written when it returns, after the background save
        const FileSettingsStore reloaded(folder.Path());
        EXPECT_EQ(reloaded.GetInt("PlayerPrefs_PlayTime"), 31);
        EXPECT_EQ(reloaded.GetInt("PlayerPrefs_CurrLevel"), 5);

        store.SetInt("PlayerPrefs_CurrLevel", 6);
        EXPECT_TRUE(store.FlushIfDirty());
    }  // the store goes with a save still on its way
    EXPECT_EQ(FileSettingsStore(folder.Path()).GetInt("PlayerPrefs_CurrLevel"), 6);
}

TEST(FileSettingsStore, ABackgroundSaveThatFailsKeepsTheStoreDirtyAndIsLoggedOnce) {
    TempFolder scratch;
    const fs::path folder = scratch.Path() / "data";
    fs::create_directory(folder);
    FileSettingsStore store(folder, Saves::InTheBackground);
    fs::remove(folder);  // the folder vanished under the running game

    engine::LogCapture log;
    store.SetInt("PlayerPrefs_CurrLevel", 4);
    EXPECT_TRUE(store.FlushIfDirty());  // handed over; the writer has not failed yet
    EXPECT_EQ(store.WriteCount(), 0);   // waits for that write, which fails
    EXPECT_FALSE(store.FlushIfDirty()) << "the failure is told by the next save";
    EXPECT_TRUE(store.IsDirty());
    for (int frame = 0; frame < 10; ++frame) store.FlushIfDirty();
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(store.Path().string()), std::string::npos) << log.Lines()[0].text;

    fs::create_directory(folder);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(log.Contains("saved " + store.Path().string() + " again"));
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(FileSettingsStore(folder).GetInt("PlayerPrefs_CurrLevel"), 4);
}
