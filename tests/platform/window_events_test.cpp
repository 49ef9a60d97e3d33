/*
 * Pushes SDL events into the real queue, lets an offscreen window pump them into the engine, and
 * reads the save file back from the disk. It checks that closing, hiding or leaving the game
 * writes pending changes without delay, and that only some of these events make the application
 * quit.
 */
#include <SDL.h>

#include "platform/services/window.h"
#include "platform/store/save_file.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

SDL_Event ofType(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event = ofType(SDL_WINDOWEVENT);
    event.window.event = id;
    return event;
}

// Changes wait a good part of a second before they are written, so a save that is not asked for at once is
// not on the disk yet when the file is read.
TEST(WindowEvents, ClosingOrLeavingTheGameSavesAtOnce) {
    // All of these must save, but only SDL_QUIT and SDL_APP_TERMINATING may set the quitting flag.
    // A close button on its own does not.
    const struct {
        const char* name;
        SDL_Event event;
        bool quits;
    } cases[] = {
        {"quit, as closing the last window or a signal asks", ofType(SDL_QUIT), true},
        {"the window's close button", windowEvent(SDL_WINDOWEVENT_CLOSE), false},
        {"a phone ending the app", ofType(SDL_APP_TERMINATING), true},
        {"going to the back", ofType(SDL_APP_WILLENTERBACKGROUND), false},
        {"gone to the back", ofType(SDL_APP_DIDENTERBACKGROUND), false},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), false},
        {"hidden", windowEvent(SDL_WINDOWEVENT_HIDDEN), false},
        {"another window in front", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false},
    };
    Window window{{.size = {64, 36}, .offscreen = true}};
    // The cases are copied because SDL_PushEvent takes a pointer to a non-const event.
    for (auto [name, event, quits] : cases) {
        SCOPED_TRACE(name);
        // A new folder and game for each case, so that a save from an earlier one cannot pass for
        // this one.
        const TempFolder folder;
        TestGame game({.saveFolder = folder.path()});
        game.store().setInt("cash", 700);
        game.playFrames();

        // SDL returns 1 only if the event was queued; 0 means that a filter dropped it.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        window.pumpEvents(game.engine());
        const fs::path file = folder.path() / "save.db";
        // The file is read while the game is still alive, so a save made on shutdown cannot help.
        // A missing file counts as an empty save and fails on the absent key.
        EXPECT_THAT(exists(file) ? readSaveFile(file) : Store::Values(),
                    testing::Contains(testing::Pair("cash", Store::Value(700))));
        EXPECT_EQ(game.engine().application().quitting(), quits);
    }
}

}  // namespace
}  // namespace cs
