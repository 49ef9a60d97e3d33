/*
 * Finds a component's stage through its engine's renderer, which owns it.
 */
#include "platform/render/stage.h"

#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace cs {

Stage& Stage::of(const Component& component) {
    return component.engine().renderer().stage_;
}

}  // namespace cs
