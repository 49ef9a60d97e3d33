#include "platform/scene/event.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Scenes : public testing::Test {
protected:
    Probe& probe(Object& object) { return object.add<Probe>(journal, object.name); }
    Probe& probe(const std::string& name) { return probe(scene.create(name)); }
    Journal taken() { return std::exchange(journal, {}); }
    /// A frame with exactly one physics step.
    void playStep() { game.engine().playFrame(Clock::stepLength); }

    Journal journal;
    std::function<void()> buildNext = [] {};
    TestGame game{{.scenes = {{"next", [this](Scene&) { buildNext(); }}}}};
    Scene& scene = game.scene();
};

TEST_F(Scenes, AFrameCallsComponentsInTheOrderOfAttachment) {
    game.build([&](Scene&) {
        Object& parent = scene.create("b");
        Probe& a = probe(parent.addChild("a"));
        probe(parent);
        a.on["start"] = [&] { a.after("Timer", 0, [&] { journal.push_back("timer"); }); };
        a.on["update"] = [&] { a.destroy(); };
        EXPECT_THAT(journal, IsEmpty());
    });
    EXPECT_THAT(taken(), ElementsAre("a create", "b create", "a enable", "b enable"));
    playStep();
    EXPECT_THAT(taken(), ElementsAre("a start", "b start", "a step", "b step", "a update", "b update",
                                     "timer", "a late", "b late", "a disable", "a destroy"));
}

TEST_F(Scenes, AnInactiveObjectWakesWhenFirstSwitchedOnAndStartsOnce) {
    Object& panel = scene.create("panel");
    panel.setActive(false);
    probe(panel.addChild("a"));
    probe(panel.addChild("disabled")).setEnabled(false);
    playStep();
    EXPECT_THAT(taken(), IsEmpty());

    panel.setActive(true);
    playStep();
    EXPECT_THAT(taken(), ElementsAre("a create", "disabled create", "a enable", "a start", "a step",
                                     "a update", "a late"));
    panel.setActive(false);
    panel.setActive(true);
    playStep();
    EXPECT_THAT(taken(), ElementsAre("a disable", "a enable", "a step", "a update", "a late"));
}

TEST_F(Scenes, ATemplateIsWholeBeforeAnyOfItWakes) {
    Object& holder = scene.create("holder");
    scene.instantiate({"car", [&](Object& car) {
                           probe(car);
                           car.setParent(&holder);
                           probe("marker");
                           journal.push_back("built");
                       }});
    EXPECT_THAT(taken(), ElementsAre("built", "car create", "marker create", "car enable", "marker enable"));
}

TEST_F(Scenes, AReservedObjectIsBuiltWhenSwitchedOnAndACopyIsBuiltAgain) {
    int builds = 0;
    const Template recipe{"car", [&](Object& car) {
                              ++builds;
                              car.addChild("wheel");
                          }};
    Object& car = scene.reserve(recipe);
    EXPECT_FALSE(scene.copy(car).active());
    EXPECT_EQ(builds, 0);
    for (const bool on : {true, false, true}) car.setActive(on);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(scene.copy(car).findChild("wheel")->active());
    EXPECT_THROW(scene.copy(*car.findChild("wheel")), SceneError);

    Object& popup = scene.instantiate({"popup", [](Object& made) { made.setActive(false); }});
    EXPECT_FALSE(popup.active());
    popup.setActive(true);
    EXPECT_TRUE(scene.copy(popup).active());
}

TEST_F(Scenes, ATemplateThatFailsLeavesNothingBehind) {
    const Template broken{"car", [&](Object& car) {
                              probe(car);
                              probe("marker");
                              throw SceneError("no wheels");
                          }};
    EXPECT_THROW(scene.instantiate(broken), SceneError);
    playStep();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(scene.roots(), IsEmpty());
}

