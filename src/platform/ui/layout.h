#pragma once

#include "platform/ui/rect_transform.h"

namespace cs {

class Box;

enum class Align { Start, Centre, End, Stretch };

/// Places the active children of its object, and gives it the size of its content.
class Layout : public Component {
public:
    virtual float preferredWidth(const Box& box) const = 0;
    virtual float preferredHeight(const Box& box, float width) const = 0;
    /// The rectangle of each of the box's items when it has that size.
    virtual std::vector<Rect> arrange(const Box& box, Vec2 size) const = 0;
};

struct StackStyle {
    float spacing = 0;
    Insets padding;
    /// Where the children gather if none is flexible. `Stretch` spreads them out.
    Align along = Align::Start;
    /// `Stretch` gives the full breadth to the children that have no size of their own, and centres the rest.
    Align across = Align::Stretch;
};

/// Children from left to right. If they do not fit, those without a width of their own give way.
class Row : public Layout, public StackStyle {
public:
    explicit Row(const StackStyle& style = {}) : StackStyle(style) {}

    float preferredWidth(const Box& box) const override;
    float preferredHeight(const Box& box, float width) const override;
    std::vector<Rect> arrange(const Box& box, Vec2 size) const override;
};

/// Children from top to bottom.
class Column : public Layout, public StackStyle {
public:
    explicit Column(const StackStyle& style = {}) : StackStyle(style) {}

    float preferredWidth(const Box& box) const override;
    float preferredHeight(const Box& box, float width) const override;
    std::vector<Rect> arrange(const Box& box, Vec2 size) const override;
};

struct GridStyle {
    int columns = 1;
    float cellHeight = 0;  ///< 0 fits the tallest child.
    Vec2 spacing{};
    Insets padding;
};

/// Children in equal cells that share the width, row by row.
class Grid : public Layout, public GridStyle {
public:
    explicit Grid(const GridStyle& style = {}) : GridStyle(style) {}

    float preferredWidth(const Box& box) const override;
    float preferredHeight(const Box& box, float width) const override;
    std::vector<Rect> arrange(const Box& box, Vec2 size) const override;

private:
    int columnCount() const { return std::max(columns, 1); }
    Vec2 cellSize(const Box& box, float width) const;
};

}  // namespace cs
