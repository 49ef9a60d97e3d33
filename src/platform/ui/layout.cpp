/*
 * Computes the preferred sizes and the child rectangles of rows, columns and grids. Rows and
 * columns share one method: `spansAlong` divides the length among the children, and `spanAcross`
 * places each child in the breadth. Widths are settled before heights, because an item's height is
 * asked for at a given width. Measuring and arranging go through the same helpers, so a box that
 * gets its preferred size fits its content.
 */
#include "platform/ui/layout.h"

#include <numeric>

#include "platform/ui/box.h"

namespace cs {

namespace {

// Indices into a Vec2, which let the helpers below serve both directions.
constexpr int x = 0, y = 1;

/// A child's stretch along one axis.
struct Span {
    float start;
    float length;
};

float gaps(float spacing, std::size_t count) {
    // Three children with a spacing of 8 have 16 between them. The test also keeps an empty box
    // from wrapping `count - 1` round.
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

float sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

float shareBefore(Align align) {
    // `Stretch` counts as centred here. That applies to a lone child along the stack, and across
    // it to children with a size of their own.
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

Vec2 corner(const Insets& padding) {
    return {padding.left, padding.top};
}

/// Hands the spare room to the flexible items, or takes what is lacking from those that fit their content.
void fitLengths(std::vector<float>& lengths, const Box& box, int axis, float room) {
    float shares = 0, yielding = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const Box& item = *box.items[i];
        // A flexible item gives up its preferred length and lives on its share of the spare room
        // alone.
        if (item.placement.flex > 0) lengths[i] = 0;
        shares += item.placement.flex;
        if (!item.hasOwnSize(axis)) yielding += lengths[i];
    }
    const float spare = room - sum(lengths);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const Box& item = *box.items[i];
        // With a room of 300 and a fixed item of 100, flexes of 1 and 3 get 50 and 150.
        if (spare > 0 && item.placement.flex > 0) lengths[i] = spare * item.placement.flex / shares;
        // Items shrink in proportion. If a room of 100 holds an own size of 60 and two fitted
        // items of 50 and 30, 40 of their 80 must go, which leaves 25 and 15.
        if (spare < 0 && !item.hasOwnSize(axis)) lengths[i] *= 1 - fraction(0, yielding, -spare);
    }
}

std::vector<Span> spansAlong(const StackStyle& style, const Box& box, int axis, float size,
                             std::vector<float> lengths) {
    const float room = size - style.padding.total()[axis] - gaps(style.spacing, lengths.size());
    fitLengths(lengths, box, axis, room);
    // Flexible items have used up any spare room by now, so `along` matters only without them. If
    // own sizes overflow the room this is negative, and centred children stick out equally at both
    // ends.
    const float spare = room - sum(lengths);
    const bool spread = style.along == Align::Stretch && lengths.size() > 1;
    // Three children with a spacing of 10 and 60 to spare are 40 apart.
    const float step = style.spacing + (spread ? spare / gaps(1, lengths.size()) : 0);

    std::vector<Span> spans;
    float start = corner(style.padding)[axis] + (spread ? 0 : spare * shareBefore(style.along));
    for (const float length : lengths) {
        spans.push_back({start, length});
        start += length + step;
    }
    return spans;
}

Span spanAcross(const StackStyle& style, const Box& item, int axis, float size, float wanted) {
    const float room = std::max(0.0f, size - style.padding.total()[axis]);
    const float fitted = style.across == Align::Stretch ? room : std::min(wanted, room);
    // An own size is kept even if it exceeds the room; other children are cut down to it.
    const float length = item.hasOwnSize(axis) ? wanted : fitted;
    return {corner(style.padding)[axis] + (room - length) * shareBefore(style.across), length};
}

Rect rectOf(Span horizontal, Span vertical) {
    const Vec2 min{horizontal.start, vertical.start};
    return {min, min + Vec2(horizontal.length, vertical.length)};
}

std::vector<float> widthsOf(const Box& box) {
    std::vector<float> widths;
    for (const Box* item : box.items) widths.push_back(item->width());
    return widths;
}

float widestOf(const Box& box) {
    // `std::ranges::max` must not be given an empty range.
    return box.items.empty() ? 0 : std::ranges::max(widthsOf(box));
}

std::vector<float> heightsIn(const Column& column, const Box& box, float width) {
    std::vector<float> heights;
    for (const Box* item : box.items) {
        // Uses the width that `arrange` will give the item, so that the heights match the final
        // rectangles.
        heights.push_back(item->height(spanAcross(column, *item, x, width, item->width()).length));
    }
    return heights;
}

}  // namespace

float Row::preferredWidth(const Box& box) const {
    return sum(widthsOf(box)) + gaps(spacing, box.items.size()) + padding.total().x;
}

float Row::preferredHeight(const Box& box, float width) const {
    // Flexing or shrinking changes the widths and with them the heights, so the widths are shared
    // out first.
    const std::vector<Span> spans = spansAlong(*this, box, x, width, widthsOf(box));
    float tallest = 0;
    for (std::size_t i = 0; i < spans.size(); ++i)
        tallest = std::max(tallest, box.items[i]->height(spans[i].length));
    return tallest + padding.total().y;
}

std::vector<Rect> Row::arrange(const Box& box, Vec2 size) const {
    std::vector<Rect> rects;
    for (const Span span : spansAlong(*this, box, x, size.x, widthsOf(box))) {
        // One rectangle is added per span, so the count so far is the index of the current item.
        const Box& item = *box.items[rects.size()];
        rects.push_back(rectOf(span, spanAcross(*this, item, y, size.y, item.height(span.length))));
    }
    return rects;
}

float Column::preferredWidth(const Box& box) const {
    return widestOf(box) + padding.total().x;
}

float Column::preferredHeight(const Box& box, float width) const {
    return sum(heightsIn(*this, box, width)) + gaps(spacing, box.items.size()) + padding.total().y;
}

std::vector<Rect> Column::arrange(const Box& box, Vec2 size) const {
    std::vector<Rect> rects;
    for (const Span span : spansAlong(*this, box, y, size.y, heightsIn(*this, box, size.x))) {
        const Box& item = *box.items[rects.size()];
        rects.push_back(rectOf(spanAcross(*this, item, x, size.x, item.width()), span));
    }
    return rects;
}

Vec2 Grid::cellSize(const Box& box, float width) const {
    const float room = width - padding.total().x - gaps(spacing.x, columnCount());
    Vec2 cell{std::max(0.0f, room / columnCount()), cellHeight};
    if (cellHeight > 0) return cell;
    // Without a fixed height, the tallest child at the final cell width sets the height of every
    // row.
    for (const Box* item : box.items) cell.y = std::max(cell.y, item->height(cell.x));
    return cell;
}

float Grid::preferredWidth(const Box& box) const {
    // Cells are equal, so each column needs the width of the widest child.
    return widestOf(box) * columnCount() + gaps(spacing.x, columnCount()) + padding.total().x;
}

float Grid::preferredHeight(const Box& box, float width) const {
    // Rounds up: 7 items in 3 columns need 3 rows, and no items need none.
    const std::size_t rows = (box.items.size() + columnCount() - 1) / columnCount();
    return cellSize(box, width).y * rows + gaps(spacing.y, rows) + padding.total().y;
}

std::vector<Rect> Grid::arrange(const Box& box, Vec2 size) const {
    const Vec2 cell = cellSize(box, size.x);
    std::vector<Rect> rects;
    for (int i = 0; i < std::ssize(box.items); ++i) {
        // In 3 columns, item 5 is in column 2 of row 1. With cells of 100 by 40 and a spacing of
        // 10, it starts 220 right of and 50 below the padding's corner.
        const Vec2 min = corner(padding) + Vec2(i % columnCount(), i / columnCount()) * (cell + spacing);
        rects.push_back({min, min + cell});
    }
    return rects;
}

}  // namespace cs
