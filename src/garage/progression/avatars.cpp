/*
 * Shows the picture of the stored avatar and stores a new choice. A start hides all the pictures
 * before it shows one, and the ordinary choices go straight to choose(), while the Halloween one
 * must first pass a check of its key.
 */
#include "garage/progression/avatars.h"

#include "common/keys.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr Ref<Object> avatars::*pictures[] = {&avatars::_player, &avatars::_racer,    &avatars::_great_racer,
                                              &avatars::_master, &avatars::_champion, &avatars::_legend,
                                              &avatars::_elite,  &avatars::_HLWN2024};

}  // namespace

void avatars::onStart() {
    // Everyone who plays now was there for Halloween.
    store().set(keys::halloweenAvatar, "it's illusions. Now you're into the dream");
    hideAll();
    _avatar = store().get(keys::avatar);
    // A stored value outside 0 to 7 matches neither branch and leaves every picture hidden.
    if (_avatar >= 0 && _avatar < halloween) {
        choose(_avatar);
    } else if (_avatar == halloween) {
        Select_GhostPlayer();
    }
}

void avatars::_Select_GhostPlayer() {
    if (!store().has(keys::halloweenAvatar)) {
        log().info("You cannot set this avatar!");
        scene().instantiate(_Cannot_Set_This_Avatar);
        return;
    }
    choose(halloween);
}

void avatars::Select_GhostPlayer() {
    _HLWN2024->setActive(true);
}

// The number indexes pictures unchecked, so callers must pass 0 to 7.
void avatars::choose(int avatar) {
    hideAll();
    store().set(keys::avatar, avatar);
    (this->*pictures[avatar])->setActive(true);
}

void avatars::hideAll() {
    for (Ref<Object> avatars::*picture : pictures) (this->*picture)->setActive(false);
}

}  // namespace cs
