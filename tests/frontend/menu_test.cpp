/*
 * Checks the sliding menu panels and the components that change scenes. The panel tests share a
 * fixture with a main panel, three sub-panels and one button, and look at positions, active panels
 * and the button lock at moments around the end of a slide. The loader tests start in the first of
 * three empty scenes and look at the current index shortly before and after the delay.
 */
#include "common/tags.h"
#include "frontend/menu/panel_switcher.h"
#include "frontend/menu/scene_loaders.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PanelSwitcher : public testing::Test {
protected:
    static constexpr float slideTime = 0.5f;

    // Puts the panels in places where they do not belong, the main one at (0, 300) and the others
    // at (0, 900), all switched on. Starting up has to bring the main panel to the centre and
    // switch the others off, and the constructor waits until that is over.
    PanelSwitcher() {
        game.build([&](Scene& scene) {
            Object& canvas = addCanvas(scene, "menu");
            switcher = canvas.add<PanelTurnOnOff>();
            switcher->Timer = slideTime;
            switcher->MainMenuPanel =
                addRect(canvas, "main", Placement().moved({0, 300})).get<RectTransform>();
            for (int i = 0; i < 3; ++i)
                switcher->Panels.push_back(addRect(canvas, "panel", Placement().moved({0, 900})));
            button = addRect(canvas, "button").add<Button>();
            switcher->AllButtons = {button};
        });
        finishSlide();
    }

    // Plays 0.05 seconds more than a slide takes, so that the work done at its end has run too.
    void finishSlide() { game.play(slideTime + 0.05); }
    Vec2 mainPosition() const { return switcher->MainMenuPanel->anchoredPosition; }
    Vec2 position(int panel) const { return switcher->Panels[panel]->get<RectTransform>()->anchoredPosition; }
    std::vector<int> activePanels() const {
        std::vector<int> active;
        for (int i = 0; i < switcher->Panels.count(); ++i) {
            if (switcher->Panels[i]->active()) active.push_back(i);
        }
        return active;
    }

    TestGame game;
    Ref<PanelTurnOnOff> switcher;
    Ref<Button> button;
};

TEST_F(PanelSwitcher, SlidesAPanelInAndOutWithTheButtonsLockedMeanwhile) {
    EXPECT_THAT(activePanels(), IsEmpty());
    EXPECT_EQ(mainPosition(), Vec2(0));

    switcher->_ActivatePanel(2);
    // At 0.45 of the 0.5 seconds the button must still be locked; 0.1 later the slide is over and
    // the button free.
    game.play(slideTime - 0.05);
    EXPECT_FALSE(button->interactable);
    game.play(0.1);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(position(2), Vec2(0));
    EXPECT_EQ(mainPosition(), Vec2(-2000, 0));

    switcher->_ActivateMainMenu();
    game.play(slideTime - 0.05);
    EXPECT_FALSE(button->interactable);
    // The closing panel stays on during its slide and is switched off at the end; otherwise it
    // would vanish at once.
    EXPECT_THAT(activePanels(), ElementsAre(2));
    game.play(0.1);
    EXPECT_TRUE(button->interactable);
    EXPECT_THAT(activePanels(), IsEmpty());
    EXPECT_EQ(position(2), Vec2(2000, 0));
    EXPECT_EQ(mainPosition(), Vec2(0));
    // The normal return resets the selection to 0, although panel 2 was the open one.
    EXPECT_EQ(switcher->selectedPanel, 0);
}

TEST_F(PanelSwitcher, TheExtraCloseSwitchesEveryPanelOffAndLocksNothing) {
    switcher->_ActivatePanel(1);
    // Opened without a return in between, so the close below, called with 1, has to deal with
    // panel 2 as well.
    switcher->_ActivatePanel(2);
    finishSlide();

    switcher->_ActivateMainMenu_Extra(1);
    EXPECT_TRUE(button->interactable);
    finishSlide();
    EXPECT_THAT(activePanels(), IsEmpty());
    EXPECT_EQ(mainPosition(), Vec2(0));
    // Unlike the normal return, this one leaves the selection as it was.
    EXPECT_EQ(switcher->selectedPanel, 2);
}

TEST_F(PanelSwitcher, AnIndexOutsideTheListChangesNothing) {
    switcher->_ActivatePanel(1);
    finishSlide();
    // The valid indexes are 0 to 2, so these are the nearest ones outside on both sides.
    for (const int index : {-1, 3}) {
        switcher->_ActivatePanel(index);
        switcher->_ActivateMainMenu_Extra(index);
        EXPECT_TRUE(button->interactable);
        finishSlide();
        // One message is expected for the two calls together, and again one in the next round.
        EXPECT_THAT(game.takeErrors(),
                    ElementsAre(HasSubstr("Critical error with Tween animation was dodged")));
        EXPECT_THAT(activePanels(), ElementsAre(1));
        EXPECT_EQ(mainPosition(), Vec2(-2000, 0));
    }
}

