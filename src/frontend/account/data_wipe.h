#pragma once

#include "platform/scene/component.h"

namespace cs {

/// Deletes every key of the store and the stored account token, so that the game starts afresh and
/// signed out. The cloud keeps its copy.
void wipeSave(Component& component);

/// Wipes the saved game when its object starts.
class DELETEAKKOUNT : public Component {
private:
    void onStart() override { wipeSave(*this); }
};

}  // namespace cs
