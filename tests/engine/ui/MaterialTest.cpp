/*
 * Checks how a material finds its shader by name, keeps named parameters and turns a texel into a
 * drawn colour. The shaders live in a registry reached through static calls, while parameters
 * belong to one material. The shading cases come from a table: a case builds a material, lets a
 * callback set its parameters, shades one texel and compares the channels. The last test registers
 * a shader of its own and shades again with a material built before that.
 */
#include "engine/ui/Material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Engine {
namespace {

TEST(Material, ShadersAreFoundByNameAndUnknownOnesGiveNoMaterial) {
    // A null result ends the test here, because the next line dereferences it.
    ASSERT_NE(Shader::Find("Unlit/Transparent Grayscale"), nullptr);
    EXPECT_EQ(Shader::Find("Unlit/Transparent Grayscale")->name(), "Unlit/Transparent Grayscale");
    EXPECT_EQ(Shader::Find("No/Such Shader"), nullptr);
    EXPECT_EQ(CreateMaterial("No/Such Shader"), nullptr);
    MaterialPtr made = CreateMaterial("Unlit/Transparent Hollowed");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->shader, "Unlit/Transparent Hollowed");
}

TEST(Material, ParametersAreSetAndReadByName) {
    Material material("Unlit/Transparent Colored");
    EXPECT_FALSE(material.HasProperty("_Factor"));
    // An unset parameter answers with the caller's fallback, here 3; after SetFloat below the
    // stored 0.5 is returned.
    EXPECT_FLOAT_EQ(material.GetFloat("_Factor", 3.f), 3.f);
    material.SetFloat("_Factor", 0.5f);
    material.SetColor("_TintColor", {0.5f, 0.25f, 1.f, 1.f});
    // The main texture is kept under a parameter name like the others: setting it is what makes
    // HasProperty("_MainTex") true.
    material.mainTexture(std::make_shared<Texture2D>(2, 2));
    EXPECT_TRUE(material.HasProperty("_Factor"));
    EXPECT_TRUE(material.HasProperty("_MainTex"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Factor"), 0.5f);
    EXPECT_EQ(material.GetColor("_TintColor"), (Color{0.5f, 0.25f, 1.f, 1.f}));
    EXPECT_EQ(material.mainTexture()->width(), 2);
}

struct ShadeCase {
    const char* shader;
    // A plain function pointer, so the lambdas in the table cannot capture; a case's values have
    // to stand inside its lambda.
    void (*setUp)(Material&);
    Color texel;
    Vector2 uv;
    Color expected;
};

TEST(Material, BuiltInShadersChangeTexelsAsTheirParametersSay) {
    const Color red{1.f, 0.f, 0.f, 1.f};
    const ShadeCase cases[] = {
        {"Unlit/Transparent Colored", [](Material&) {}, red, {0.5f, 0.5f}, red},
        {"Unlit/Transparent Grayscale", [](Material&) {}, red, {0.5f, 0.5f}, {0.299f, 0.299f, 0.299f, 1.f}},
        {"Unlit/Transparent ColorAdditive",
         [](Material& m) {
             // Added, not multiplied: (1, 0, 0) plus (0, 0.5, 0) gives (1, 0.5, 0).
             m.SetColor("_Addtive", {0.f, 0.5f, 0.f, 1.f});
         },
         red,
         {0.5f, 0.5f},
         {1.f, 0.5f, 0.f, 1.f}},
        {"Particles/Alpha Blended",
         [](Material& m) {
             // Tint times texel, without doubling: 0.5 x 1 in red and 0.5 x 1 in alpha.
             m.SetColor("_TintColor", {0.5f, 1.f, 1.f, 0.5f});
         },
         red,
         {0.5f, 0.5f},
         {0.5f, 0.f, 0.f, 0.5f}},
        // Left edge faded over a fifth of the width: a quarter of the band keeps a quarter.
        {"Unlit/Transparent Hollowed",
         [](Material& m) { m.SetFloat("_Orien", 2.f); },
         red,
         {0.05f, 0.5f},
         {1.f, 0.f, 0.f, 0.25f}},
        {"Unlit/Transparent Hollowed",
         [](Material& m) { m.SetFloat("_Orien", 0.f); },
         red,
         {0.05f, 0.5f},
         red},
        // Only the bottom edge (alpha flag) fades; the left edge flag is off.
        {"Unlit/Transparent Hollowed Masked",
         [](Material& m) {
             // The point v = 0.1 lies half way up a bottom band of 0.2, so alpha is 0.1 / 0.2 =
             // 0.5. The case after this one samples v = 0.9, outside the band, and keeps its
             // alpha.
             m.SetColor("_MaskColor", {0.f, 0.f, 0.f, 1.f});
         },
         red,
         {0.05f, 0.1f},
         {1.f, 0.f, 0.f, 0.5f}},
        {"Unlit/Transparent Hollowed Masked",
         [](Material& m) {
             m.SetColor("_MaskColor", {0.f, 0.f, 0.f, 1.f});
         },
         red,
         {0.05f, 0.9f},
         red},
    };
    for (const ShadeCase& c : cases) {
        Material material(c.shader);
        c.setUp(material);
        Color got = material.Shade(c.texel, c.uv);
        SCOPED_TRACE(c.shader);
        // Compared with a tolerance, since quotients such as 0.05 / 0.2 are not exact in float.
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-4f);
    }
}

TEST(Material, UnknownShaderDrawsTheTexelUnchangedAndRegisteredOnesTakeOver) {
    Material material("Test/Inverted");
    const Color texel{0.25f, 0.5f, 1.f, 1.f};
    EXPECT_EQ(material.Shade(texel, {}), texel);
    // The material above is shaded again after this call, so its shader must be looked up by name
    // when it shades, not fixed when it is built.
    Shader::Register("Test/Inverted", [](Color c, Vector2, const Material&) {
        return Color{1.f - c.r, 1.f - c.g, 1.f - c.b, c.a};
    });
    EXPECT_EQ(material.Shade(texel, {}), (Color{0.75f, 0.5f, 0.f, 1.f}));
}

} // namespace
} // namespace Vek::Engine
