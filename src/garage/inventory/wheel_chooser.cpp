/*
 * Selects a wheel set and shows its preview in place of the old one. The table maps each type to
 * its public selection method, while select does the work of clearing old previews, replacing the
 * key and spawning the new preview.
 */
#include "garage/inventory/wheel_chooser.h"

#include "common/tags.h"
#include "garage/catalogue/catalogue.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace cs {

namespace {

constexpr struct {
    std::string_view type;
    menuwheelschange::Selection selection;
} selections[] = {
    {"stock", &menuwheelschange::_select_stock},       {"nonchrome", &menuwheelschange::_select_nonchrome},
    {"chrome", &menuwheelschange::_select_chrome},     {"offroad1", &menuwheelschange::_select_offroad1},
    {"offroad2", &menuwheelschange::_select_offroad2}, {"ornament", &menuwheelschange::_select_ornament},
    {"spici1", &menuwheelschange::_select_spici1},     {"spici2", &menuwheelschange::_select_spici2},
    {"sport1", &menuwheelschange::_select_sport1},     {"sport2", &menuwheelschange::_select_sport2final},
};

}  // namespace

menuwheelschange::Selection menuwheelschange::selectionOf(std::string_view wanted) {
    for (const auto& [type, selection] : selections) {
        if (type == wanted) return selection;
    }
    throw SceneError(fmt::format("the wheel chooser has no set '{}'", wanted));
}

void menuwheelschange::onStart() {
    // If one of the listed keys is present, nothing is spawned or written here.
    if (std::ranges::any_of(_key, [&](const std::string& key) { return store().has(key); })) return;
    // With no wheel key in the store this is the first set, and selecting it also writes its key.
    select(catalogue(engine())->chosenWheels(store()).type);
}

void menuwheelschange::select(const std::string& type) {
    // Comes before the spawning, so that the search cannot pick up the new preview.
    for (const Ref<Object>& preview : scene().findAllWithTag(tags::wheelPreview)) preview->destroy();

    // Holding the asset keeps the catalogue available for both uses below.
    const Asset<Catalogue> all = catalogue(engine());
    all->deselectWheels(store());
    // The type must be in the catalogue, as the lookup throws for an unknown one.
    store().setString(all->wheelSet(type).selectionKey, "selected wheel");
    scene().instantiate(previews[type], _rect->pose());
    log().info("Selected wheel");
}

void menuwheelschange::okay() {
    scene().instantiate(_panel);
}

}  // namespace cs
