#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/memory.h"
#include "platform/scene/object.h"

namespace cs {

/// Destroys the inactive objects of the scene a quarter of a second after it starts, but for those it is
/// told to keep, their children, and those on five layers. Whatever a scene shows later has to be one of
/// them.
class DeleteInactivee : public Component {
public:
    static constexpr float delay = 0.25f;  // s

    List<Ref<Object>> objectsToKeep;
    static constexpr std::string_view uiLayerName = "UI";
    static constexpr std::string_view TrafficLayerName = "Traffic";
    static constexpr std::string_view MPLayerName = "MinimapOnly";
    static constexpr std::string_view DONTDESTR = "No Destroy";
    static constexpr std::string_view PLAYER = "Player";

    /// Adds the children of `object` to `keep`, depth first, parents before their children.
    static void AddChildrenToKeepList(Object& object, std::vector<Object*>& keep);

private:
    void onStart() override;
    void purge();
};

/// Destroys every active object but those on the "UI" and "No Destroy" layers, its own included, whenever it
/// is switched on. It first drops the assets that nothing uses.
class DeleteObjectsOnEnable : public Component {
private:
    void onStart() override;
    void onEnable() override;
};

/// Drops unused assets and hands free memory back whenever the heap grows past a threshold, and after each
/// scene load.
class MemoryManager : public Component {
public:
    std::int64_t memoryThreshold = std::int64_t{1} << 30;  ///< Bytes.
    std::int64_t (*measureHeap)() = heapBytes;

    void ClearMemory();
    void ClearMemoryOnLoad();
    void OnLevelLoad() { ClearMemoryOnLoad(); }

private:
    void onUpdate() override;
    void onSceneLoaded() override { OnLevelLoad(); }
    void collect();
};

}  // namespace cs
