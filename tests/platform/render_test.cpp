/*
 * Draws small scenes into an offscreen window of 160 by 90 pixels, reads the frame back and
 * compares single pixels or the renderer's statistics. Rendering sets up the window, game, camera
 * and a sky of one colour; a test places meshes, calls draw and then asks pixel or seenAt, which
 * read the last captured frame. Changes to the scene therefore show only after another draw. The
 * camera tests at the end need no drawing and use a plain TestGame.
 */
#include "content/modelling/mesh_builder.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/services/window.h"
#include "support/test_game.h"

namespace cs {
namespace {

constexpr Size screen{160, 90};
constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
constexpr Color air{0.2f, 0.4f, 0.6f};
constexpr Material unlit{.shading = Material::Shading::Unlit};

MATCHER_P(Is, color, fmt::format("is near {} {} {}", color.r, color.g, color.b)) {
    *result_listener << fmt::format("{} {} {}", arg.r, arg.g, arg.b);
    // Compares red, green and blue but not alpha. A single channel may be off by about 7 steps of
    // 255.
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

/// A square of two triangles that faces -z.
Asset<Mesh> card(Color color, float size = 2, Vec3 centre = {}) {
    MeshBuilder builder;
    builder.use(unlit);
    const float h = size / 2;
    builder.quad(centre + Vec3(-h, -h, 0), centre + Vec3(-h, h, 0), centre + Vec3(h, h, 0),
                 centre + Vec3(h, -h, 0), color);
    return makeAsset(builder.build());
}

Asset<Mesh> box(Vec3 size) {
    MeshBuilder builder;
    builder.box({}, size, colors::white);
    return makeAsset(builder.build());
}

/// The texture, or plain white, over the whole screen.
DrawList overlayOf(Asset<Texture> texture, Rect clip = {{}, screen}) {
    // Two triangles share the diagonal from corner 0 to corner 2. The clip gives the two opposite
    // corners of a rectangle, not a corner and a size.
    DrawList list{.indices = {0, 1, 2, 0, 2, 3}, .batches = {{std::move(texture), clip, 0, 6}}};
    // The texture coordinates double as positions: (1, 1) times the screen's size is the corner at
    // (160, 90).
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        list.vertices.push_back({uv * Vec2(screen), uv});
    return list;
}

/// A camera at the origin under a sky of one colour, on a real device.
class Rendering : public testing::Test {
protected:
    Rendering() {
        // Zenith and horizon are alike and the sun has no glow, so any pixel that nothing covers
        // reads as air.
        game.scene().create("sky").add<Sky>(
            Environment{.towardsSun = {1, 1, 0}, .zenith = air, .horizon = air, .sunGlow = colors::clear});
    }

    MeshRenderer& place(Asset<Mesh> mesh, const Pose& pose) {
        return game.scene().create("model", pose).add<MeshRenderer>(std::move(mesh));
    }

    void lookDownOnGround() {
        camera.object().setPose({{0, 12, 0}, euler(90, 0, 0)});
        // The box is 2 m thick and centred at -1, which puts its top at y = 0.
        place(box({100, 2, 100}), {{0, -1, 0}});
    }

    void draw(const DrawList& overlay = {}) {
        renderer.draw(overlay);
        frame = renderer.capture();
    }

    Color pixel(Size at) const { return frame.at(at.x, at.y).unpacked(); }
    // Throws if the camera has no screen point for the position, so a badly chosen point fails the
    // test instead of reading a wrong pixel.
    Color seenAt(Vec3 point) const { return pixel(camera.worldToScreen(point).value()); }

    // The order matters: members are built from top to bottom, so the window exists before the
    // game, and the references below can only be taken once the game is there.
    Window window{{.size = screen, .offscreen = true}};
    TestGame game{{.screenSize = screen}};
    Renderer& renderer = game.engine().renderer();
    Camera& camera = game.scene().create("camera").add<Camera>();
    Bitmap frame;
};

TEST_F(Rendering, XIsRightYIsUpAndOnlyFrontsShowAtEveryQuality) {
    // At a depth of 10 m, one metre is about 7.8 pixels. So x = 6 lands 47 pixels right of the
    // middle, at 127, and y = 4 lands 31 pixels above it, at 14.
    place(card(red), {{6, 0, 10}});
    // Mirroring reverses the order of the corners on screen, which must not turn the front into a
    // back.
    place(card(green), {{0, 4, 10}}).object().setLocalScale({-1, 1, 1});
    // Turned away from the camera, so the sky has to show at its place, 80 - 47 = 33.
    place(card(blue), {{-6, 0, 10}, euler(0, 180, 0)});

    for (int level = 0; level < Renderer::qualityNames().count(); ++level) {
        renderer.setQuality(level);
        draw();
        EXPECT_THAT(pixel({127, 45}), Is(red));
        EXPECT_THAT(pixel({80, 14}), Is(green));
        EXPECT_THAT(pixel({33, 45}), Is(air));
        EXPECT_THAT(seenAt({0, 4, 10}), Is(green));
    }
}

/// Mesa can be told what to call itself, which takes the renderer down its path for graphics cards.
struct PoseAsGraphicsCard {
    // The renderer reads this as it starts, so it has to be set before the window and the game are
    // built.
    PoseAsGraphicsCard() { setenv("force_gl_renderer", "card", 1); }
    ~PoseAsGraphicsCard() { unsetenv("force_gl_renderer"); }
};

// Bases are built in the order they are listed and destroyed in reverse: the variable is set
// before Rendering opens its window and removed after that is closed, so other tests do not see
// it.
class RenderingOnACard : PoseAsGraphicsCard, public Rendering {};

TEST_F(RenderingOnACard, QualityStartsAtTheHighestAndEdgesAreSmoothAboveTheLowest) {
    draw();
    EXPECT_EQ(renderer.quality(), 2);

    // The tilt makes the edges cut through pixels; upright edges could fall exactly between them
    // and leave nothing to smooth.
    place(card(red, 6), {{0, 0, 10}, euler(0, 0, 20)});
    for (int level = 0; level < Renderer::qualityNames().count(); ++level) {
        renderer.setQuality(level);
        draw();
        const auto mixed =
            std::ranges::count_if(frame.pixels, [](Color32 p) { return p.r > 80 && p.r < 220; });
        EXPECT_EQ(mixed > 50, level > 0) << level;
        EXPECT_THAT(pixel({80, 45}), Is(red));
    }
}

TEST_F(Rendering, FogIsCompleteBeforeTheFarClipWhichSparesTheBackdrop) {
    camera.farClip = 100;
    // Lies 20 times farther away than the far clip, yet has to be drawn and free of fog.
    game.scene().find<Sky>()->environment.backdrop = card(green, 1000, {0, 0, 2000});
    place(card(red), {{-10, 0, 20}});
    place(card(red, 10), {{0, 0, 98}});
    draw();
    EXPECT_THAT(seenAt({-10, 0, 20}), Is(red));
    EXPECT_THAT(seenAt({0, 0, 98}), Is(air));
    // Looks 300 m to the side, still within the 500 m half width of the backdrop, to see past the
    // red card at 98.
    EXPECT_THAT(seenAt({300, 0, 2000}), Is(green));
}

TEST_F(Rendering, TheSunCastsShadowsAboveTheLowestQualityAndABlobStandsIn) {
    lookDownOnGround();
    // The sun stands at 45 degrees towards +x, so the shadow of a box 4 m up falls 4 m towards -x,
    // at 3 - 4 = -1.
    MeshRenderer& caster = place(box(Vec3(2)), {{3, 4, 0}});
    caster.blobShadow = {2, 2};
    // Relative to the caster: (3, 4, 0) plus this is (0, 0, 4), on the ground and away from the
    // sun's shadow.
    caster.blobShadowCentre = {-3, -4, 4};
    // Shaded means clearly darker than a spot of open ground in the same frame, whatever the
    // quality does to the light.
    const auto shaded = [&](Vec3 point) { return seenAt(point).g < seenAt({-8, 0, 0}).g - 0.2f; };

    for (int level = 0; level < Renderer::qualityNames().count(); ++level) {
        renderer.setQuality(level);
        draw();
        EXPECT_EQ(shaded({-1, 0, 0}), level > 0);
        EXPECT_TRUE(shaded({0, 0, 4}));
    }
    // The camera is at a height of 12, so at 20 the box is out of its sight. The shadow still
    // falls at 19 - 20 = -1.
    caster.object().setPose({{19, 20, 0}});
    draw();
    EXPECT_TRUE(shaded({-1, 0, 0})) << "from behind the camera";
    caster.castsShadow = false;
    draw();
    EXPECT_FALSE(shaded({-1, 0, 0}));
}

TEST_F(Rendering, SceneryIsCulledAndCoarsensWithDistance) {
    Scenery scenery;
    // The box serves up to 30 m and the card up to 100 m. The prop at 10 m is thus drawn as a box,
    // those at 40 and about 80 m as cards, and those at 150 m and behind the camera not at all.
    scenery.props.push_back(
        {.details = {{box(Vec3(1)), 30}, {card(red), 100}},
         .placements = {{{0, 0, 10}}, {{0, 0, 40}}, {{9, 0, 80}}, {{0, 0, 150}}, {{0, 0, -10}}}});
    for (const float z : {20.0f, -20.0f, 120.0f})
        scenery.chunks.push_back({{{card(red, 2, {0, 0, z}), 100}}});
    game.scene().create("map").add<SceneryRenderer>(makeAsset(scenery));

    renderer.setQuality(2);
    draw();
    // A box has 12 triangles and a card 2. The two props in card form and the one chunk add 2
    // each.
    EXPECT_EQ(renderer.statistics().triangles, 12 + 2 + 2 + 2);
    renderer.setQuality(0);
    draw();
    // The lowest quality draws one card less.
    EXPECT_EQ(renderer.statistics().triangles, 12 + 2 + 2);
    camera.cullingMask = LayerMask::allBut({defaultLayer});
    draw();
    EXPECT_EQ(renderer.statistics().triangles, 0);
}

TEST_F(Rendering, SmokeAndMarksLeftBeforeTheFirstDrawShowAndThenFade) {
    lookDownOnGround();
    Object& tyre = game.scene().create("tyre");
    TrailRenderer& trail = tyre.add<TrailRenderer>();
    trail.width = 2;
    trail.color = blue;
    trail.lifetime = 3;
    for (int x = -9; x <= 9; ++x) {
        tyre.setPosition({x, 0, 0});
        // Leaves a gap from -1 to 1. The trail must not be joined across it when emitting starts
        // again.
        trail.emitting = std::abs(x) > 1;
        game.playFrames();
    }
    ParticleSystem& smoke = game.scene()
                                .create("smoke", {{0, 2, 3}})
                                .add<ParticleSystem>(ParticleSettings{.shape = SpriteShape::Dot,
                                                                      .rate = 100,
                                                                      .speed = 0,
                                                                      .startSize = 3,
                                                                      .endSize = 3,
                                                                      .startColor = red,
                                                                      .endColor = red});
    smoke.play();
    // At a rate of 100 this gives about 50 particles, which do not move and so pile up into a
    // solid red spot.
    game.play(0.5);
    smoke.stop();

    draw();
    // A spot that neither the marks nor the smoke cover, taken as the colour to compare with.
    const Color ground = seenAt({0, 0, -4});
    EXPECT_THAT(seenAt({-5, 0, 0}), Is(blue));
    EXPECT_THAT(seenAt({0, 0, 0}), Is(ground));
    EXPECT_LT(seenAt({0, 2, 3}).g, 0.1f);

    game.play(3);
    draw();
    EXPECT_THAT(seenAt({-5, 0, 0}), Is(ground));
    EXPECT_THAT(seenAt({0, 2, 3}), Is(ground));
}

TEST_F(Rendering, PostProcessingNeedsAVolumeAndTheCamerasSwitch) {
    game.scene().create("volume").add<PostProcessVolume>();
    draw();
    // The effects darken the corners. Blue is compared because it is the strongest channel of the
    // sky.
    EXPECT_LT(pixel({0, 0}).b, pixel({80, 45}).b - 0.1f);
    camera.postProcessing = false;
    draw();
    EXPECT_THAT(pixel({0, 0}), Is(air));
}

TEST_F(Rendering, TheOverlayIsClippedBlendedAndFollowsItsTexturesRevision) {
    draw(overlayOf({}, {{10, 10}, {20, 30}}));
    // The clip includes its left edge and excludes its lower one: with corners at (10, 10) and
    // (20, 30), row 29 is the last one drawn.
    EXPECT_THAT(pixel({10, 29}), Is(colors::white));
    EXPECT_THAT(pixel({10, 30}), Is(air));
    EXPECT_THAT(pixel({9, 29}), Is(air));

    const auto texture = std::make_shared<Texture>(Texture{Bitmap({1, 2}, green.withAlpha(0))});
    // This first draw hands over the all-green bitmap, so the red can only appear if the raised
    // revision makes the renderer take the bitmap again.
    draw(overlayOf(texture));
    texture->bitmap.at(0, 0) = red;
    ++texture->revision;
    draw(overlayOf(texture));
    EXPECT_THAT(pixel({80, 0}), Is(red));
    // Halfway between the two texels. Half red over air is (0.6, 0.2, 0.3); if the green had been
    // mixed in, it would be near (0.35, 0.45, 0.3).
    EXPECT_THAT(pixel({80, 45}), Is(blend(red, air, 0.5f))) << "the invisible green must not bleed";
}

TEST_F(Rendering, APictureIsComposedOnceWhenItIsFirstDrawn) {
    int composed = 0;
    const Asset<Texture> picture = makePicture(screen, [&] {
        ++composed;
        // The model lands at (127, 14), as in the scene itself. A picture that came out upside
        // down would show red at (127, 76) instead.
        return Picture{.models = {{card(red), {{6, 4, 10}}}}, .transparent = true};
    });
    draw();
    EXPECT_EQ(composed, 0);
    draw(overlayOf(picture));
    draw(overlayOf(picture));
    EXPECT_EQ(composed, 1);
    EXPECT_THAT(pixel({127, 14}), Is(red));
    EXPECT_THAT(pixel({127, 76}), Is(air));
}

TEST_F(Rendering, APreparedPictureIsComposedInTheNextFrameIfItStillLives) {
    int composed = 0;
    const auto compose = [&] {
        ++composed;
        return Picture{.models = {{card(red), {{6, 4, 10}}}}, .transparent = true};
    };
    // This picture dies at the end of the statement, so prepare must not keep it alive, nor
    // compose it later.
    renderer.prepare(makePicture(screen, compose));
    const Asset<Texture> picture = makePicture(screen, compose);
    renderer.prepare(picture);
    // Preparing only makes a note; the work waits for the next frame.
    EXPECT_EQ(composed, 0);
    draw();
    EXPECT_EQ(composed, 1) << "only the picture that still lives";
    draw(overlayOf(picture));
    EXPECT_EQ(composed, 1);
    EXPECT_THAT(pixel({127, 14}), Is(red));
}

TEST_F(Rendering, TheDeviceLetsGoOfDeadAssets) {
    MeshRenderer& model = place({}, {{0, 0, 10}});
    for (const Color color : {red, green, blue}) {
        model.mesh = card(color);
        // The texture lives only until the end of this statement, long enough for one frame.
        draw(overlayOf(makeAsset(Texture{Bitmap({1, 1})})));
        EXPECT_THAT(pixel({80, 45}), Is(color));
        // Without letting go, the counts would climb to 2 and 3 as the loop goes on.
        EXPECT_EQ(renderer.statistics().residentMeshes, 1);
        EXPECT_EQ(renderer.statistics().residentTextures, 1);
        // Drops the last reference to the mesh before the next one is made.
        model.mesh = {};
    }
}

TEST(Cameras, TheHighestPriorityDrawsAndThenTheOneEnabledLast) {
    TestGame game;
    const auto current = [&] { return game.engine().renderer().currentCamera(); };
    EXPECT_FALSE(current());

    Camera& first = game.scene().create("first").add<Camera>();
    Camera& second = game.scene().create("second").add<Camera>();
    // Both have the same priority, so the one enabled later wins.
    EXPECT_EQ(&*current(), &second);
    first.priority = 1;
    EXPECT_EQ(&*current(), &first);
    first.object().destroy();
    game.playFrames();
    EXPECT_EQ(&*current(), &second);
}

TEST(Cameras, WhatIsFramedAt16To9StaysInViewOnOtherScreens) {
    TestGame game;
    Camera& camera = game.scene().create("camera").add<Camera>();
    camera.fieldOfView = 90;
    // With a field of view of 90 degrees, 9 up at a depth of 9 is the top edge, and 16 to the side
    // is the right edge of a 16 to 9 picture.
    const Vec3 topRight{16, 9, 9};

    // This screen is narrower than 16 to 9, so the width is kept and the point stays on the right
    // edge. The next one is wider, so the height is kept and the point stays on the top edge.
    game.engine().setScreenSize({1200, 900});
    EXPECT_NEAR(camera.worldToScreen(topRight)->x, 1200, 0.5f);
    game.engine().setScreenSize({2100, 900});
    EXPECT_NEAR(camera.worldToScreen(topRight)->y, 0, 0.5f);
    // The opposite point lies behind the camera and has no place on the screen.
    EXPECT_FALSE(camera.worldToScreen(-topRight));
}

}  // namespace
}  // namespace cs
