#pragma once

#include <string>

#include "platform/core/data.h"
#include "scenes/kit/labels.h"

namespace cs {

/// Something that the market sells or a case holds: a car at one level, a wheel set, or an amount of
/// something that is counted.
struct Goods {
    enum class Kind { Car, Wheels, Cash, Fuel, Reputation, DriftStars, WinterBoxes };

    Kind kind;
    std::string key;   ///< What it writes: the count, or the mark that it is owned.
    int amount = 0;    ///< Of what is counted.
    std::string item;  ///< The model of a car or the type of a wheel set.
    int level = 0;     ///< Of a car.

    bool counted() const { return kind != Kind::Car && kind != Kind::Wheels; }
};

/// Reads `car = "<model>"` with its `level`, `wheels = "<type>"`, or `goods = "cash"` and so on with its
/// `amount`. Throws `DataError`.
Goods readGoods(Engine& engine, const Data& entry);

/// Its picture, from the car's or the wheel's own model, or else an icon on a disc of that size. It takes the
/// spare length.
Widget addGoodsPicture(Widget parent, const Goods& goods, float discSize = 96);
/// What it is: "Sabrin V8", or "Cash".
kit::Words goodsName(Engine& engine, const Goods& goods);
/// How much or which: "Tune 1", or "+10000".
kit::Words goodsDetail(Engine& engine, const Goods& goods);

}  // namespace cs
