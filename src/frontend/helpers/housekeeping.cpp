/*
 * Clears away objects and memory that a scene no longer needs. Two components collect the objects
 * to destroy first and destroy them afterwards, one by inactivity and one by layer. The third
 * compares the heap with its threshold on every update, and also collects after a scene load.
 */
#include "frontend/helpers/housekeeping.h"

#include <algorithm>

#include "common/tags.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace cs {

void DeleteInactivee::onStart() {
    after("purge", delay, [this] { purge(); });
}

void DeleteInactivee::AddChildrenToKeepList(Object& object, std::vector<Object*>& keep) {
    for (Object* child : object.children()) {
        keep.push_back(child);
        AddChildrenToKeepList(*child, keep);
    }
}

void DeleteInactivee::purge() {
    // Plain pointers are enough, because nothing is destroyed until the search that compares them
    // is over.
    std::vector<Object*> keep;
    for (const Ref<Object>& kept : objectsToKeep) {
        if (!kept) continue;
        keep.push_back(kept.get());
        AddChildrenToKeepList(*kept, keep);
    }

    const std::optional<Layer> ui = layers::named(uiLayerName);
    // Without the "UI" layer the purge gives up before it destroys anything, as hidden panels
    // could not be told apart. The other four layers may be absent.
    if (!ui) {
        log().error("Layer 'UI' not found. Please make sure the layer exists.");
        return;
    }
    std::vector<Layer> spared{*ui};
    for (const std::string_view name : {TrafficLayerName, MPLayerName, DONTDESTR, PLAYER}) {
        if (const std::optional<Layer> layer = layers::named(name)) spared.push_back(*layer);
    }

    const auto doomed = scene().findObjects(
        [&](const Object& object) {
            return !object.active() && std::ranges::find(keep, &object) == keep.end() &&
                   std::ranges::find(spared, object.layer) == spared.end();
        },
        Scene::Search::IncludeInactive);
    for (const Ref<Object>& object : doomed) {
        // Destroying an earlier object in the list may already have emptied this reference.
        if (object) object->destroy();
    }
}

void DeleteObjectsOnEnable::onStart() {
    engine().assets().unloadUnused();
}

void DeleteObjectsOnEnable::onEnable() {
    const Layer noDestroy = *layers::named("No Destroy");
    const auto doomed = scene().findObjects(
        [&](const Object& object) { return object.layer != uiLayer && object.layer != noDestroy; });
    for (const Ref<Object>& object : doomed) {
        if (object) object->destroy();
    }
}

void MemoryManager::onUpdate() {
    if (measureHeap() > memoryThreshold) ClearMemory();
}

void MemoryManager::ClearMemory() {
    collect();
    log().info("Очистка памяти выполнена.");
}

void MemoryManager::ClearMemoryOnLoad() {
    collect();
    log().info("Очистка памяти перед загрузкой уровня.");
}

void MemoryManager::collect() {
    // Assets go first, so that the memory they held can be handed back by the next call.
    engine().assets().unloadUnused();
    releaseFreeMemory();
}

}  // namespace cs
