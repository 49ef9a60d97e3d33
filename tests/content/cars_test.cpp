/*
 * Builds meshes from the game's own car data and checks their shape, their size and what the
 * driver can see past them. The CarMeshes tests load models through one fixture and judge the
 * results with expectSound and hides, so new cars in the catalogue are covered without a new test.
 * The last test goes the other way: it breaks a copy of one car's file and expects the error to
 * point at the spot.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "content/cars/car_body.h"
#include "content/cars/cockpit.h"
#include "content/cars/wheel.h"
#include "content/garage/workshop.h"
#include "garage/catalogue/catalogue.h"
#include "support/test_game.h"

namespace cs {
namespace {

// Fails on an empty mesh, one over its budget, a triangle without area or a normal that is not of
// unit length. An ASSERT leaves this function only: the first bad triangle ends the check of this
// mesh, and the calling test goes on to the next.
void expectSound(const Mesh& mesh, std::size_t mostTriangles) {
    EXPECT_GT(mesh.triangleCount(), 0u);
    EXPECT_LE(mesh.triangleCount(), mostTriangles);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices.at(mesh.indices[i + n]); };
        const Vec3 a = corner(0).position;
        // The cross product is twice the triangle's area, and zero when two corners coincide or
        // all three lie on a line.
        ASSERT_GT(glm::length(glm::cross(corner(1).position - a, corner(2).position - a)), 0)
            << "triangle " << i / 3;
        for (int n = 0; n < 3; ++n)
            ASSERT_NEAR(glm::length(corner(n).normal), 1, 1e-3) << "triangle " << i / 3;
    }
}

/// Whether `mesh` hides `target` from `eye`.
bool hides(const Mesh& mesh, Vec3 eye, Vec3 target) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - eye; };
        // Writes the way to the target as a weighted sum of the ways to the three corners. All
        // weights are positive just when the ray from the eye passes inside the triangle: a target
        // twice as far off as the triangle's middle gives 2/3 for each. A triangle behind the eye
        // gives negative ones.
        const Vec3 weights = glm::inverse(glm::mat3(corner(0), corner(1), corner(2))) * (target - eye);
        if (weights.x > 0 && weights.y > 0 && weights.z > 0) return true;
    }
    return false;
}

class CarMeshes : public testing::Test {
protected:
    CarModel load(const std::string& id, int level) {
        return readCarModel(id, level, resources.data("cars/" + id), resources);
    }

    // Declared before the catalogue, which is read through it: members are initialised in this
    // order.
    Resources resources{Resources::defaultFolder()};
    const Catalogue cars{resources.data("catalogue")};
};

TEST_F(CarMeshes, EveryVariantIsSoundAndWithinItsBudget) {
    for (const CarVariant& variant : cars.variants) {
        SCOPED_TRACE(fmt::format("{} at level {}", variant.model, variant.level));
        const CarModel model = load(variant.model, variant.level);
        const CarBody body = buildCarBody(model);
        expectSound(body.outside, 2500);
        expectSound(body.bonnet, 1000);
        for (const Mesh* part : {&body.brakeLights, &body.exhaustFlash}) expectSound(*part, 500);
        // The drop comes off the body's lowest point: a lowest point of 0.20 passes with a drop of
        // 0.10, and fails with one of 0.16.
        EXPECT_GT(body.outside.bounds.min.y - model.body.drop, 0.05f) << "it would scrape the road";
        // The outside and the bonnet are separate meshes, so each has to carry the paint in the
        // same slot or they would differ in colour.
        for (const Mesh* painted : {&body.outside, &body.bonnet}) {
            EXPECT_EQ(painted->surfaces[paintSlot].material.tint, model.palette.paint);
        }
    }
}

TEST_F(CarMeshes, EveryCockpitIsSoundAndShowsTheRoad) {
    for (const CatalogueModel& listed : cars.models) {
        SCOPED_TRACE(listed.id);
        const CarModel model = load(listed.id, 0);
        const CockpitMeshes cockpit = buildCockpit(model);
        for (const auto* variants : {&cockpit.interiors, &cockpit.seats, &cockpit.steeringWheels}) {
            for (const Mesh& variant : *variants) expectSound(variant, 3000);
        }
        const Mesh bonnet = buildCarBody(model).bonnet;
        // Points at height 0, one on the centre line and one to either side. The bonnet and each
        // interior must leave them all in view.
        for (const Vec3 road : {Vec3(0, 0, 20), Vec3(-6, 0, 25), Vec3(8, 0, 40)}) {
            EXPECT_FALSE(hides(bonnet, cockpit.eye.position, road));
            for (const Mesh& interior : cockpit.interiors)
                EXPECT_FALSE(hides(interior, cockpit.eye.position, road));
        }
        // The opposite case: a point low and close has to be hidden, or a hides that found nothing
        // would pass the checks above.
        EXPECT_TRUE(hides(cockpit.interiors[0], cockpit.eye.position, {0, 0, 2})) << "the dashboard";
    }
}

TEST_F(CarMeshes, EachTuningLevelAddsToTheOneBelow) {
    for (const CatalogueModel& listed : cars.models) {
        // A model with one level has nothing to compare; the others must have levels 0, 1 and 2.
        if (listed.levels.size() == 1) continue;
        SCOPED_TRACE(listed.id);
        const CarModel stock = load(listed.id, 0), street = load(listed.id, 1), race = load(listed.id, 2);
        EXPECT_TRUE(stock.kit.paintwork.empty());
        EXPECT_GT(buildCarBody(street).outside.triangleCount(), buildCarBody(stock).outside.triangleCount());
        EXPECT_GT(tyreEdge(race.body, 0), tyreEdge(street.body, 0));
        ASSERT_TRUE(race.kit.wing);
        EXPECT_GE(street.interior.seats, stock.interior.seats);
        EXPECT_EQ(race.interior.dashboard, InteriorChoice::raciest);
    }
}

TEST_F(CarMeshes, AnEditionReplacesKeysOfItsBaseAndAddsToItsLists) {
    // The edition sets its own paint, keeps the roof it does not mention, and puts its fittings
    // after those of the base, whose first one stays in front.
    const CarModel base = load("mesa", 0), edition = load("mesa-frost", 0);
    EXPECT_NE(edition.palette.paint, base.palette.paint);
    EXPECT_EQ(edition.cabin.roof, base.cabin.roof);
    EXPECT_EQ(edition.kit.fittings.front().rings, base.kit.fittings.front().rings);
    EXPECT_GT(edition.kit.fittings.size(), base.kit.fittings.size());
}

TEST_F(CarMeshes, TheWheelsAndTheWorkshopAreSoundAndWithinTheirBudgets) {
    for (const WheelSet& set : cars.wheels) {
        SCOPED_TRACE(set.type);
        expectSound(buildWheel(set.type), 700);
    }
    // An unknown type has to throw, not come back as an empty wheel.
    EXPECT_THROW(buildWheel("square"), std::out_of_range);
    expectSound(buildWorkshop(0), 6500);
}

TEST(CarData, AMistakeIsReportedWithItsFileAndLine) {
    // Each row swaps one piece of the car's text for a faulty one, and names a part of the message
    // that must follow.
    const struct {
        std::string right, wrong, problem;
    } cases[] = {
        {"[1.95, 0.16,", "[2.5, 0.16,", "must lie behind"},
        {"[1.95, 0.16,", "[1.95,", "must hold 5 numbers"},
        {"[1.95, 0.16,", "[1.95, 0.9,", "must have its floor"},
        {"lean = 0.42", "lean = nan", "lean"},
        {"[0.42, 0.2], [0.35, 0.44]", "[0.35, 0.44], [0.42, 0.2]", "must be convex"},
        {"[-0.22, 0.28]", "[-0.27, 0.91]", "must not repeat"},
        {"\"indicator\"", "\"velvet\"", "must be one of"},
        {"livery = \"slash\"", "livery = \"plaid\"", "must be one of"},
    };
    Resources resources(Resources::defaultFolder());
    std::stringstream original;
    original << std::ifstream(Resources::defaultFolder() / "data/cars/tervo.toml").rdbuf();
    // The process id keeps test runs side by side from writing to the same file.
    const std::filesystem::path file = testing::TempDir() + fmt::format("broken_car_{}.toml", getpid());

    for (const auto& [right, wrong, problem] : cases) {
        // A fresh copy for each row, so that one mistake is in the file at a time.
        std::string text = original.str();
        const std::size_t at = text.find(right);
        // If the car's file is edited and a row's text is gone, the test stops here instead of
        // loading a file without the mistake.
        ASSERT_NE(at, std::string::npos) << right;
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before it is loaded.
        std::ofstream(file) << text.replace(at, right.size(), wrong);
        const auto place = fmt::format("{}:{}:", file.string(),
                                       1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
        EXPECT_THAT([&] { readCarModel("broken", 2, Data::load(file), resources); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr(place), testing::HasSubstr(problem))));
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace cs
