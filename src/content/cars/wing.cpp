/*
 * Adds a wing to a car's mesh as slabs: side outlines stretched between two distances from the
 * car's middle. In an outline x runs along the car, forwards, and y is height, as in `wing.at`.
 * addWing picks the parts and finishes for a style, and the supports ask Panels how high the
 * bodywork is beneath them so that they reach it whatever the car's shape.
 */
#include "content/cars/wing.h"

#include "content/cars/body_parts.h"

namespace cs {
namespace {

using Wing = BodyKit::Wing;

/// `outline` is in chords, from the middle of the blade.
Outline placed(const Wing& wing, Outline outline) {
    // With a chord of 0.3, a point at -0.5 lands 0.15 behind `wing.at`.
    for (Vec2& point : outline) point = wing.at + point * wing.chord;
    return outline;
}

void addBlade(MeshBuilder& mesh, const Wing& wing, const Finish& finish) {
    const Outline section{{-0.5f, 0.14f}, {0.35f, 0.02f}, {0.5f, -0.05f}, {0, -0.1f}, {-0.48f, 0.02f}};
    addSlab(mesh, {placed(wing, section), 0, wing.halfSpan, finish});
}

/// `height` is in chords.
void addEndPlate(MeshBuilder& mesh, const Wing& wing, float height, const Finish& finish) {
    // A height of 0.5 reaches 0.28 chords above `wing.at` and 0.22 below it.
    const float top = height * 0.56f, bottom = top - height;
    const Outline plate{{-0.66f, top}, {0.1f, top * 0.75f}, {0.6f, -0.02f}, {0.5f, bottom}, {-0.42f, bottom}};
    addSlab(mesh, {placed(wing, plate), wing.halfSpan, wing.halfSpan + 0.02f, finish});
}

void addPost(MeshBuilder& mesh, const Wing& wing, const Panels& panels) {
    // Wide wings stop at 0.48: a half span of 0.9 would give 0.558, while 0.6 gives 0.372.
    const float x = std::min(wing.halfSpan * 0.62f, 0.48f), footZ = wing.at.x + wing.chord * 0.4f;
    // Sunk 2 cm into the bodywork, to leave no gap under the foot.
    const float footY = panels.heightAt({x, footZ}) - 0.02f;
    // The head ends inside the blade's section. The foot's points follow front first, to carry on
    // round the outline; swapped, its sides would cross.
    Outline post = placed(wing, {{-0.2f, -0.01f}, {0.22f, -0.03f}});
    post.insert(post.end(), {{footZ + 0.1f, footY}, {footZ - 0.08f, footY}});
    addSlab(mesh, {post, x - 0.016f, x + 0.016f, finishes::carbon});
}

/// The swept side of a hoop.
void addButtress(MeshBuilder& mesh, const Wing& wing, const Panels& panels, const Finish& finish) {
    const float footZ = wing.at.x + wing.chord * 0.7f;
    // Sampled just inside the buttress and sunk deeper than a post, by 5 cm.
    const float footY = panels.heightAt({wing.halfSpan - 0.06f, footZ}) - 0.05f;
    Outline side = placed(wing, {{-0.52f, 0.16f}, {0.45f, 0.02f}});
    side.insert(side.end(), {{footZ + wing.chord * 0.6f, footY}, {footZ - wing.chord * 0.5f, footY}});
    addSlab(mesh, {side, wing.halfSpan - 0.05f, wing.halfSpan + 0.01f, finish});
}

/// Its trailing edge is at `wing.at`.
void addDucktail(MeshBuilder& mesh, const Wing& wing, const Panels& panels, const Finish& finish) {
    const float rootZ = wing.at.x + wing.chord;
    // The root stays at least 3 cm below the trailing edge, even where the body is higher, so the
    // wedge always rises to the rear.
    const float rootY = std::min(panels.heightAt({wing.halfSpan * 0.7f, rootZ}), wing.at.y - 0.02f) - 0.01f;
    const Outline wedge{
        wing.at, {rootZ, rootY}, {wing.at.x + wing.chord * 0.35f, rootY - 0.06f}, wing.at - Vec2(0, 0.02f)};
    addSlab(mesh, {wedge, 0, wing.halfSpan, finish});
}

}  // namespace

void addWing(MeshBuilder& mesh, const Wing& wing, const Palette& palette, const Panels& panels) {
    const Finish paint = finishes::paint(palette.paint), second{finishes::lacquer, palette.second};
    switch (wing.style) {
        case Wing::Style::Posts:
            addBlade(mesh, wing, paint);
            addEndPlate(mesh, wing, 0.5f, finishes::carbon);
            return addPost(mesh, wing, panels);
        case Wing::Style::Hoop: addBlade(mesh, wing, paint); return addButtress(mesh, wing, panels, paint);
        case Wing::Style::Ducktail: return addDucktail(mesh, wing, panels, finishes::carbon);
        case Wing::Style::Race:
            addBlade(mesh, wing, finishes::carbon);
            addEndPlate(mesh, wing, 0.7f, second);
            return addPost(mesh, wing, panels);
        case Wing::Style::Double:
            // The upper blade is shifted in metres, not chords. At a chord of 0.3 its tail is
            // about 13.5 cm above `wing.at`, just under the 14 cm of the tall end plates, so a
            // much smaller chord would leave it sticking out above them.
            addBlade(mesh, {wing.style, wing.at + Vec2(-0.08f, 0.11f), wing.halfSpan, wing.chord * 0.6f},
                     second);
            addBlade(mesh, wing, finishes::carbon);
            addEndPlate(mesh, wing, 0.85f, finishes::carbon);
            return addPost(mesh, wing, panels);
    }
}

}  // namespace cs
