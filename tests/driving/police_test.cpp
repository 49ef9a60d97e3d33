/*
 * Plays chases without a map to check the police side of the game: radio, dispatcher, spawners,
 * contact damage, results, hideout, and the rules by which single cars chase, vanish or are
 * righted. Tests build on Chase, which connects a player, a radio and a dispatcher, and Contact
 * adds health and a bumper to it. A test adds its own parts inside build, moves bodies from place
 * to place at once, lets simulated time pass and reads flags, texts, the store or the queued radio
 * lines. A line leaves the queue when it starts to play, so the long opening clip keeps the others
 * there to be listed.
 */
#include <numbers>
#include <set>

#include "common/keys.h"
#include "common/tags.h"
#include "driving/ai/ai_chassis.h"
#include "driving/police/companions.h"
#include "driving/police/escape_zone.h"
#include "driving/police/health.h"
#include "driving/police/results.h"
#include "driving/police/spawners.h"
#include "driving/police/upkeep.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"
#include "support/test_game.h"
#include "support/test_track.h"

namespace cs {
namespace {

constexpr float farAway = 1000;  // Metres.

struct ChaseSetup {
    // Seconds of pursuit. Once the time is past the second entry the level is 2, and past the
    // third it is 3.
    List<int> levels{20, 60, 120};
    float opening = 100;  ///< Seconds that the cops' start takes, and so that the rest waits.
    bool clock = true;    ///< Whether the dispatcher runs.
    AudioOutput audio = AudioOutput::None;
};

/// A chase with no map: a radio whose clips are tones, a dispatcher, and a player's car to move about.
struct Chase : TestGame {
    // The length of the opening has to be stored before build runs, because the radio loads its
    // clips there and clipsFor reads it.
    explicit Chase(ChaseSetup setup = {}) : TestGame({.audio = setup.audio}), opening(setup.opening) {
        build([&](Scene& scene) {
            addGround(scene);
            // The player answers to three tags on three objects: one on the root, one on the hull
            // that mover adds, and one on a trigger of its own, which is what the bumper in
            // Contact looks for.
            player = &mover(tags::player);
            player->tag = tags::playerCar;
            chasing = &player->addChild("chasing");
            chasing->tag = tags::playerChasing;
            chasing->add<Collider>(Collider::Box{{2, 2, 4}}).isTrigger = true;

            Object& speaker = scene.create("radio");
            speaker.add<AudioListener>();
            radio = speaker.add<DispetcherVoice>();
            radio->_audioSrc = speaker.add<AudioSource>();
            // The radio asks for its clips by the name of the set, so generated tones can take the
            // place of recordings.
            radio->load([&](std::string_view set) { return clipsFor(set); });

            Object& control = scene.create("dispatcher");
            // Switched off before the component is added, so its clock does not run. Tests can
            // still set its time and score by hand, as the results test does.
            control.setActive(setup.clock);
            dispatcher = control.add<CentralDispetcher>();
            dispatcher->_needForNextLevel = std::move(setup.levels);
            dispatcher->_Voices = radio;
            dispatcher->_escaping = panel("escaping");
            dispatcher->_escaped = panel("escaped");
        });
    }

    /// Two lines of each set; the start of the cops is as long as `opening`, and the status reports have
    /// three.
    DispetcherVoice::ClipSet clipsFor(std::string_view set) {
        const int lines = set.starts_with("c_Status") ? 3 : 2;
        DispetcherVoice::ClipSet clips;
        for (int line = 0; line < lines; ++line) {
            const std::string name = fmt::format("{}-{}", set, line);
            const float length = set.starts_with("c_startCops") ? opening : 1;
            // Gives each clip a pitch of its own: names grows by one with every clip, so the
            // pitches run 300, 400, 500 and so on, and listen can tell lines apart by tone alone.
            const float pitch = 300 + 100 * static_cast<float>(names.size());
            // The lambda takes length and pitch by value, because it can be called for its samples
            // after this loop has moved on.
            clips.push_back(makeAsset(AudioClip{
                length, false, [length, pitch] {
                    std::vector<float> samples(static_cast<std::size_t>(length * AudioClip::sampleRate));
                    for (std::size_t i = 0; i < samples.size(); ++i)
                        samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * pitch * i /
                                                     AudioClip::sampleRate);
                    return samples;
                }}));
            names[clips.back().get()] = name;
            pitches[name] = pitch;
        }
        return clips;
    }

