// Draw order: render queues first; opaque draws grouped by shader and material; see-through draws from
// back to front.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/mesh/MeshBuilders.h"

using namespace engine;

TEST(RenderDrawList, SortsByQueueThenGroupsOpaqueThenBackToFront) {
    Mesh box = BuildBox({1, 1, 1});
    Mesh sphere = BuildSphere(0.5f, 8);
    Material ringA("RingGradient", "a"), ringB("RingGradient", "b"), column("RimColumn", "c");
    Material background("BackgroundGradient", "bg"), glow("Additive", "glow"),
        fade("UnlitTransparent", "fade");

    DrawList list;
    list.Add(&box, &glow, glm::mat4(1), 5);
    list.Add(&box, &ringA, glm::mat4(1), 1);
    list.Add(&sphere, &column, glm::mat4(1), 2);
    list.Add(&box, &ringB, glm::mat4(1), 3);
    list.Add(&box, &fade, glm::mat4(1), 20);
    list.Add(&sphere, &ringA, glm::mat4(1), 4);
    // This draw has the greatest distance of all and is still expected first, because the queue
    // outranks the distance.
    list.Add(&box, &background, glm::mat4(1), 100);
    list.Add(&box, &ringB, glm::mat4(1), 6);
    list.Sort();

    const auto& items = list.Items();
    // Fatal on a wrong count, since the checks below read places 6 and 7.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items.front().material, &background);
    for (size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1].queue, items[i].queue);
    // Opaque draws of one material follow each other.
    std::vector<const Material*> opaque;
    // Notes a material whenever it differs from the one before, so a material split over two runs
    // counts twice. The five opaque draws use three materials: grouped they give 3 entries, and
    // one split would give 4.
    for (const auto& item : items) {
        if (item.queue == 2000 && (opaque.empty() || opaque.back() != item.material))
            opaque.push_back(item.material);
    }
    EXPECT_EQ(opaque.size(), 3u);
    // See-through: the far one first.
    EXPECT_EQ(items[6].material, &fade);
    // One background and five opaque draws fill places 0 to 5; then fade at distance 20 comes
    // before glow at 5.
    EXPECT_EQ(items[7].material, &glow);
}

TEST(RenderDrawList, LeavesOutWhatCannotBeDrawn) {
    Mesh box = BuildBox({1, 1, 1});
    Mesh empty;
    Material m("Unlit");
    DrawList list;
    list.Add(nullptr, &m, glm::mat4(1), 0);
    list.Add(&box, nullptr, glm::mat4(1), 0);
    list.Add(&empty, &m, glm::mat4(1), 0);
    EXPECT_TRUE(list.Empty());
    // An unknown shader name does not drop the draw: it stays in the list with the fallback
    // shader.
    Material unknown("NoSuchShader");
    list.Add(&box, &unknown, glm::mat4(1), 0);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].shader, &FallbackShader());
}

// Many equal draws (more than a sort handles by insertion) among others: each kind keeps the order its
// draws were added in, told apart by their positions.
TEST(RenderDrawList, EqualDrawsKeepTheOrderTheyWereAddedIn) {
    Mesh box = BuildBox({1, 1, 1});
    Material ring("RingGradient", "ring"), column("RimColumn", "column"), fade("UnlitTransparent", "fade");
    DrawList list;
    constexpr int kEach = 40;
    for (int i = 0; i < kEach; ++i) {
        // The x of the translation is the number of the round, which later tells when the draw was
        // added.
        const glm::mat4 at = glm::translate(glm::mat4(1), glm::vec3(static_cast<float>(i), 0, 0));
        list.Add(&box, &fade, at, 3.0f);
        // The distance falls from 40 to 1 as the rounds go on, so sorting these opaque draws from
        // near to far would reverse them and fail the check below.
        list.Add(&box, &ring, at, static_cast<float>(kEach - i));
        list.Add(&box, &column, at, 1.0f);
    }
    list.Sort();
    ASSERT_EQ(list.Size(), static_cast<size_t>(3 * kEach));
    std::map<const Material*, std::vector<float>> placesOf;
    // glm stores matrices by column, so [3][0] is the x of the translation.
    for (const DrawItem& item : list.Items()) placesOf[item.material].push_back(item.model[3][0]);
    for (const Material* m : {&ring, &column, &fade}) {
        const std::vector<float>& places = placesOf[m];
        ASSERT_EQ(places.size(), static_cast<size_t>(kEach)) << m->name;
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << m->name;
    }
}
