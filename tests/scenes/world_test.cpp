#include <set>

#include "frontend/audio/zone_music.h"
#include "platform/physics/physics.h"
#include "scenes/world/districts.h"
#include "support/test_game.h"

namespace cs {
namespace {

struct Island : TestGame, testing::Test {
    Island() {
        build([&](Scene& scene) {
            const Drive drive = addWorldDrive(scene, world, world->spot("start"), Retries::None);
            addDistricts(drive, *world);
            car = drive.car;
        });
        playFrames(2);
    }

    std::optional<RayHit> cast(Vec3 from, Vec3 direction, float length) {
        return engine().physics().raycast(from, direction, length, LayerMask::all());
    }

    void dropAt(Vec2 place, Quat rotation = noRotation) {
        car.body->placeAt({world->onGround(place) + axis::up * 1.5f, rotation});
    }

    float clearance() { return world->paving.survey(onPlan(car.object->position())).clearance; }

    Asset<WorldData> world = loadWorld(engine());
    PlayerCar car;
};

TEST_F(Island, EveryRoadIsGentleClearAndLiesOnTheGround) {
    constexpr float step = 4;
    dropAt(world->district("airport").centre);
    playFrames(2);
    for (const WorldRoad& road : world->paving.roads) {
        for (float along = 0; along + step < road.length(); along += step) {
            for (const float share : {-0.48f, -0.25f, 0.0f, 0.25f, 0.48f}) {
                const auto above = [&](float at) {
                    return world->onGround(onPlan(road.poseAt(at, share * road.width).position)) + axis::up;
                };
                const Vec3 from = above(along), way = above(along + step) - from;
                const auto ground = cast(from, -axis::up, 2);
                ASSERT_TRUE(ground) << road.name << ' ' << along;
                ASSERT_NEAR(ground->distance, 1, 0.08) << road.name << ' ' << along;
                ASSERT_GT(ground->normal.y, std::cos(radians(11))) << road.name << ' ' << along;
                ASSERT_FALSE(cast(from, directionOf(way), glm::length(way))) << road.name << ' ' << along;
            }
        }
    }
}

TEST_F(Island, ACarIsPutBackFromWaterOrItsRoofButLeftAloneOnTheGrass) {
    const struct {
        Vec2 place;
        float roll;
        bool isPutBack;
    } cases[] = {{{500, -625}, 0, false},
                 {{500, -625}, 180, true},
                 {world->relief.dock.centre(), 0, true},
                 {world->relief.lakes.front().centre, 0, true},
                 {{3000, 0}, 0, true}};
    for (const auto& [place, roll, isPutBack] : cases) {
        dropAt(place, euler(0, 0, roll));
        play(4);
        EXPECT_EQ(clearance() < 0, isPutBack) << place.x << ' ' << roll;
        EXPECT_GT(car.object->pose().up().y, 0.9f);
    }
}

TEST_F(Island, EachDistrictPlaysItsOwnMusicAndNoOther) {
    const MusicInFullMap& music = *scene().find<MusicInFullMap>();
    std::set<int> heard;
    for (const District& district : world->districts) {
        dropAt(onPlan(world->spot(district.name).position));
        play(1.5);
        heard.insert(music.SelectedMapTrack);
        for (const Ref<AudioSource>& source : music.musicSources)
            EXPECT_EQ(source->isPlaying(), source == music.currentMusic) << district.name;
    }
    EXPECT_EQ(heard.size(), world->districts.size());
}

}  // namespace
}  // namespace cs
