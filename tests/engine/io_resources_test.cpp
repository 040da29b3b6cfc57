// Resources: finding an asset by its path without extension, and reading it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/Resources.h"
#include "prefab_fixture.h"

namespace engine {
namespace {

TEST(IoResources, FindsTheFileAndReadsItOnceFound) {
    engine::testing::AssetFolder folder;
    // The names are chosen to collide: box.json and box.txt share a stem, so the first by name
    // wins, and boxes.json must not answer to "Things/box". Looking up "Things/bo" shows that the
    // beginning of a name is not enough.
    folder.Write("Things/box.json", "{\"box\": 1}");
    folder.Write("Things/box.txt", "second by name");
    folder.Write("Things/boxes.json", "{}");
    folder.Write("Things/plain", "no extension");
    const Resources resources(folder.root());
    const struct {
        const char* path;
        std::optional<std::string> file;  // under the root
        std::optional<std::string> text;
    } cases[] = {
        {"Things/box", "Things/box.json", "{\"box\": 1}"},  // the first by name of box.*
        {"Things/box.txt", "Things/box.txt", "second by name"},
        {"Things/plain", "Things/plain", "no extension"},
        {"Things/bo", std::nullopt, std::nullopt},
        {"Things/none", std::nullopt, std::nullopt},
        {"../outside", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::filesystem::path> file = resources.Find(c.path);
        // Stops the test on a mismatch, because the path is dereferenced further down.
        ASSERT_EQ(file.has_value(), c.file.has_value());
        EXPECT_EQ(resources.LoadText(c.path), c.text);
        // A missing asset has no path to compare, and LoadText was already checked to return
        // nothing for it.
        if (!file) continue;
        EXPECT_EQ(*file, folder.root() / *c.file);
        EXPECT_EQ(Resources::ReadFileText(*file), c.text) << "the found file reads as LoadText does";
    }
    // Reading a path directly, without Find, must also report a missing file as nullopt and not as
    // empty text.
    EXPECT_EQ(Resources::ReadFileText(folder.root() / "Things/gone.json"), std::nullopt);
}

}  // namespace
}  // namespace engine
