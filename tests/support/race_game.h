#pragma once

#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {

/// A game with the labels and panels that race components are wired to.
struct RaceGame : TestGame {
    Text& label() { return scene().create("label").add<Text>("untouched"); }

    Object& panel() {
        Object& panel = scene().create("panel");
        panel.setActive(false);
        return panel;
    }
};

}  // namespace cs