    /// The names of the clips that wait to be played, oldest first.
    std::vector<std::string> queued() const {
        std::vector<std::string> waiting;
        // The loop empties a copy, as a queue can only be read by popping it. The radio's own
        // queue stays as it was, and the line being played is no longer in it.
        for (auto queue = radio->audioQueue; !queue.empty(); queue.pop())
            waiting.push_back(names.at(queue.front().get()));
        return waiting;
    }

    Object& panel(std::string name) {
        Object& object = scene().create(std::move(name));
        object.setActive(false);
        return object;
    }

    /// Something that scripts move about, with a collider under that tag.
    Object& mover(std::string_view tag, Vec3 at = {0, 0, farAway}, bool kinematic = true) {
        Object& object = scene().create(std::string(tag), {at});
        // The body sits on the root while the collider and the tag sit on the child. The root has
        // the tag as its name only, unless the caller tags it as well.
        object.add<RigidBody>().kinematic = kinematic;
        Object& hull = object.addChild("hull");
        hull.tag = tag;
        hull.add<Collider>(Collider::Box{{1.8f, 1.2f, 4.4f}});
        return object;
    }

    Ref<PoliceAIControl> policeCar(Vec3 at = {0, 0, farAway}) {
        // standingAt turns a place on the ground into the pose of this chassis resting on its
        // wheels.
        Object& car = scene().create("police", standingAt({at}, aiChassis));
        car.tag = tags::policeCar;
        makeAiDriven(car, 45);
        return car.add<PoliceAIControl>();
    }

    // Moves the body at once, without passing through what lies between. The object itself must
    // have the RigidBody, so pass what mover returns and not its hull.
    void moveTo(Object& object, Vec3 place) { object.get<RigidBody>()->placeAt({place}); }