TEST_F(Scenes, AReferenceEmptiesAtTheEndOfTheFrameAndStaysEmpty) {
    const Ref<Object> car = scene.create("car");
    const Ref<Probe> wheel = probe(car->addChild("wheel"));
    car->destroy();
    car->destroy();
    wheel->destroy();
    EXPECT_TRUE(car && wheel);
    playStep();
    EXPECT_THAT(journal, Contains("wheel destroy").Times(1));
    for (int reuse = 0; reuse < 4; ++reuse) probe("newcomer");
    EXPECT_FALSE(car || wheel);
}

TEST_F(Scenes, AWiringMistakeFailsOneCallbackAndSaysWhere) {
    Probe& a = probe(scene.create("hud").addChild("a"));
    a.on["step"] = [] { Ref<Object>()->destroy(); };
    a.on["update"] = [] { List<int>{1}[1] = 0; };
    probe("b");
    playStep();
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Probe on 'hud/a'"), HasSubstr("index 1")));
    EXPECT_THAT(journal, testing::IsSupersetOf({"b step", "b update", "a late"}));
}

/// Each component has to see: create, then enable and disable by turns with the rest between, then destroy.
void expectOrderlyLife(const Journal& journal, const std::string& name) {
    std::string life;
    for (const std::string& entry : journal) {
        if (entry.starts_with(name + ' ')) life += entry.substr(name.size());
    }
    EXPECT_THAT(life,
                testing::MatchesRegex("( create( enable( start| step| update| late)* disable)* destroy)?"))
        << name;
}

TEST_F(Scenes, AnyCallbackMayRearrangeTheScene) {
    Ref<Object> parent, self, sibling;
    const std::pair<const char*, std::function<void()>> deeds[] = {
        {"switch itself off", [&] { self->setActive(false); }},
        {"switch its sibling off", [&] { sibling->setActive(false); }},
        {"flick its parent", [&] { parent->setActive(false), parent->setActive(true); }},
        {"flick its own switch",
         [&] { self->get<Probe>()->setEnabled(false), self->get<Probe>()->setEnabled(true); }},
        {"destroy its parent", [&] { parent->destroy(); }},
        {"destroy its sibling's component", [&] { sibling->get<Probe>()->destroy(); }},
        {"leave its parent", [&] { self->setParent(nullptr); }},
        {"adopt a stranger", [&] { probe("new").object().setParent(self.get()); }},
        {"add a component", [&] { self->add<Probe>(journal, "new"); }},
        {"leave wreckage", [&] {
             scene.instantiate({"new", [&](Object& made) { probe(made); }});
         }}};

    for (const char* callback :
         {"create", "enable", "start", "step", "update", "late", "disable", "destroy"}) {
        for (const auto& [what, deed] : deeds) {
            SCOPED_TRACE(fmt::format("in {}: {}", callback, what));
            bool done = false;
            game.build([&, &deed = deed](Scene&) {
                parent = scene.create("parent");
                self = parent->addChild("self");
                sibling = parent->addChild("sibling");
                probe(*self).on[callback] = [&] {
                    if (!std::exchange(done, true)) deed();
                };
                probe(*sibling);
            });
            playStep();
            game.engine().enterScene(0);
            EXPECT_TRUE(done);
            EXPECT_THAT(scene.roots(), IsEmpty());
            for (const char* name : {"self", "sibling", "new"}) expectOrderlyLife(journal, name);
            journal.clear();
        }
    }
}

TEST_F(Scenes, AChangeOfSceneWaitsForTheFrameToEndAndSparesKeptObjects) {
    Probe& old = probe("old");
    Probe& music = probe("music");
    music.object().keepAcrossScenes();
    playStep();
    buildNext = [&] { probe("new"); };
    old.on["update"] = [&] { game.engine().scenes().load(0); };
    music.after("Fade", 0.03f, [&] { journal.push_back("fade"); });
    game.engine().clock().setTimeScale(0.5f);
    journal.clear();

    playStep();
    EXPECT_THAT(taken(), ElementsAre("old update", "music update", "old late", "music late", "old disable",
                                     "old destroy", "new create", "new enable", "music loaded", "new loaded",
                                     "new start"));
    EXPECT_EQ(game.engine().clock().timeScale(), 0.5f);
    game.play(0.1);
    EXPECT_THAT(journal, Contains("fade"));
    EXPECT_THROW(game.engine().scenes().load(1), SceneError);
}

