#include "platform/ui/dropdown.h"

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace cs {

namespace {

constexpr int popupOrder = 10000;
constexpr int mostRowsShown = 6;
constexpr float gap = 6;  ///< Units round the list and inside its edge.
constexpr float chevronRoom = 52;
constexpr Vec2 chevronArm{8, -8};

}  // namespace

void Dropdown::setValue(int index) {
    index = std::clamp(index, 0, std::max(0, options.count() - 1));
    if (std::exchange(value_, index) != index) onChanged(index);
}

void Dropdown::paint(Painter& painter) {
    painter.fillRect(painter.rect(), style.surface, style.cornerRadius);
    painter.text(Insets(style.textMargin, 0, chevronRoom, 0).inside(painter.rect()), label(), style.text);
    const Vec2 tip = painter.size() * anchor::right - Vec2(chevronRoom, chevronArm.y) / 2.0f;
    const Vec2 chevron[] = {tip + chevronArm * Vec2(-1, 1), tip, tip + chevronArm};
    painter.polyline(chevron, 3, style.accent);
}

void Dropdown::onPointer(PointerEventKind kind, const PointerEventData&) {
    if (kind == PointerEventKind::Click && !options.empty()) scene().build([this] { open(); });
}

void Dropdown::open() {
    const Placement placement = listPlacement();
    popup_ = addCanvas(scene(), object().name + "-popup", popupOrder);
    addRect(*popup_, object().name + "-close").add<Button>(Key::Escape).onClick.bind(*this, &Dropdown::close);

    Object& list = addRect(*popup_, object().name + "-list", placement);
    list.add<Image>(ImageStyle{
        .color = style.surface, .cornerRadius = style.cornerRadius, .shadow = colors::black.withAlpha(0.5f)});
    list.add<Column>(StackStyle{.padding = gap});
    list.add<ScrollView>().scrollTo(style.height * (value_ + 1 - mostRowsShown));
    for (int index = 0; index < options.count(); ++index) addOption(list, index);
}

void Dropdown::close() {
    if (!popup_) return;
    popup_->setActive(false);
    popup_->destroy();
}

Placement Dropdown::listPlacement() const {
    const Rect canvas = Canvas::area(engine().screenSize());
    const float scale = Canvas::pixelsPerUnit(engine().screenSize());
    const Rect own = engine().ui().screenRect(object()).value_or(Rect{});
    const Vec2 size{own.size().x / scale, std::min(options.count(), mostRowsShown) * style.height + 2 * gap};
    // Below the control, and no lower than the screen allows.
    const float top = std::min(own.max.y / scale + gap, canvas.max.y / scale - size.y - gap);
    return Placement::at(anchor::topLeft, size, {(own.min.x - canvas.min.x) / scale, top});
}

void Dropdown::addOption(Object& list, int index) {
    Object& row =
        addRect(list, fmt::format("{}-{}", object().name, index), Placement::sized({0, style.height}));
    row.add<Image>(ImageStyle{.color = index == value_ ? style.accent : style.surface,
                              .cornerRadius = style.cornerRadius - gap / 2});
    addRect(row, "label", Placement::fill({style.textMargin - gap, 0})).add<Text>(options[index], style.text);
    row.add<Button>().onClick.add(*this, [this, index] {
        close();
        setValue(index);
    });
}

}  // namespace cs
