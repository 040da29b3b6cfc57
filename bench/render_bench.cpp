// Rendering costs that grow with the tower: building the meshes of a ring, and sorting a frame's draws.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "game/tower/PianoKeyMesh.h"

using namespace engine;

namespace {

// One ring of twelve 30 degree pieces, built from scratch each time (what a cold mesh library pays).
void BM_BuildRingMeshes(benchmark::State& state) {
    bool piano = state.range(0) != 0;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) {
            Mesh m = piano ? BuildPianoKey(1.5f, 4.5f, 30, 0.8f, 0.08f, 0.03f)
                           : BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f);
            benchmark::DoNotOptimize(m.vertices.data());
        }
    }
    state.SetLabel(piano ? "pianoKey" : "ringSector");
}
BENCHMARK(BM_BuildRingMeshes)->Arg(0)->Arg(1);

// The same ring through the library, which builds one mesh and hands it out twelve times.
void BM_RingFromLibrary(benchmark::State& state) {
    MeshLibrary pianoShapes;
    AddPianoKeyShape(pianoShapes);
    const MeshDescriptor key = *pianoShapes.Parse(nlohmann::json{{"shape", "pianoKey"}}, nullptr);
    for (auto _ : state) {
        MeshLibrary library;
        AddPianoKeyShape(library);
        for (int i = 0; i < 12; ++i) benchmark::DoNotOptimize(library.Get(key).get());
    }
}
BENCHMARK(BM_RingFromLibrary);

// A lookup of a mesh the library already holds, as every later ring of the tower does.
void BM_LibraryHit(benchmark::State& state) {
    MeshLibrary library;
    AddPianoKeyShape(library);
    const MeshDescriptor key = *library.Parse(nlohmann::json{{"shape", "pianoKey"}}, nullptr);
    library.Get(key);
    for (auto _ : state) benchmark::DoNotOptimize(library.Get(key).get());
}
BENCHMARK(BM_LibraryHit);

// 300 draws, about what a frame of the tower holds: pieces of a few materials, column, trails, effects.
void BM_SortDrawList(benchmark::State& state) {
    Mesh sector = BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f);
    Mesh quad = BuildQuad({1, 1});
    std::vector<Material> materials;
    const char* shaders[] = {"RingGradient", "RingGradient", "RingGradient",
                             "RimColumn",    "Additive",     "UnlitTransparent"};
    for (const char* s : shaders) materials.emplace_back(s);
    Random random(7);
    DrawList source;
    for (int i = 0; i < 300; ++i) {
        const Material& m =
            materials[static_cast<size_t>(random.Range(0, static_cast<int>(materials.size())))];
        source.Add(m.RenderQueue() > 2500 ? &quad : &sector, &m, glm::mat4(1), random.Range(1.0f, 80.0f));
    }
    // Each round sorts a fresh copy of the unsorted list; the copy (300 small items) is part of the figure.
    for (auto _ : state) {
        DrawList list = source;
        list.Sort();
        benchmark::DoNotOptimize(list.Items().data());
    }
}
BENCHMARK(BM_SortDrawList);

}  // namespace