    float opening;
    // Keyed by the clip's address, which serves as its identity as long as the radio holds the
    // clip.
    std::map<const AudioClip*, std::string> names;
    std::map<std::string, float> pitches;
    Object* player = nullptr;
    Object* chasing = nullptr;
    Ref<DispetcherVoice> radio;
    Ref<CentralDispetcher> dispatcher;
};

/// What the radio is heard to say: a new name each time another line sets in.
std::vector<std::string> listen(Chase& game, double seconds) {
    std::vector<std::string> heard;
    for (int frame = roundToInt(seconds / TestGame::frameLength); frame > 0; --frame) {
        game.playFrames();
        // Takes exactly one frame's worth of sound per frame, so that hearing keeps pace with the
        // game.
        const std::vector<float> mix = game.engine().audio().mixLoopback(TestGame::frameLength);
        std::string loudest;
        // The level below which a tone counts as silence. The clips are made with an amplitude of
        // 0.5.
        float loudestAmplitude = 0.1f;
        for (const auto& [name, pitch] : game.pitches) {
            // The Goertzel filter: the power of one frequency.
            const float coefficient =
                2 * std::cos(2 * std::numbers::pi_v<float> * pitch / AudioClip::sampleRate);
            float previous = 0, beforeThat = 0;
            // The samples of the two channels alternate, so a step of 2 follows one channel.
            for (std::size_t i = 0; i < mix.size(); i += 2) {
                const float now = mix[i] + coefficient * previous - beforeThat;
                // Shifts the filter's memory by one sample: the older value takes what previous
                // held, and previous takes the new one.
                beforeThat = std::exchange(previous, now);
            }
            const float power =
                previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
            // A tone of amplitude A over N samples has a root power of A * N / 2. With N being
            // half of mix.size(), that gives the factor 4.
            const float amplitude = 4 * std::sqrt(power) / static_cast<float>(mix.size());
            if (amplitude > loudestAmplitude) std::tie(loudest, loudestAmplitude) = std::tie(name, amplitude);
        }
        // Silent frames and repeats of the last name are skipped, so one line over many frames is
        // listed once. The same line spoken twice in a row would also appear once.
        if (!loudest.empty() && (heard.empty() || heard.back() != loudest)) heard.push_back(loudest);
    }
    return heard;
}

TEST(PoliceRadio, SpeaksOneLineAtATimeInTheOrderQueuedAndSignsOffWhenClosed) {
    // The opening lasts one second here, so that it can be heard to its end. With the clock off,
    // the dispatcher adds no lines of its own.
    Chase game({.opening = 1, .clock = false, .audio = AudioOutput::Loopback});

    game.playFrames();
    // Queued while the cops' start plays: it waits for the dispatcher's start as well.
    game.radio->_Play_Status_Cops_ENG(2);
    EXPECT_THAT(listen(game, 3), testing::ElementsAre(testing::StartsWith("c_startCopsEng"),
                                                      testing::StartsWith("d_StartEng"), "c_StatusEng-2"));
    // Drops what is waiting but does not cut off the line that is playing.
    game.radio->CleanQueue();
    game.radio->say(RadioLine::Arrest);
    // The arrest was queued before the closing and is still spoken, while the two calls after it
    // must add nothing.
    game.radio->CloseContora();
    game.radio->say(RadioLine::NeedHelp);
    game.radio->reportStatus(0);
    const std::vector<std::string> rest = listen(game, 3);
    // Stops the test if the count is wrong, since the next lines index both entries.
    ASSERT_EQ(rest.size(), 2);
    EXPECT_EQ(rest[0], "c_StatusEng-2");  // It plays on.
    EXPECT_THAT(rest[1], testing::StartsWith("c_ArrestEng"));
}

TEST(PoliceRadio, SpeaksTheLanguageInForceWhenALineIsQueued) {
    Chase game;
    // Set before the first frame, in time for the start line, which therefore is in Russian.
    game.store().set(keys::russian, "x");
    game.playFrames();
    game.radio->say(RadioLine::RoadBlocked);
    // The line queued before this change stays Russian, so the language is fixed when a line is
    // queued and not when it plays.
    game.store().set(keys::english, "x");
    game.radio->say(RadioLine::RoadBlocked);
    // An empty clip must not take up a place in the queue.
    game.radio->AddToQueue({});
    EXPECT_THAT(game.queued(), testing::ElementsAre(testing::StartsWith("d_StartRus"),
                                                    testing::StartsWith("d_RoadBlockedRus"),
                                                    testing::StartsWith("d_RoadBlockedEng")));
}

TEST(PoliceDispatcher, ReportsCallsForHelpScoresAndRaisesTheLevelOnItsClock) {
    // The opening of 100 seconds outlasts the 32 seconds tested, so the queue only grows and seen
    // marks how much of it has been checked.
    Chase game({.levels = {10, 15, 30}});
    const struct {
        int second;
        // A second pays the level it began with plus 2 points. At 16 the score is 45 + 3 = 48 and
        // the level becomes 2, so 17 adds 4 and gives 52. At 32 level 3 adds 5: 108 + 5 = 113.
        int level, score;
        std::vector<std::string> queued;  ///< Since the last row.
    } ticks[] = {{4, 1, 12, {"d_StartEng"}},
                 {5, 1, 15, {"c_StatusEng-0"}},
                 // The first call for help takes the place of the report at the first threshold.
                 {10, 1, 30, {"c_NeedHelpEng", "d_SentHelpEng"}},
                 {15, 1, 45, {"c_StatusEng-2"}},
                 {16, 2, 48, {}},
                 {17, 2, 52, {}},
                 {30, 2, 104, {"c_NeedHelpEng", "d_SentHelpEng"}},
                 {31, 3, 108, {}},
                 {32, 3, 113, {}}};
    std::size_t seen = 0;
    for (const auto& [second, level, score, queued] : ticks) {
        // The time to play is measured from the dispatcher's own count, so small errors do not add
        // up from row to row.
        game.play(second - game.dispatcher->TimeInPursuit);
        ASSERT_EQ(game.dispatcher->TimeInPursuit, second);
        EXPECT_EQ(game.dispatcher->pursuitLevel, level) << second;
        EXPECT_EQ(game.dispatcher->_Scores, score) << second;
        const std::vector<std::string> all = game.queued();
        // Guards the indexing below, which would run past the end if lines were missing.
        ASSERT_GE(all.size(), seen + queued.size()) << second;
        for (std::size_t i = 0; i < queued.size(); ++i)
            EXPECT_THAT(all[seen + i], testing::StartsWith(queued[i])) << second;
        EXPECT_EQ(all.size(), seen + queued.size()) << second;
        seen = all.size();
    }
}

TEST(PoliceDispatcher, AThresholdAtTheFirstReportLeavesThatReportInItsPlace) {
    // The first threshold falls on the first report at 5 seconds. The report is kept, no call for
    // help replaces it, and second 6 shows that none follows late.
    Chase game({.levels = {5, 15, 30}});
    for (const int second : {5, 6}) {
        game.play(second - game.dispatcher->TimeInPursuit);
        ASSERT_EQ(game.dispatcher->TimeInPursuit, second);
        EXPECT_THAT(game.queued(), testing::ElementsAre(testing::StartsWith("d_StartEng"), "c_StatusEng-0"))
            << second;
    }
}

TEST(PoliceDispatcher, ALevelBeyondTheLastOneAllowedGoesBackToOne) {
    Chase game({.levels = {2, 3, 4, 5}});
    // The first tick comes at once, so 4.5 seconds hold five ticks. Five is past the third
    // threshold, 4, which gives level 3.
    game.play(4.5);
    EXPECT_EQ(game.dispatcher->pursuitLevel, 3);
    // The sixth tick passes the threshold of 5, which would lead to a fourth level. There are
    // three, so the count starts again at 1.
    game.play(1);
    EXPECT_EQ(game.dispatcher->pursuitLevel, 1);
}

TEST(PoliceDispatcher, TheEscapeComesTenSecondsAfterTheLastCarStoppedChasing) {
    Chase game;
    Ref<PoliceAIControl> car;
    game.build([&](Scene&) { car = game.policeCar(); });
    car->StopChasing();
    game.play(8.5);  // Nine ticks with none, and the tenth finds one.
    EXPECT_TRUE(game.dispatcher->_escaping->active());
    // A car that takes up the chase again calls off the escape within a second.
    car->StartChasing();
    game.play(1);
    EXPECT_FALSE(game.dispatcher->_escaping->active());
    // This falls about 9.5 seconds in, halfway between two ticks. The checks at about 19.8 and
    // 20.2 seconds then enclose the tick at 20.
    car->StopChasing();
    game.play(10.3);
    EXPECT_FALSE(game.dispatcher->_escaped->active());
    game.play(0.4);
    EXPECT_TRUE(game.dispatcher->_escaped->active());
}

TEST(PoliceSpawners, ARoadSpawnerAddsACarOfTheLevelWhileFewChaseAndRestsSevenSecondsAfterEachVisit) {
    Chase game;
    Ref<SpawnerPoliceCars> spawner;
    game.build([&](Scene& scene) {
        Object& volume = scene.create("spawner");
        volume.add<Collider>(Collider::Box{Vec3(10)}).isTrigger = true;
        spawner = volume.add<SpawnerPoliceCars>();
        spawner->_script = game.dispatcher;
        spawner->point = scene.create("point", {{50, 0, 50}});
        for (const int level : {1, 2, 3}) {
            // Each template builds a working police car under a name that tells its level, so the
            // name shows which one the spawner chose.
            spawner->_PoliceCar.push_back({fmt::format("level {}", level), [&game](Object& car) {
                                               car.tag = tags::policeCar;
                                               makeAiDriven(car, 45);
                                               car.add<PoliceAIControl>();
                                           }});
        }
        // The limit on cars that chase at the same time, set to 1 so that a single car is enough
        // to reach it.
        game.dispatcher->Ogranichitel = 1;
        game.dispatcher->pursuitLevel = 2;
    });
    const auto visit = [&] {
        // Goes in and comes out again, so each visit counts as a new entry. The result is the
        // number of police cars in the scene, whether or not they chase.
        game.moveTo(*game.player, {});
        game.play(0.1);
        game.moveTo(*game.player, {0, 0, farAway});
        game.play(0.1);
        return game.scene().findAll<PoliceAIControl>().count();
    };
    EXPECT_EQ(visit(), 1);
    EXPECT_EQ(game.scene().findAll<PoliceAIControl>()[0]->object().name, "level 2");
    game.play(6.5);
    EXPECT_EQ(visit(), 1);  // Still resting.
    game.play(7);
    EXPECT_EQ(visit(), 1);  // One chases, which is the limit; and that visit starts a rest too.
    // The car stays in the scene but no longer counts against the limit.
    game.scene().findAll<PoliceAIControl>()[0]->StopChasing();
    game.play(2);
    // Only about two seconds have passed since the visit that was refused, and the rest it began
    // still holds.
    EXPECT_EQ(visit(), 1);
    game.play(7);
    // The rest is over and no car chases, so the level's car is added to the one that is still
    // there.
    EXPECT_EQ(visit(), 2);
}

TEST(PoliceSpawners, ATimedPointAddsCarsAtTheDifficultysPace) {
    const struct {
        std::optional<StoreFlag> difficulty;
        // Total cars by a given time since the start. Without a difficulty the first car comes at
        // once and two more every 25 seconds: 1, 3, 5. Medium waits 20 seconds for each car and
        // hard 15, the first one included.
        std::vector<std::pair<double, int>> carsBy;
    } cases[] = {{{}, {{0.1, 1}, {24.9, 1}, {25.1, 3}, {50.1, 5}}},
                 {keys::easyMode, {{0.1, 1}, {25.1, 3}}},
                 {keys::mediumMode, {{0.1, 0}, {19.9, 0}, {20.1, 1}, {40.1, 2}}},
                 {keys::hardMode, {{14.9, 0}, {15.1, 1}, {30.1, 2}}}};
    for (const auto& [difficulty, carsBy] : cases) {
        Chase game;
        if (difficulty) game.store().set(*difficulty, "x");
        game.build([&](Scene& scene) {
            auto& point = scene.create("point").add<Spawnpolicepoint>();
            point._point = scene.create("there", {{5, 0, 5}});
            // Templates that build nothing: only their names are needed to find the results.
            const auto named = [](std::string name) { return Template{std::move(name), [](Object&) {}}; };
            std::tie(point._low_pc, point._medium_pc, point._high_pc) =
                std::tuple(named("easy"), named("medium"), named("hard"));
        });
        for (const auto& [time, count] : carsBy) {
            // The times in the table are absolute, so what has already been played is taken off.
            game.play(time - game.engine().clock().now());
            // Counts all three names together, so the table checks the pace and not which template
            // was used.
            const List<Ref<Object>> cars = game.scene().findObjects([](const Object& object) {
                return std::set<std::string>{"easy", "medium", "hard"}.contains(object.name);
            });
            EXPECT_EQ(cars.count(), count) << (difficulty ? difficulty->name : "none") << ' ' << time;
        }
    }
}

TEST(PoliceSpawners, ARoadBlockStandsWhileThePlayerIsCloserThan300MetresByTheRoundedDistance) {
    // 299.4 rounds to 299 and is closer than 300. 299.5 already rounds to 300 and is not.
    const struct {
        float distance;
        bool stands;
    } cases[] = {{299.4f, true}, {299.5f, false}, {300.5f, false}};
    for (const auto& [distance, stands] : cases) {
        Chase game;
        Ref<RoadBlockCops> holder;
        game.build([&, distance = distance](Scene& scene) {
            holder = scene.create("holder").add<RoadBlockCops>();
            holder->_prefab = {"block", [](Object&) {}};
            holder->_Voices = game.radio;
            // Placed inside build, so the distance is already right when the holder starts.
            game.player->setPose({{distance, 0, 0}});
        });
        game.play(0.1);
        EXPECT_EQ(holder->object().children().size(), stands ? 1 : 0) << distance;
    }

    // The dispatcher is off in this second part, so its reports cannot mix with the talk about the
    // road block.
    Chase game({.clock = false});
    Ref<RoadBlockCops> holder;
    game.build([&](Scene& scene) {
        holder = scene.create("holder").add<RoadBlockCops>();
        holder->_prefab = {"block", [](Object&) {}};
        holder->_Voices = game.radio;
        game.player->setPose({{20, 0, 0}});
    });
    // Long enough for the whole exchange to be queued behind the opening: the request, the
    // dispatcher's answer and the last line, in that order.
    game.play(4.5);
    EXPECT_THAT(game.queued(), testing::ElementsAre(testing::StartsWith("d_StartEng"),
                                                    testing::StartsWith("c_NeedRoadBlockEng"),
                                                    testing::StartsWith("d_RoadBlockedEng"),
                                                    testing::StartsWith("b_RoadBlockedEng")));
    // 400 metres is beyond the limit of 300, so the block that stood must be gone within the time
    // played next.
    game.moveTo(*game.player, {400, 0, 0});
    game.play(30);
    EXPECT_TRUE(holder->object().children().empty());
}

/// A volume that hurts the player's car, as a police car's bumper does, and the player's health.
struct Contact : Chase {
    // Chase is complete before this body runs, so radio and dispatcher can be handed on. Its
    // default setup leaves the dispatcher's clock running, and the arrest is paid by that clock
    // and its score.
    Contact() {
        build([&](Scene& scene) {
            Object& holder = scene.create("health");
            holder.tag = tags::chaseHealth;
            health = holder.add<HealthContainer>();
            health->_Lose = panel("lose");
            health->_myDream = holder.add<Text>();
            health->_Voices = radio;
            // The payment sits on the panel for a lost chase, so showing the panel is what
            // triggers it.
            auto& pays = health->_Lose->add<MOYASHIZAMENYAODOLEVAYET>();
            pays._script = dispatcher;
            pays._text = health->_Lose->add<Text>();
            pays._textFine = scene.create("fine").add<Text>();

            player->setPose({});
            bumper = &mover(tags::policeCar, {0, 0.7f, farAway}, false);
            Object& front = bumper->addChild("bumper");
            auto& damage = front.add<HealthPointsPoliceSystem>();
            damage._tags = {std::string(tags::playerChasing)};
            // The bumper finds the health by this tag, the one given to the holder above, and has
            // no direct reference to it.
            damage.TEXT_HP_TAG = tags::chaseHealth;
            front.add<Collider>(Collider::Box{{2, 2, 4}}).isTrigger = true;
        });
    }

