/*
 * Checks small components that react to their object being switched on or off, to a timer or to a
 * pointer: switches, destroyers, a delayed pause, a button lock, press effects and an atlas
 * loader. Most tests follow one order: add the component to an inactive host, fill its references,
 * switch the host on, play some time and look at the result. The times played end just before and
 * just after a deadline, so that both an early and a late reaction fail.
 */
#include "frontend/helpers/atlas_loader.h"
#include "frontend/helpers/button_lock.h"
#include "frontend/helpers/destroyers.h"
#include "frontend/helpers/pause.h"
#include "frontend/helpers/press_effects.h"
#include "frontend/helpers/switches.h"
#include "platform/ui/canvas.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The host is created from the scene of the game, so game has to stay declared before it.
class Helpers : public testing::Test {
protected:
    Helpers() { host.setActive(false); }

    TestGame game;
    Object& host = game.scene().create("host");  ///< Off until a test has wired it.
};

TEST(Switches, SwitchTheirTargetsWithTheirOwnObject) {
    // whenOn is the target's state after the host is switched on, whenOffAgain its state after the
    // host is switched off. The pair true, true therefore means switched on and left on, and true,
    // false means that the target follows the host.
    const struct {
        const char* name;
        void (*wire)(Object& host, Object& a, Object& b);
        bool whenOn, whenOffAgain;
    } cases[] = {
        {"HZMAYBEFIX", [](Object& o, Object& a, Object&) { o.add<HZMAYBEFIX>()._prfb = a; }, true, true},
        {"PhantomLancer", [](Object& o, Object& a, Object&) { o.add<PhantomLancer>()._other = a; }, true,
         true},
        {"autocreating", [](Object& o, Object& a, Object&) { o.add<autocreating>()._create = a; }, true,
         true},
        {"AutoOff", [](Object& o, Object& a, Object&) { o.add<AutoOff>()._obj = a; }, false, false},
        {"yesornoactivescrpt", [](Object& o, Object& a, Object&) { o.add<yesornoactivescrpt>()._obj = a; },
         true, false},
        {"InvokerDotaTwo",
         [](Object& o, Object& a, Object& b) {
             // The target stands behind an empty reference, so the empty slot must not keep the
             // later one from being switched.
             o.add<InvokerDotaTwo>()._invoker = {b, {}, a};
         },
         true, false},
        {"QuarrelbyNeDota",
         [](Object& o, Object& a, Object& b) {
             // The target is in the second place here and runs opposite to the host: off while the
             // host is on, and on again afterwards.
             o.add<QuarrelbyNeDota>()._invoker = {b, a};
         },
         false, true},
        {"OnEnableAndDisable",
         [](Object& o, Object& a, Object& b) {
             auto& link = o.add<OnEnableAndDisable>();
             link._photo = b;
             link._button = a;
         },
         true, false},
        {"onenableoffsmth",
         [](Object& o, Object& a, Object&) {
             auto& once = o.add<onenableoffsmth>();
             once._smth = a;
             once._own = o;
         },
         false, false},
    };
    for (const auto& [name, wire, whenOn, whenOffAgain] : cases) {
        SCOPED_TRACE(name);
        // A new game for each row keeps the objects of one component away from the next.
        TestGame game;
        Object& host = game.scene().create("host");
        Object& target = game.scene().create("target");
        host.setActive(false);
        // The target starts in the opposite of the expected state, so a component that does
        // nothing fails.
        target.setActive(!whenOn);
        wire(host, target, game.scene().create("other"));

        host.setActive(true);
        game.playFrames();
        EXPECT_EQ(target.active(), whenOn);
        host.setActive(false);
        // No frame is played after the host goes off, so the component has to react within
        // setActive itself.
        EXPECT_EQ(target.active(), whenOffAgain);
    }
}

// Neither component is given a target, so switching on has to get by with empty references and
// leave a message in the log.
TEST_F(Helpers, UnwiredSwitchesSaySoAndDoNothing) {
    host.add<HZMAYBEFIX>();
    host.add<InvokerDotaTwo>();
    host.setActive(true);
    game.playFrames();
    EXPECT_THAT(game.logged(), Contains(HasSubstr("is empty")));
}

TEST_F(Helpers, DestroyersRemoveTheirTargetsOnceAndThemselvesOnTime) {
    // The chained assignment fills the component's field first and then keeps a second reference,
    // which turns false once the object is destroyed.
    const Ref<Object> first = host.add<deleteee>().legenda = game.scene().create("first");
    const Ref<Object> second = host.add<autodestroyy>()._dest = game.scene().create("second");
    // host is a plain C++ reference and may not be used once its object is gone, so the last check
    // needs a Ref.
    const Ref<Object> own = host;
    host.add<DestroyingByTimer>().Timer = 1;

    host.setActive(true);
    game.play(0.9);
    EXPECT_FALSE(first || second);
    // Switching off and on must not restart the timer: 0.9 and 0.2 seconds make 1.1, past the
    // limit of 1, while a restarted timer would still have 0.8 to go. The destroyers are enabled a
    // second time too, now that their targets are gone.
    own->setActive(false);
    own->setActive(true);
    game.play(0.2);
    EXPECT_FALSE(own);
}