TEST_F(Scenes, ABackgroundLoadShowsOneMoreFrameHoweverOftenItIsAskedFor) {
    probe("trigger").on["update"] = [&] { game.engine().scenes().loadInBackground(0); };
    playStep();
    EXPECT_EQ(game.engine().scenes().currentIndex(), -1);
    playStep();
    EXPECT_EQ(game.engine().scenes().currentName(), "next");
}

TEST_F(Scenes, AnEventSurvivesListenersThatFailLeaveOrRewireIt) {
    Event<int> event;
    Probe& stays = probe("stays");
    Probe& leaves = probe("leaves");
    event.add(leaves, [&](int) { journal.push_back("heard by the dead"); });
    event.add(stays, [&](int) {
        event.clear();
        throwEmptyRef();
    });
    event.add(stays, [&](int value) { journal.push_back(std::to_string(value)); });
    leaves.destroy();
    playStep();
    journal.clear();
    event(1);
    event(2);
    EXPECT_THAT(journal, ElementsAre("1"));
    EXPECT_EQ(game.takeErrors().size(), 1u);
}

TEST_F(Scenes, AnObjectKeepsItsPlaceInTheWorldUnderANewParent) {
    Object& parent = scene.create("parent", {{10, 0, 0}, euler(0, 90, 0)});
    parent.setLocalScale(Vec3(2));
    Object& child = parent.addChild("child", {{0, 0, 1}});
    EXPECT_LT(glm::distance(child.position(), Vec3(12, 0, 0)), 1e-5f);

    Object& stranger = scene.create("stranger", {{1, 2, 3}});
    stranger.setParent(&child);
    EXPECT_LT(glm::distance(stranger.position(), Vec3(1, 2, 3)), 1e-5f);
    EXPECT_NEAR(yawOf(stranger.pose().forward()), 0, 1e-3f);
    EXPECT_THROW(parent.setParent(&stranger), SceneError);
}

TEST_F(Scenes, WhatMovesInStepsIsDrawnEvenlyAtAnyFrameRateAndATeleportIsNot) {
    constexpr float speed = 10;
    Object& car = scene.create("car");
    const Object& driver = car.addChild("driver");
    Probe& mover = car.add<Probe>();
    mover.on["step"] = [&] { car.setPosition(car.position() + Vec3(0, 0, speed * Clock::stepLength)); };
    game.play(0.1);
    for (const double frame : {1.0 / 144, 1.0 / 60, 1.0 / 23}) {
        for (int count = 0; count < 10; ++count) {
            const float before = driver.drawnPose().position.z;
            game.engine().playFrame(frame);
            EXPECT_NEAR(driver.drawnPose().position.z - before, speed * frame, 1e-4);
        }
    }
    mover.on["step"] = [&] { car.teleport({{0, 0, -50}}); };
    playStep();
    EXPECT_EQ(driver.drawnPose().position.z, -50);
}

TEST_F(Scenes, TwoGamesShareNothing) {
    TestGame other;
    probe("a");
    other.engine().clock().setTimeScale(0);
    other.store().setInt("cash", 1);
    const float drawn = other.engine().random().value();
    other.play(1);
    EXPECT_THAT(journal, Not(Contains("a start")));
    playStep();
    EXPECT_THAT(journal, Contains("a step"));
    EXPECT_FALSE(game.store().has("cash"));
    EXPECT_EQ(game.engine().random().value(), drawn);
}

}  // namespace
}  // namespace cs