TEST_F(PanelSwitcher, APanelOpenedWhileAReturnIsUnderWayStaysOn) {
    // The nickname editor returns with no button of the list, so the lock does not keep it from a slide.
    const std::function<void()> returns[] = {
        [&] { switcher->_ActivateMainMenu(); },
        [&] { switcher->_ActivateMainMenu_Extra(1); },
        [&] {
            switcher->_ActivateMainMenu();
            game.play(slideTime / 2);
            // The first return ends at 0.5 seconds and this one at 0.75. The panel is opened at
            // about 0.68, after the end of the first and before that of the second.
            switcher->_ActivateMainMenu();
            game.play(slideTime / 2 + 0.05f);  // The first return has ended, and the second not.
        },
    };
    for (const auto& back : returns) {
        switcher->_ActivatePanel(1);
        finishSlide();
        back();
        game.play(slideTime / 4);
        switcher->_ActivatePanel(2);
        finishSlide();
        // A second wait gives a leftover end of the old return time to do its harm before the
        // checks.
        finishSlide();
        EXPECT_THAT(activePanels(), ElementsAre(2));
        EXPECT_EQ(position(2), Vec2(0));
        EXPECT_EQ(mainPosition(), Vec2(-2000, 0));
        // Back to the main menu, so that the next way starts from the same state.
        switcher->_ActivateMainMenu();
        finishSlide();
    }
}

EngineSetup threeScenes() {
    const auto empty = [](Scene&) {};
    return {.scenes = {{"first", empty}, {"menu", empty}, {"third", empty}}};
}

TEST(SceneLoaders, ShowTheirLoadingObjectAndLoadAfterTheirDelay) {
    // A row starts a loader, gives the delay in seconds and names the index of the scene that must
    // follow. The first loader is given no index and has to arrive at 1.
    const struct {
        void (*begin)(Object& host, Object& loading);
        double delay;
        int scene;
    } cases[] = {
        {[](Object& host, Object& loading) {
             auto& loader = host.add<changescenee>();
             loader._menu_pan = loading;
             loader._Menu();
         },
         2, 1},
        {[](Object& host, Object& loading) {
             auto& loader = host.add<OpenInvShop>();
             loader._index = 2;
             loader._lool = loading;
             loader._LoadScene();
         },
         1, 2},
        {[](Object&, Object& loading) {
             // This loader sits on the loading object itself and starts when that is switched on,
             // so the host is not needed. The object is inactive when the component is added,
             // which keeps it from starting too early.
             loading.add<ChangeSceneOnEnableLol>().Gyrocopter = 2;
             loading.setActive(true);
         },
         1, 2},
    };
    for (const auto& [begin, delay, scene] : cases) {
        TestGame game(threeScenes());
        game.engine().enterScene(0);
        Object& loading = game.scene().create("loading");
        loading.setActive(false);

        begin(game.scene().create("host"), loading);
        game.play(delay - 0.05);
        // Stops the test on failure, since loading belongs to the first scene and might no longer
        // exist after a change.
        ASSERT_EQ(game.engine().scenes().currentIndex(), 0);
        EXPECT_TRUE(loading.active());
        game.play(0.1);
        EXPECT_EQ(game.engine().scenes().currentIndex(), scene);
    }
}

TEST(SceneLoaders, AZoneLoadsForThePlayerOnly) {
    TestGame game(threeScenes());
    game.engine().enterScene(0);
    auto& zone = game.scene().create("zone").add<ChangeTrigger>();
    zone._index = 2;
    auto& visitor = game.scene().create("visitor").add<Collider>(Collider::Box{Vec3(1)});

    // The handler is called directly, so no physics step is needed. The visitor has no player tag
    // yet, and the zone must ignore it.
    zone.onTriggerEnter(visitor);
    game.playFrames(3);
    ASSERT_EQ(game.engine().scenes().currentIndex(), 0);

    // The tag is the one thing that changes between the two visits, so it alone makes the zone
    // load.
    visitor.object().tag = tags::player;
    zone.onTriggerEnter(visitor);
    game.playFrames(3);
    EXPECT_EQ(game.engine().scenes().currentIndex(), 2);
}

}  // namespace
}  // namespace cs
