/*
 * Turns a car model, in place, into its street or its race version. Both kits edit the body kit
 * and the interior, and find the wing's place through the same helper; the race kit also widens
 * and lowers the body. Lips and fins only ever grow, while flares and exhausts build on their
 * present size, so fitting a kit again enlarges those again.
 */
#include "content/cars/tuning.h"

#include "content/cars/panels.h"

namespace cs {
namespace {

using Wing = BodyKit::Wing;

// In metres.
constexpr float streetLip = 0.07f;
constexpr float raceLip = 0.13f;
constexpr float widening = 0.095f;  ///< On each side.
constexpr float lowering = 0.03f;
constexpr float lowestFloor = 0.12f;

/// Where a wing stands: at the end of the boot lid, or of the roof if the car has an upright hatch.
struct Perch {
    Vec2 at;  ///< (z, y)
    float halfWidth;
    bool onRoof;
};

Perch perchOf(const CarModel& model) {
    const BodyShape::Station& tail = model.body.stations.back();
    const Vec2 foot = model.cabin.roof.back(), eave = model.cabin.roof.end()[-2];
    // A hatch has the rear window's foot within 0.35 m of the tail and a rise of more than 0.7 of
    // its run, about 35 degrees.
    if (foot.x - tail.z < 0.35f && eave.y - foot.y > 0.7f * (eave.x - foot.x)) {
        // The cabin leans inwards, so the roof is narrower than the tail by the lean times the
        // height above the belt.
        return {eave, tail.halfWidth - model.cabin.lean * (eave.y - tail.belt), true};
    }
    // The end of the deck is set forward from the last station by the tail's setback and sweep, so
    // the wing must move with it.
    const float z = tail.z + model.body.tail.setback.back() + model.body.tail.sweep / 2;
    const BodyShape::Station station = stationAt(model.body, z);
    return {{z, std::max(station.top, station.belt)}, station.halfWidth, false};
}

void fattenExhausts(BodyKit& kit, float factor) {
    for (BodyKit::Exhaust& exhaust : kit.exhausts) exhaust.radius *= factor;
}

}  // namespace

void fitStreetKit(CarModel& model) {
    BodyKit& kit = model.kit;
    kit.splitter = std::max(kit.splitter, streetLip);
    kit.lip = {finishes::lacquer, model.palette.second};
    fattenExhausts(kit, 1.15f);

    const BodyShape::Station& tail = model.body.stations.back();
    // A deck below the belt, at the tail or 0.4 m ahead of it, marks an open bed, which offers a
    // ducktail nothing to stand on.
    const bool loadBed = tail.top < tail.belt || stationAt(model.body, tail.z + 0.4f).top < tail.belt - 0.15f;
    if (!kit.wing && !loadBed && !model.body.openWheels) {
        const Perch perch = perchOf(model);
        kit.wing = {Wing::Style::Ducktail, perch.at + Vec2(-0.04f, 0.07f), perch.halfWidth * 0.8f, 0.2f};
    }

    InteriorChoice& interior = model.interior;
    // One step up for each, and no further than the raciest.
    for (int* choice : {&interior.steeringWheel, &interior.seats}) {
        *choice = std::min(*choice + 1, InteriorChoice::raciest);
    }
}

void fitRaceKit(CarModel& model, Wing::Style wing) {
    BodyShape& body = model.body;
    body.flare += widening;
    if (body.openWheels) *body.openWheels += widening;
    const float floor = std::ranges::min(body.stations, {}, &BodyShape::Station::floor).floor;
    // Lowers the car only as far as its lowest point allows: a floor at 0.14 drops by 0.02, one at
    // 0.2 by the full 0.03, and one at 0.11 not at all.
    body.drop = std::clamp(floor - lowestFloor, 0.0f, lowering);

    BodyKit& kit = model.kit;
    kit.splitter = std::max(kit.splitter, raceLip);
    kit.lip = finishes::carbon;
    kit.diffuserFins = std::max(kit.diffuserFins, 2);
    fattenExhausts(kit, 1.25f);

    const Perch perch = perchOf(model);
    // Unlike the street kit, this replaces a wing that the car already has.
    if (wing == Wing::Style::Ducktail) {
        kit.wing = {wing, perch.at + Vec2(-0.12f, 0.21f), perch.halfWidth * 0.92f, 0.42f};
    } else {
        const bool hoop = wing == Wing::Style::Hoop;
        // On a boot the wing stands higher than on a roof. The perch's width leaves out the
        // flares, so `widening` is added to carry the wing out over them; a hoop stays inside the
        // perch.
        kit.wing = {wing, perch.at + Vec2(0.02f, perch.onRoof ? 0.15f : 0.36f),
                    hoop ? perch.halfWidth * 0.86f : perch.halfWidth + widening, 0.38f};
    }
    model.interior = {InteriorChoice::raciest, InteriorChoice::raciest, InteriorChoice::raciest};
}

}  // namespace cs
