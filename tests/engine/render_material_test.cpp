// Materials: property defaults, render queues, copies, per-renderer instances and the named library.
#include <gtest/gtest.h>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/material/MaterialSlot.h"
#include "engine/render/material/ShaderCatalogue.h"

using namespace engine;

// Checks how a material keeps values by property name, gets its draw order from its shader, and is
// shared or copied. Reading an unset property gives a neutral value (clear colour, zero, null
// texture) instead of failing, and SetMainColor writes the entry that "_Color" reads. The slot
// test builds on the rule of the copy test: an instance is a copy, so writes to it must not reach
// the shared material. Each test makes its own objects, so they can run in any order.
TEST(RenderMaterial, PropertiesAndDefaults) {
    Material m("RingGradient", "ring");
    EXPECT_EQ(m.GetColor("_TopColor"), (Color{0, 0, 0, 0}));  // unset reads as clear, like the phone engine
    EXPECT_FALSE(m.HasColor("_TopColor"));
    m.SetColor("_TopColor", {1, 0.5f, 0, 1});
    EXPECT_TRUE(m.HasColor("_TopColor"));
    EXPECT_EQ(m.GetColor("_TopColor"), (Color{1, 0.5f, 0, 1}));
    m.SetMainColor({0.2f, 0.2f, 0.2f, 1});
    EXPECT_EQ(m.GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_FLOAT_EQ(m.GetFloat("_RimPower"), 0.0f);
    m.SetFloat("_RimPower", 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_RimPower"), 3.0f);
    m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
}

TEST(RenderMaterial, RenderQueueComesFromTheShaderUnlessSet) {
    struct Case {
        const char* shader;
        int queue;
    };
    // The last row names a shader that does not exist: the material is still made, and its queue
    // reads 2000, as for RingGradient.
    const Case cases[] = {{"RingGradient", 2000},
                          {"Additive", 3000},
                          {"BackgroundGradient", 1000},
                          {"Text", 3000},
                          {"NoSuchShader", 2000}};
    for (const Case& c : cases) {
        Material m(c.shader);
        EXPECT_EQ(m.RenderQueue(), c.queue) << c.shader;
    }
    Material bg("BackgroundGradient");
    // 2000 differs from the shader's own 1000, so the check fails if the override is ignored, and
    // the last one fails if the reset leaves it in place.
    bg.SetRenderQueue(2000);
    EXPECT_EQ(bg.RenderQueue(), 2000);
    bg.ResetRenderQueue();
    EXPECT_EQ(bg.RenderQueue(), 1000);
}

TEST(RenderMaterial, OpaqueShaderInATransparentQueueBlends) {
    const ShaderInfo& unlit = *FindShader("Unlit");
    // The queue changes the blend of an opaque shader only: Unlit turns to Alpha at 3000, while
    // Additive keeps its own mode there.
    EXPECT_EQ(EffectiveBlend(unlit, 2000), BlendMode::Opaque);
    EXPECT_EQ(EffectiveBlend(unlit, 3000), BlendMode::Alpha);
    EXPECT_EQ(EffectiveBlend(*FindShader("Additive"), 3000), BlendMode::Additive);
    EXPECT_EQ(FindShader("Diffuse")->name, std::string("Diffuse"));
    EXPECT_EQ(FindShader("nope"), nullptr);
}

TEST(RenderMaterial, CopyIsIndependent) {
    Material original("Unlit", "a");
    original.SetColor("_Color", {1, 0, 0, 1});
    Material copy(original);
    EXPECT_NE(copy.Id(), original.Id());
    // Written after the copy is made, so a property store shared by the two would turn the
    // original green.
    copy.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(original.GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy.Shader(), "Unlit");
}

TEST(RenderMaterial, SlotCopiesOnFirstUseOnly) {
    auto shared = std::make_shared<Material>("Unlit", "Piano_White");
    shared->SetColor("_Color", {1, 1, 1, 1});
    MaterialSlot a(shared), b(shared);

    Material* own = a.Instance();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(a.Instance(), own);  // the same copy from then on
    EXPECT_EQ(own->name, "Piano_White (Instance)");
    own->SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(b.Shared(), shared);     // the other renderer still shares
    EXPECT_EQ(a.Shared().get(), own);  // and this one draws with its copy

    // Assigning a material drops the copy; the next Instance copies the new one.
    auto lit = std::make_shared<Material>("Unlit", "Piano_Lit");
    a.SetShared(lit);
    // Must be read before the Instance call below, which makes a new copy.
    EXPECT_FALSE(a.HasInstance());
    EXPECT_EQ(a.Shared(), lit);
    EXPECT_NE(a.Instance(), lit.get());

    MaterialSlot empty;
    EXPECT_EQ(empty.Instance(), nullptr);
}

TEST(RenderMaterial, LibraryByName) {
    MaterialLibrary library;
    auto white = library.Create("Piano_White", "RingGradient");
    library.Create("Piano_Black", "RingGradient");
    EXPECT_EQ(library.Find("Piano_White"), white);
    EXPECT_EQ(library.Find("Piano_Red"), nullptr);
    // Names come back sorted, not in order of creation: white was made first.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Piano_Black", "Piano_White"}));
    auto replaced = library.Create("Piano_White", "Unlit");
    EXPECT_EQ(library.Find("Piano_White"), replaced);
    EXPECT_EQ(library.Size(), 2u);
}

TEST(RenderMaterial, SoftDotFadesFromTheCentreToTheRim) {
    auto dot = MakeSoftDotTexture(32);
    ASSERT_EQ(dot->Width(), 32);
    // Rows of 32 pixels, four bytes each, alpha last: (16, 8) reads byte (8 * 32 + 16) * 4 + 3 =
    // 1091.
    auto alpha = [&](int x, int y) { return dot->Pixels()[(static_cast<size_t>(y) * 32 + x) * 4 + 3]; };
    EXPECT_GT(alpha(16, 16), 240);
    EXPECT_EQ(alpha(0, 0), 0);   // corners lie outside the circle
    EXPECT_LE(alpha(0, 16), 2);  // at the rim, all but gone
    EXPECT_GT(alpha(16, 16), alpha(16, 8));
    EXPECT_GT(alpha(16, 8), alpha(16, 3));
    EXPECT_EQ(alpha(16, 8), alpha(8, 16));  // round
}
