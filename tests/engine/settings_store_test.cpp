// What every settings store does, whatever it writes to: the memory store and the file store alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/io/FileSettingsStore.h"
#include "engine/io/MemorySettingsStore.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

using Maker = std::function<std::unique_ptr<engine::MemorySettingsStore>(const std::filesystem::path&)>;

// One row of the test matrix: a maker for the store and the name it is reported under. The name
// also ends up in the test names, so it has to be unique and made of letters, digits or
// underscores.
struct StoreKind {
    const char* name;
    Maker make;
};

// Both makers take a folder so that they share one signature; the memory store ignores it. A
// further kind of store gets all the tests below by adding a row here.
const StoreKind kKinds[] = {
    {"Memory", [](const std::filesystem::path&) { return std::make_unique<engine::MemorySettingsStore>(); }},
    {"File",
     [](const std::filesystem::path& folder) { return std::make_unique<engine::FileSettingsStore>(folder); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// StoreKind. Without it, failures would show the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class SettingsStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    SettingsStoreTest() : store_(GetParam().make(folder_.Path())) {}

    // The order of these two members matters. The folder is built first, so its path exists when
    // the maker runs, and destroyed last, so the store is gone before its folder is removed.
    TempFolder folder_;
    std::unique_ptr<engine::MemorySettingsStore> store_;
};

}  // namespace

TEST_P(SettingsStoreTest, MissingKeysReadAsTheDefault) {
    engine::SettingsStore& store = *store_;
    EXPECT_FALSE(store.HasKey("PlayerPrefs_CurrLevel"));
    EXPECT_EQ(store.GetInt("PlayerPrefs_CurrLevel", 1), 1);
    // With no default given, a missing int reads as 0 and, below, a missing string as the empty
    // string.
    EXPECT_EQ(store.GetInt("PlayerPrefs_CurrLevel"), 0);
    EXPECT_EQ(store.GetFloat("PlayerPrefs_VolumeBg", 1.0f), 1.0f);
    EXPECT_EQ(store.GetString("PlayerPrefs_BallData7", "0 : false"), "0 : false");
    EXPECT_EQ(store.GetString("PlayerPrefs_LastDateTime"), "");
}

TEST_P(SettingsStoreTest, EachTypeReadsBackAndAnotherTypeReadsAsTheDefault) {
    engine::SettingsStore& store = *store_;
    store.SetInt("i", 12);
    store.SetFloat("f", 0.25f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetInt("i", -1), 12);
    EXPECT_EQ(store.GetFloat("f", -1.0f), 0.25f);
    EXPECT_EQ(store.GetString("s", "d"), "12");

    // Nothing is converted between types: the int 12 doesn't read as 12.0f. The defaults differ
    // from the stored values, so getting one back proves that the stored value was not used.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);  // "12" is a text, not an int
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
}

TEST_P(SettingsStoreTest, ASetReplacesValueAndType) {
    engine::SettingsStore& store = *store_;
    store.SetInt("k", 1);
    store.SetInt("k", 2);
    EXPECT_EQ(store.GetInt("k"), 2);
    // A key holds one value whatever its type, so the text pushes out the int instead of living
    // beside it.
    store.SetString("k", "two");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "two");
}

TEST_P(SettingsStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    engine::SettingsStore& store = *store_;
    store.SetInt("GameController_FirstEnterGame", 1);
    store.SetString("", "the empty key is a key too");
    EXPECT_TRUE(store.HasKey("GameController_FirstEnterGame"));
    EXPECT_TRUE(store.HasKey(""));
    store.DeleteKey("GameController_FirstEnterGame");
    EXPECT_FALSE(store.HasKey("GameController_FirstEnterGame"));
    EXPECT_EQ(store.GetInt("GameController_FirstEnterGame", 7), 7);
    // Deleting one key must leave the others, here the empty one, in place.
    EXPECT_TRUE(store.HasKey(""));
    store.SetInt("a", 1);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey(""));
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_P(SettingsStoreTest, TheObserverSeesEveryWriteAsText) {
    std::vector<std::pair<std::string, std::string>> seen;
    store_->SetWriteObserver([&](std::string_view key, std::string_view value) {
        // Copies are kept because the views are promised for the call alone, and the list is read
        // after all the writes are done.
        seen.emplace_back(std::string(key), std::string(value));
    });
    store_->SetInt("PlayerPrefs_CurrLevel", 2);
    store_->SetInt("PlayerPrefs_CurrLevel", 2);  // unchanged, still a write the game made
    store_->SetFloat("Rate_PlayTime", 5.0f);
    store_->SetFloat("PlayerPrefs_VolumeBg", 0.1f);
    store_->SetString("PlayerPrefs_BallData3", "12 : True");
    store_->DeleteKey("PlayerPrefs_CurrLevel");
    store_->DeleteAll();
    // Floats are reported in their short form, and a deletion as an empty value. DeleteAll reports
    // each key still stored, in key order; PlayerPrefs_CurrLevel was already deleted, so it
    // doesn't appear a second time.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"PlayerPrefs_CurrLevel", "2"},
        {"PlayerPrefs_CurrLevel", "2"},
        {"Rate_PlayTime", "5"},
        {"PlayerPrefs_VolumeBg", "0.1"},
        {"PlayerPrefs_BallData3", "12 : True"},
        {"PlayerPrefs_CurrLevel", ""},
        {"PlayerPrefs_BallData3", ""},
        {"PlayerPrefs_VolumeBg", ""},
        {"Rate_PlayTime", ""},
    };
    EXPECT_EQ(seen, expected);
}

TEST_P(SettingsStoreTest, OnlyRealChangesMakeTheStoreDirty) {
    engine::MemorySettingsStore& store = *store_;
    EXPECT_FALSE(store.IsDirty());
    // The steps share one store and build on each other, so their order matters: "delete present"
    // needs the "s" left by "same text". Steps with a Flush inside save their own first write, so
    // the flag shows the effect of the second alone. Negative zero counts as a change although it
    // equals zero, because its bits and its text differ.
    const struct {
        const char* step;
        std::function<void()> run;
        bool dirties;
    } steps[] = {
        {"new int", [&] { store.SetInt("i", 1); }, true},
        {"same int", [&] { store.SetInt("i", 1); }, false},
        {"other int", [&] { store.SetInt("i", 2); }, true},
        {"same number as float", [&] { store.SetFloat("i", 2.0f); }, true},
        {"same float", [&] { store.SetFloat("i", 2.0f); }, false},
        {"negative zero", [&] { store.SetFloat("z", 0.0f), store.Flush(), store.SetFloat("z", -0.0f); },
         true},
        {"same text", [&] { store.SetString("s", "x"), store.Flush(), store.SetString("s", "x"); }, false},
        {"delete missing", [&] { store.DeleteKey("nothing"); }, false},
        {"delete present", [&] { store.DeleteKey("s"); }, true},
        {"delete all", [&] { store.DeleteAll(); }, true},
        {"delete all of nothing", [&] { store.DeleteAll(); }, false},
    };
    for (const auto& step : steps) {
        // Each step starts from a saved store; otherwise the flag could be left over from the step
        // before.
        ASSERT_TRUE(store.Flush());
        step.run();
        EXPECT_EQ(store.IsDirty(), step.dirties) << step.step;
        // Success is also expected when there was nothing to write, as after "same int".
        EXPECT_TRUE(store.FlushIfDirty()) << step.step;
        EXPECT_FALSE(store.IsDirty()) << step.step;
    }
}

// Runs each test once per row of kKinds and ends its name with the kind, as in
// Kinds/SettingsStoreTest.ASetReplacesValueAndType/File.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStoreTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });
