#include "driving/traffic/characters.h"

#include "common/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float lineTime = 4;  // Seconds.

}  // namespace

void ABSOLUTEDIALOGUE::onStart() {
    after("LookForCar", TimeForInit, [this] { LookForCar(); });
}

void ABSOLUTEDIALOGUE::LookForCar() {
    player = scene().findWithTag(tags::playerCar);
    if (!OnlyCamera) StartDialogue();
}

// Upright, whatever the ground does.
void ABSOLUTEDIALOGUE::onUpdate() {
    if (!player) return;
    const Vec3 towards = player->drawnPose().position - object().position();
    if (towards.x != 0 || towards.z != 0) object().setRotation(lookRotation({towards.x, 0, towards.z}));
}

void ABSOLUTEDIALOGUE::StartDialogue() {
    if (Dialogue >= _Text.count()) return;
    _Text[Dialogue]->setActive(false);
    ++Dialogue;
    NewDialogue();
}

void ABSOLUTEDIALOGUE::NewDialogue() {
    if (!_Text.has(Dialogue)) return;
    _Text[Dialogue]->setActive(true);
    after("StartDialogue", lineTime, [this] { StartDialogue(); });
}

void ABSOULTETROLLING::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::troll) return;
    if (_BallTroll) _BallTroll->destroy();
    if (_HimCar) _HimCar->destroy();
    _FinalOfStory->setActive(true);
    after("DestroyFinal", finalTime, [this] { DestroyFinal(); });
}

}  // namespace cs