// The host stays inactive throughout this test, so the countdown may not depend on its object
// being on.
TEST_F(Helpers, ThePauseComesAfterASecondUnlessItIsCalledOff) {
    auto& pause = host.add<timescallerr>();
    const Clock& clock = game.engine().clock();

    pause._stop();
    game.play(0.95);
    // Called 0.05 seconds before the pause is due. The full second played next would show a
    // countdown that was still running.
    pause._play();
    game.play(1);
    EXPECT_EQ(clock.timeScale(), 1);

    pause._stop();
    game.play(1.05);
    EXPECT_EQ(clock.timeScale(), 0);
    // Time runs again at once, without a frame in between.
    pause._play();
    EXPECT_EQ(clock.timeScale(), 1);
}

TEST_F(Helpers, AButtonUnlocksTwoSecondsAfterTheWatchedObjectIsLastHidden) {
    auto& button = host.add<Button>();
    auto& lock = host.add<MeepoOpyatShalitVDote>();
    lock._b = button;
    Object& watched = host.addChild("watched");
    watched.add<InvokerOpyatShalitVDote>()._script = lock;
    host.setActive(true);

    watched.setActive(false);
    game.play(1.5);
    // Hiding the object again starts the two seconds anew. The first countdown would have ended
    // 0.5 seconds from here, yet the button must still be locked after 1.95 and free after 2.05.
    watched.setActive(true);
    watched.setActive(false);
    game.play(1.95);
    EXPECT_FALSE(button.interactable);
    game.play(0.1);
    EXPECT_TRUE(button.interactable);
}

TEST_F(Helpers, APressedPictureShowsWhileThePointerIsDown) {
    host.add<Canvas>();
    Object& pedal = addRect(host, "pedal");
    pedal.add<EventTrigger>();
    const Image& image = pedal.add<Image>();
    auto& effect = pedal.add<ControllButtonsEffect>();
    effect._normal.name = "normal";
    effect._pressed.name = "pressed";
    host.setActive(true);
    game.playFrames();

    for (const auto& [phase, picture] :
         {std::pair{PointerEvent::Phase::Down, "pressed"}, {PointerEvent::Phase::Up, "normal"}}) {
        // The picture is read after some frames have run, when the pushed event has been handled.
        game.engine().input().push(PointerEvent{phase, 0, {100, 100}});
        game.playFrames();
        EXPECT_EQ(image.sprite.name, picture);
    }
}

TEST_F(Helpers, ACardShrinksWhileHeldAndGrowsBackFromWhereItIs) {
    host.setLocalScale(Vec3(2));
    auto& card = host.add<rectViewLolMap>();
    card.changeScaleOnPressed = true;
    host.setActive(true);
    game.playFrames();

    card.ButtonDown();
    // Two frames leave the scale between 2 and its goal of 1.8, so the release below begins in the
    // middle of the movement.
    game.playFrames(2);
    const float partWay = host.localScale().x;
    EXPECT_THAT(partWay, testing::AllOf(testing::Gt(1.8f), testing::Lt(2.0f)));
    card.ButtonUp();
    // ButtonUp makes the first step itself, a sixth of the way from the present scale to 2; no
    // frame has run since the call.
    EXPECT_NEAR(host.localScale().x, blend(partWay, 2.0f, 1 / 6.0f), 1e-4);
    game.play(0.15);
    EXPECT_EQ(host.localScale(), Vec3(2));

    // A full press ends at exactly 1.8, nine tenths of 2, so the interrupted press before it has
    // not changed the scale that the card counts from.
    card.ButtonDown();
    game.play(0.15);
    EXPECT_EQ(host.localScale(), Vec3(1.8f));
}

TEST_F(Helpers, AnAtlasIsHandedOverForItsOwnTagOnly) {
    const Asset<Texture> texture = makeAsset(Texture{});
    host.add<SpriteAtlasLoader>().spriteAtlas = makeAsset(SpriteAtlas{"cars", {{"wedge", {texture}}}});
    host.setActive(true);

    Ui& ui = game.engine().ui();
    EXPECT_EQ(ui.resolve({.atlasTag = "cars", .name = "wedge"}).texture, texture);
    // The sprite name is the same as above, so the tag alone decides that nothing is found.
    EXPECT_EQ(ui.resolve({.atlasTag = "wheels", .name = "wedge"}).texture, nullptr);
}

TEST_F(Helpers, AnAtlasGoesWithItsLoaderAndTheNextOneIsAskedFor) {
    const auto loadWedge = [](Object& object) {
        Asset<Texture> texture = makeAsset(Texture{});
        object.add<SpriteAtlasLoader>().spriteAtlas = makeAsset(SpriteAtlas{"cars", {{"wedge", {texture}}}});
        return texture;
    };
    const Sprite wedge{.atlasTag = "cars", .name = "wedge"};
    // The weak pointer takes no share in the texture, and the returned Asset ends with this
    // statement. From here on the texture lives just as long as the atlas side holds it.
    std::weak_ptr<const Texture> first = loadWedge(host);
    host.setActive(true);
    Ui& ui = game.engine().ui();
    EXPECT_EQ(ui.resolve(wedge).texture, first.lock());

    host.destroy();
    Object& next = game.scene().create("next");
    const Asset<Texture> second = loadWedge(next);
    game.playFrames();
    // Expiry shows that nobody, the Ui included, still holds the first texture after its loader is
    // gone. The same tag and name must then lead to the second one.
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(ui.resolve(wedge).texture, second);
}

}  // namespace
}  // namespace cs
