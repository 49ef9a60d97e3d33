/*
 * Reads a map's file into the numbers and poses that the rules need. The course is built first,
 * and the width, grid, finish and centre line are taken from it. Which races are filled in then
 * depends on the sections present: a school sets only the duel, and a map without `solo` leaves
 * all three zeroed.
 */
#include "content/maps/map_data.h"

#include "content/maps/road.h"

namespace cs {
namespace {

int readSeconds(const Data& seconds, int atLeast = 1) {
    return seconds.integer(atLeast, 3599);
}

MapData::TimeAttack readTimeAttack(const Data& rules) {
    MapData::TimeAttack result{.targetTime = readSeconds(rules["targetTime"]),
                               .recordKey = rules["recordKey"].text()};
    const std::vector<Data> limits = rules["prizeLimits"].items(result.prizeLimits.size());
    for (std::size_t i = 0; i < result.prizeLimits.size(); ++i) {
        // Each limit may not be below the one before, so that a better prize never allows more
        // time: 90, 100, 120 passes, while 90, 80 is out of range at the second.
        result.prizeLimits[i] = readSeconds(limits[i], i == 0 ? 1 : result.prizeLimits[i - 1]);
    }
    return result;
}

MapData::Duel readDuel(const Data& rules) {
    MapData::Duel result{.rivalSpeed = rules["rivalSpeed"].number(20, 60)};
    std::ranges::transform(rules["rivalPoints"].items(result.rivalPoints.size()), result.rivalPoints.begin(),
                           [](const Data& points) { return points.integer(1, 1000); });
    std::ranges::transform(rules["timeLimits"].items(result.timeLimits.size()), result.timeLimits.begin(),
                           [](const Data& seconds) { return readSeconds(seconds); });
    return result;
}

MapData::Duel readPracticeDuel(const Data& school) {
    MapData::Duel result{.rivalSpeed = school["rivalSpeed"].number(20, 60)};
    // Every class scores alike in practice, and `timeLimits` stays at zero.
    result.rivalPoints.fill(school["rivalPoints"].integer(1, 1000));
    return result;
}

}  // namespace

// Members are initialised in the order in which the struct declares them, so `course` has to stay
// ahead of `roadWidth` and the poses.
MapData::MapData(std::string name, const Data& file)
    : name(std::move(name)),
      file(file),
      course(file["road"]),
      roadWidth(course.width()),
      start(gridPose(course, 0)),
      rivalStart(gridPose(course, 1)),
      finish(course.poseAt(course.length())) {
    for (const Course::Station& station : course.stations()) centreLine.push_back(station.position);
    if (file.has("school")) {
        duel = readPracticeDuel(file["school"]);
        return;
    }
    if (!file.has("solo")) return;  // A map of the seasonal events has none of the races.
    solo = {file["solo"]["targetScore"].integer(0, 1'000'000), readSeconds(file["solo"]["timeLimit"])};
    timeAttack = readTimeAttack(file["timeAttack"]);
    duel = readDuel(file["duel"]);
}

}  // namespace cs
