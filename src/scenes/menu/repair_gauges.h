#pragma once

#include <deque>
#include <limits>

#include "garage/progression/repair_service.h"
#include "scenes/kit/labels.h"

// The repair panel's moving parts.

namespace cs {

/// A glow over its widget, under the widget's children, that fades each time it is set off.
class Flash : public Graphic {
public:
    void flash(Color tint);
    void paint(Painter& painter) override;

private:
    Color tint_ = colors::clear;
    double at_ = -std::numeric_limits<double>::infinity();  ///< Real seconds.
};

/// Puts a flash on `widget`, over whatever surface it has so far.
Ref<Flash> addFlash(Widget widget);

/// The seconds to the service's next tick, as a ring that empties. The number goes inside it.
class TickDial : public Graphic {
public:
    explicit TickDial(MainScriptAutoService& service) : service_(service) {}

    void paint(Painter& painter) override;

private:
    Ref<MainScriptAutoService> service_;
};

/// The store room's slots, up to the most that it can have: those with parts, the free ones, and those still
/// to be bought.
class PartsRack : public Graphic {
public:
    void paint(Painter& painter) override;
};

/// Tells what each business tick did, newest first, and flashes what it changed.
class ServiceNews : public Component {
public:
    static constexpr int shownLines = 5;

    struct Line {
        Ref<IconGraphic> icon;
        Ref<Text> words;
    };
    List<Line> lines;
    Ref<Flash> civicCard, racerCard, takings;

    void report(const ServiceTick& done);

private:
    struct Entry {
        Icon icon;
        Color tint;
        std::string words;
    };

    void onStart() override;
    void say(Icon icon, Color tint, const kit::Words& words);
    void show();

    std::deque<Entry> entries_;
};

/// Lines for the news in `column`.
void addNewsLines(Widget column, ServiceNews& news);

/// The mark on the deliver button while parts are carried. Returns it, switched off.
Widget addCarryingMark(Widget button);

}  // namespace cs
