#pragma once

#include <map>

#include "platform/scene/object.h"

namespace cs {

/// The garage's wheel chooser: keeps exactly one set selected, and a preview of it on show. It does not ask
/// what is owned.
class menuwheelschange : public Component {
public:
    using Selection = void (menuwheelschange::*)();
    /// The operation that selects the set of type `wanted`. Throws `SceneError` if there is none.
    static Selection selectionOf(std::string_view wanted);

    std::map<std::string, Template> previews;  ///< By type.
    Template _panel;
    Ref<Object> _rect;       ///< Where a preview is spawned.
    List<std::string> _key;  ///< While any of these keys exists, it leaves everything alone at its start.

    void _select_stock() { select("stock"); }
    void _select_nonchrome() { select("nonchrome"); }
    void _select_chrome() { select("chrome"); }
    void _select_offroad1() { select("offroad1"); }
    void _select_offroad2() { select("offroad2"); }
    void _select_ornament() { select("ornament"); }
    void _select_spici1() { select("spici1"); }
    void _select_spici2() { select("spici2"); }
    void _select_sport1() { select("sport1"); }
    void _select_sport2final() { select("sport2"); }
    /// Spawns `_panel`.
    void okay();

private:
    void onStart() override;
    void select(const std::string& type);
};

}  // namespace cs
