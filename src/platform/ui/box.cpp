#include "platform/ui/box.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace cs {

Box::Box(Object& source) : object(&source) {
    for (const auto& owned : source.components()) {
        Component* component = owned.get();
        if (!component->live()) continue;
        if (const auto* rect = dynamic_cast<RectTransform*>(component)) {
            placement = *rect;
            opacity = clamp01(rect->opacity);
        } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            graphics.push_back(graphic);
            if (auto* control = dynamic_cast<Control*>(graphic)) controls.push_back(control);
            if (auto* scrollView = dynamic_cast<ScrollView*>(graphic)) scrollView_ = scrollView;
        } else if (const auto* layout = dynamic_cast<Layout*>(component)) {
            layout_ = layout;
        } else if (dynamic_cast<Mask*>(component)) {
            masks = true;
        }
    }
    masks |= scrollView_ != nullptr;

    children.reserve(source.children().size());
    for (Object* child : source.children()) {
        if (!child->active() || child->get<Canvas>()) continue;
        const Box& box = children.emplace_back(*child);
        if (!box.placement.floating) items.push_back(&box);
    }
}

float Box::contentWidth() const {
    if (contentWidth_) return *contentWidth_;
    float widest = layout_ ? layout_->preferredWidth(*this) : 0;
    for (const Graphic* graphic : graphics) widest = std::max(widest, graphic->preferredWidth());
    if (!layout_) {
        for (const Box* item : items) {
            const float margins = std::max(0.0f, -item->placement.size.x);
            widest = std::max(widest, item->width() + margins);
        }
    }
    return contentWidth_.emplace(widest);
}

float Box::contentHeight(float width) const {
    float tallest = layout_ ? layout_->preferredHeight(*this, width) : 0;
    for (const Graphic* graphic : graphics) tallest = std::max(tallest, graphic->preferredHeight(width));
    if (!layout_) {
        for (const Box* item : items) {
            const float margins = std::max(0.0f, -item->placement.size.y);
            tallest = std::max(tallest, item->height(item->widthIn(width)) + margins);
        }
    }
    return tallest;
}

float Box::widthIn(float parentWidth) const {
    if (stretches(0)) return parentWidth * (placement.anchorMax.x - placement.anchorMin.x) + placement.size.x;
    return hasOwnSize(0) || placement.floating ? width() : std::min(width(), parentWidth);
}

Rect Box::anchoredIn(Vec2 parentSize) const {
    const Vec2 span = parentSize * (placement.anchorMax - placement.anchorMin);
    Vec2 size{widthIn(parentSize.x), span.y + placement.size.y};
    if (!stretches(1)) size.y = height(size.x);
    size = glm::max(size, Vec2(0));
    const Vec2 corner = parentSize * placement.anchorMin + (span - size) * placement.pivot;
    return {corner, corner + size};
}

Rect Box::contentArea(Vec2 size) const {
    if (!scrollView_) return {{}, size};
    const int axis = scrollView_->axis;
    const float length = axis == ScrollView::Horizontal ? contentWidth() : contentHeight(size.x);
    const float range = std::max(0.0f, length - size[axis]);
    scrollView_->setRange(range);

    Rect area{{}, size};
    area.min[axis] -= scrollView_->offset();
    area.max[axis] += range - scrollView_->offset();
    return area;
}

std::vector<Rect> Box::arrange(Vec2 size) const {
    const Rect area = contentArea(size);
    const std::vector<Rect> slots = layout_ ? layout_->arrange(*this, area.size()) : std::vector<Rect>();
    auto nextSlot = slots.begin();

    std::vector<Rect> rects;
    for (const Box& child : children) {
        const bool floats = child.placement.floating;
        const Rect rect = floats    ? child.anchoredIn(size)
                          : layout_ ? *nextSlot++
                                    : child.anchoredIn(area.size());
        const Vec2 shift = child.placement.anchoredPosition + (floats ? Vec2(0) : area.min);
        rects.push_back({rect.min + shift, rect.max + shift});
    }
    return rects;
}

}  // namespace cs
