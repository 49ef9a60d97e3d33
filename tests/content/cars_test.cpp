#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "content/cars/car_body.h"
#include "content/cars/cockpit.h"
#include "content/cars/wheel.h"
#include "content/garage/workshop.h"
#include "support/test_game.h"

namespace cs {
namespace {

void expectSound(const Mesh& mesh, std::size_t mostTriangles) {
    EXPECT_GT(mesh.triangleCount(), 0u);
    EXPECT_LE(mesh.triangleCount(), mostTriangles);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices.at(mesh.indices[i + n]); };
        const Vec3 a = corner(0).position;
        ASSERT_GT(glm::length(glm::cross(corner(1).position - a, corner(2).position - a)), 0)
            << "triangle " << i / 3;
        for (int n = 0; n < 3; ++n)
            ASSERT_NEAR(glm::length(corner(n).normal), 1, 1e-3) << "triangle " << i / 3;
    }
}

TEST(CarMeshes, EveryModelIsSoundAndWithinItsBudget) {
    Resources resources(Resources::defaultFolder());
    const std::vector<std::string> files = resources.dataIn("cars");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const CarModel model = readCarModel(file, 0, resources.data(file), resources);
        const CarBody body = buildCarBody(model);
        expectSound(body.outside, 2500);
        for (const Mesh* part : {&body.bonnet, &body.brakeLights, &body.exhaustFlash})
            expectSound(*part, 500);
        EXPECT_GT(body.outside.bounds.min.y, 0.05f) << "it would scrape the road";
        for (const Mesh* painted : {&body.outside, &body.bonnet}) {
            EXPECT_EQ(painted->surfaces[paintSlot].material.tint, model.palette.paint);
        }

        const CockpitMeshes cockpit = buildCockpit(model);
        for (const auto* variants : {&cockpit.interiors, &cockpit.seats, &cockpit.steeringWheels}) {
            for (const Mesh& variant : *variants) expectSound(variant, 3000);
        }
    }
}

TEST(CarMeshes, TheWheelAndTheWorkshopAreSoundAndWithinTheirBudgets) {
    expectSound(buildWheel("stock"), 300);
    expectSound(buildWorkshop(0), 6500);
}

TEST(CarData, AMistakeIsReportedWithItsFileAndLine) {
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
    };
    Resources resources(Resources::defaultFolder());
    std::stringstream original;
    original << std::ifstream(Resources::defaultFolder() / "data/cars/tervo.toml").rdbuf();
    const std::filesystem::path file = testing::TempDir() + fmt::format("broken_car_{}.toml", getpid());

    for (const auto& [right, wrong, problem] : cases) {
        std::string text = original.str();
        const std::size_t at = text.find(right);
        ASSERT_NE(at, std::string::npos) << right;
        std::ofstream(file) << text.replace(at, right.size(), wrong);
        const auto place =
            fmt::format("{}:{}:", file.string(), 1 + std::count(text.begin(), text.begin() + at, '\n'));
        EXPECT_THAT([&] { readCarModel("broken", 0, Data::load(file), resources); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr(place), testing::HasSubstr(problem))));
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace cs
