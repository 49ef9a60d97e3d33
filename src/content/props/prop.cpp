/*
 * Looks props up by name across the families' tables, and turns a found kind into meshes, one for
 * each detail that has a range.
 */
#include "content/props/prop.h"

namespace cs {

const PropKind* findProp(std::string_view name) {
    for (const auto family : {tracksideProps(), natureProps(), woodlandProps(), timberProps(), alpineProps(),
                              beachProps(), maritimeProps(), freightProps(), harbourProps(), gardenProps(),
                              templeProps(), airfieldProps(), desertProps()}) {
        // The first family with the name wins, and the pointer leads into that family's table, not
        // to a copy.
        const auto found = std::ranges::find(family, name, &PropKind::name);
        if (found != family.end()) return &*found;
    }
    return nullptr;
}

Scenery::Props modelProp(const PropKind& kind, Color paint) {
    // Seeded by the paint, so that each colour of a tree or a rock has its own shape too.
    const Color32 seed = paint;
    Scenery::Props props{.castsShadow = kind.castsShadow};
    for (const Detail detail : {Detail::Near, Detail::Middle, Detail::Far}) {
        const float range = kind.ranges[static_cast<std::size_t>(detail)];
        // Ranges of {75, 0, 290} give two meshes, near up to 75 m and far up to 290 m.
        if (range == 0) continue;
        PropModel model{{}, paint, detail, Random(seed.r << 16 | seed.g << 8 | seed.b)};
        kind.build(model);
        props.details.push_back({makeAsset(model.build()), range});
    }
    return props;
}

}  // namespace cs
