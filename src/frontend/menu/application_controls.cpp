/*
 * Passes on two requests to the engine's application service: a target frame rate when a component
 * starts, and a quit when a menu button asks.
 */
#include "frontend/menu/application_controls.h"

#include "platform/engine.h"
#include "platform/services/application.h"

namespace cs {

namespace {

constexpr int framesPerSecond = 60;

}  // namespace

void LOCKFRAMERATE::onStart() {
    engine().application().targetFrameRate = framesPerSecond;
}

void exitfromgamee::_Exit() {
    engine().application().quit();
}

void EXITFROMBACKROOMS::_QUIT() {
    engine().application().quit();
}

}  // namespace cs
