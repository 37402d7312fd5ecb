#include "view/battle/field/field_textures.h"

#include "engine/gfx/gpu.h"
#include "support/engine/test_window.h"
#include "view/effects/effect_textures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <GLES3/gl3.h>
// After gl3.h, which this builds on.
#include <GLES2/gl2ext.h>

namespace Quenvarrith {
namespace {

/// Each is drawn once across its quad: a repeating one would blend its far edge into the near one.
TEST(FieldTextures, NoneDrawnInCodeRepeats) {
    Testing::OpenTestWindow();
    const std::pair<const char*, TexturePtr> textures[] = {
        {"glow", FieldTextures::Glow()},
        {"ring", FieldTextures::Ring()},
        {"turn ring", FieldTextures::TurnRing()},
        {"shadow", FieldTextures::Shadow()},
        {"guide ring", FieldTextures::GuideRing()},
        {"guide disc", FieldTextures::GuideDisc()},
        {"guide grid", FieldTextures::GuideGrid()},
        {"puff", EffectTextures::Puff()},
        {"spark", EffectTextures::Spark()},
        {"shard", EffectTextures::Shard()},
        {"scale", EffectTextures::Scale()},
        {"streak", EffectTextures::Streak()},
    };
    for (const auto& [name, texture] : textures) {
        SCOPED_TRACE(name);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            EXPECT_EQ(Testing::TextureParameter(texture, axis), GL_CLAMP_TO_EDGE);
    }
}

/// The guide's ground lies almost edge on towards the back of the view, where only anisotropic filtering keeps its
/// lines apart.
TEST(FieldTextures, TheGuideGridStaysSharpAtAGlancingAngle) {
    Testing::OpenTestWindow();
    const TexturePtr grid = FieldTextures::GuideGrid();
    EXPECT_EQ(grid->Size(), Vec2(1280, 1280));
    EXPECT_TRUE(grid->Options().Mipmaps);
    EXPECT_EQ(grid->Options().Anisotropy, 8);
    EXPECT_EQ(Testing::TextureParameter(grid, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    if (Gpu::MaxAnisotropy() > 1) {
        EXPECT_EQ(Testing::TextureParameter(grid, GL_TEXTURE_MAX_ANISOTROPY_EXT), std::min(8.0f, Gpu::MaxAnisotropy()));
    }
}

} // namespace
} // namespace Quenvarrith