    void touchFor(double seconds) {
        moveTo(*bumper, {0, 0.7f, 0});
        play(seconds);
        moveTo(*bumper, {0, 0.7f, farAway});
        // A moment more, so that the end of the contact is noticed before the test goes on.
        play(0.1);
    }

    Ref<HealthContainer> health;
    Object* bumper = nullptr;
};

TEST(PoliceContact, ATouchCostsAPointAndTwoMoreEachSecondUntilTheArrestWhichPaysOnce) {
    Contact game;
    game.store().set(keys::cash, 100);
    // The points start at 20. The touch costs 1 and each of the nine full seconds 2, which leaves
    // 20 - 19 = 1.
    game.touchFor(9.5);
    EXPECT_EQ(game.health->i, 1);
    EXPECT_EQ(game.health->_myDream->text(), "1");
    EXPECT_FALSE(game.health->_Lose->active());

    // Read before the last touch, as the arrest comes with the contact itself, before the
    // dispatcher's next tick changes either value.
    const int seconds = game.dispatcher->TimeInPursuit, score = game.dispatcher->_Scores;
    game.touchFor(0.5);
    EXPECT_EQ(game.health->_myDream->text(), "0");
    EXPECT_TRUE(game.health->_Lose->active());
    EXPECT_EQ(game.store().get(keys::reputation), seconds);
    // The fine is five for each point of score, and cash may fall below zero.
    EXPECT_EQ(game.store().get(keys::cash), 100 - 5 * score);
    EXPECT_TRUE(game.radio->Arrested);
    // The start line and the reports that were waiting are gone, so an arrest clears the queue,
    // and nothing is added after it.
    EXPECT_THAT(game.queued(), testing::ElementsAre(testing::StartsWith("c_ArrestEng")));
}

TEST(PoliceContact, ACarThatIsRemovedWhileItTouchesHurtsNoMore) {
    Contact game;
    game.moveTo(*game.bumper, {0, 0.7f, 0});
    game.play(1.5);
    // Removes the player's trigger in mid-contact, so the bumper has to notice by itself that
    // there is nothing left to hurt.
    game.chasing->destroy();
    game.play(5);
    // The touch and one full second cost 1 + 2 points: 20 - 3 = 17. The five seconds afterwards
    // cost nothing.
    EXPECT_EQ(game.health->i, 17);
}

TEST(PoliceResults, AnEscapePaysThreePointsASecondAndAnArrestOneAndAFineOfFiveForEachPointOfScore) {
    const struct {
        bool russian;
        int seconds, score, cash;
        const char* fine;
        int reputationAfterEscape, reputationAfterArrest, cashAfterArrest;
    } cases[] = {{false, 11, 33, 0, "-165", 33, 11, -165}, {true, 60, 300, 100, "-1500", 180, 60, -1400}};
    for (const auto& row : cases) {
        for (const bool escape : {true, false}) {
            Chase game({.clock = false});
            if (row.russian) game.store().set(keys::russian, "x");
            game.store().set(keys::cash, row.cash);
            game.dispatcher->TimeInPursuit = row.seconds;
            game.dispatcher->_Scores = row.score;
            Text& reputation = game.scene().create("reputation").add<Text>();
            Text& fine = game.scene().create("fine").add<Text>();
            Object& panel = game.panel("result");
            if (escape) {
                auto& pays = panel.add<EscapedPanel>();
                pays._script = game.dispatcher;
                pays._voice = game.radio;
                pays._text = reputation;
            } else {
                auto& pays = panel.add<MOYASHIZAMENYAODOLEVAYET>();
                pays._script = game.dispatcher;
                pays._text = reputation;
                pays._textFine = fine;
            }
            // Lets the radio start while the panel is still hidden.
            game.playFrames();
            // The payment is made during this call: no frame is played before the checks.
            panel.setActive(true);
            const int paid = escape ? row.reputationAfterEscape : row.reputationAfterArrest;
            EXPECT_EQ(game.store().get(keys::reputation), paid);
            EXPECT_EQ(reputation.text(), fmt::format("+{}", paid));
            EXPECT_EQ(game.store().get(keys::cash), escape ? row.cash : row.cashAfterArrest);
            if (!escape) {
                EXPECT_EQ(fine.text(), row.fine);
            }
            // In spite of its name the flag is also set by an escape, through the radio that this
            // panel is given. The arrest panel has no radio here, so it leaves the flag alone.
            EXPECT_EQ(game.radio->Arrested, escape);
        }
    }
}

TEST(PoliceHideout, ThePlayerGetsAwayAfterFiveSecondsThereUnlessAPoliceCarComesNear) {
    Chase game({.clock = false});
    Object* police = nullptr;
    Object *escaped = nullptr, *waiting = nullptr, *ring = nullptr;
    game.build([&](Scene& scene) {
        // Waits 1000 metres beyond the hideout, well outside its sphere of 30.
        police = &game.mover(tags::policeCar, {0, 0, 2 * farAway});
        escaped = &game.panel("escaped");
        waiting = &game.panel("waiting");
        Object& zone = scene.create("zone", {{0, 0, farAway}});
        // Two spheres with different tasks: a police car within 30 metres gives the hideout away,
        // while the player has to be within 8 metres to wait there.
        zone.add<Collider>(Collider::Sphere{30}).isTrigger = true;
        ring = &zone.addChild("ring");
        Object& inside = zone.addChild("inside");
        inside.add<Collider>(Collider::Sphere{8}).isTrigger = true;
        auto& wait = inside.add<EscapingZoneCollision>();
        wait._objects = {*escaped};
        wait._before = {*waiting};
        auto& hideout = zone.add<EscapingZone>();
        hideout._Trigger = inside;
        hideout._EscapeSign = *ring;
        hideout._script = wait;
    });
    game.play(0.1);
    const Vec3 middle{0, 0, farAway};
    game.moveTo(*game.player, middle);
    game.play(4);
    EXPECT_TRUE(waiting->active());
    // 20 metres lies inside the outer sphere and outside the inner one.
    game.moveTo(*police, middle + Vec3{20, 0, 0});  // It gives the place away.
    game.play(2);
    EXPECT_FALSE(ring->active());
    EXPECT_FALSE(waiting->active());
    // The player has been there for 6 seconds, more than the 5 needed, so the police car must have
    // stopped the wait.
    EXPECT_FALSE(escaped->active());

    police->destroy();  // A car that is removed in the zone never leaves it.
    game.play(0.5);
    EXPECT_TRUE(ring->active());
    // Leaving and coming back starts the wait from zero: not yet over after 4.8 seconds, over
    // after 5.2.
    game.moveTo(*game.player, {0, 0, 0});
    game.play(0.5);
    game.moveTo(*game.player, middle);
    game.play(4.8);
    EXPECT_FALSE(escaped->active());
    game.play(0.4);
    EXPECT_TRUE(escaped->active());
}

TEST(PoliceCars, ChaseWithinTheirRangeByTheRoundedDistanceAndAreRemovedFarAway) {
    const struct {
        float distance;
        bool chases, stays;
    } cases[] = {{124.4f, true, true}, {124.6f, false, true}, {219.4f, false, true}, {219.6f, false, false}};
    for (const auto& [distance, chases, stays] : cases) {
        Chase game({.clock = false});
        Ref<PoliceAIControl> car;
        game.build([&, distance = distance](Scene&) {
            car = game.policeCar({distance, 0, 0});
            auto& chase = car->object().add<ChasingSystem>();
            chase._policeCar = car;
            // The distance for removal is set here to 220: 219.4 rounds to 219 and stays, 219.6
            // rounds to 220 and goes. In the same way the chase ends where the rounded distance
            // reaches 125.
            car->object().add<AutoDestroyPoliceCar>().destroyDistance = 220;
            game.player->setPose({});
        });
        game.playFrames(2);
        // The reference turns false once its object is destroyed, which is how the test sees the
        // removal.
        EXPECT_EQ(static_cast<bool>(car), stays) << distance;
        if (car) {
            EXPECT_EQ(!car->m_StopChasing, chases) << distance;
        }
    }
}

TEST(PoliceCars, AreTakenAwayOnceTheySinkIntoTheSeaAndPutBackOnTheirWheelsFromTheirRoof) {
    const struct {
        float height, roll;
        bool kept;
    } cases[] = {{0, 0, true}, {0, 180, true}, {-3, 0, false}};
    for (const auto& [height, roll, kept] : cases) {
        Chase game({.clock = false});
        Ref<PoliceAIControl> car;
        game.build([&, height = height, roll = roll](Scene& scene) {
            // A second floor ten metres down, so that the car that starts at -3 has a sea bed
            // below it.
            addGround(scene, {{0, -10, 0}});
            const Vec3 place{0, height, 10};
            car = game.policeCar(place);
            // Keeps the height of a car on its wheels and changes only the roll, so at 180 it
            // starts on its roof.
            car->object().setPose({standingAt({place}, aiChassis).position, euler(0, 0, roll)});
            // The height below which a car counts as sunk: the one at -3 is already under it, the
            // two at 0 are not.
            car->object().add<WreckRemoval>(-1.5f);
        });
        game.play(10);
        ASSERT_EQ(static_cast<bool>(car), kept) << height << ' ' << roll;
        if (car) {
            // The up direction has a y of 1 on level wheels and -1 on the roof. 0.9 allows a lean
            // of about 26 degrees.
            EXPECT_GT(car->object().pose().up().y, 0.9f) << roll;
        }
    }
}

}  // namespace
}  // namespace cs
