/*
 * Draws the live parts of the repair screen: a flash over a card, a dial for the service's time, a
 * rack of part slots and a short list of news. The first three work out their picture anew at each
 * paint, from the clock, the service or the store. ServiceNews turns a ServiceTick into lines of
 * text and flashes the cards concerned. Its lines must be in place, by addNewsLines, before the
 * first news is said, because show uses the first of them without a test.
 */
#include "scenes/menu/repair_gauges.h"

#include "common/language.h"
#include "platform/core/clock.h"
#include "platform/core/utf8.h"
#include "platform/engine.h"
#include "platform/ui/painter.h"
#include "scenes/kit/kit.h"

namespace cs {

namespace {

constexpr float flashTime = 0.9f;  // s
constexpr float dialWidth = 6;
constexpr int rackColumns = 5;
constexpr float rackGap = 8;
constexpr float lineFadeTime = 0.35f;  // s
// The sum that the news names for a racer's car: the ordinary price with the surcharge on top.
constexpr int racerPays = MainScriptAutoService::civicPrice + MainScriptAutoService::racerSurcharge;

// An icon's value is the code point of its glyph, so it is drawn as a text of one character.
// Shrinking is off to keep the size that was asked for.
void paintIcon(Painter& painter, const Rect& rect, Icon icon, float size, Color color) {
    painter.text(rect, encodeUtf8(std::u32string(1, static_cast<char32_t>(icon))),
                 {.size = size, .color = color, .shrinkToFit = false});
}

}  // namespace

// Only notes the colour and the moment, and paint does the fading. A second call before the first
// has faded starts again in the new colour.
void Flash::flash(Color tint) {
    tint_ = tint;
    at_ = clock().unscaledNow();
}

void Flash::paint(Painter& painter) {
    // Must read the same unscaled clock as flash does, or the difference would mean nothing.
    const auto since = static_cast<float>(clock().unscaledNow() - at_);
    if (since >= flashTime) return;
    // Falls from 1 to 0 over flashTime. After 0.45 s it is 1 - 0.45 / 0.9 = 0.5, which gives the
    // fill an alpha of 0.15 and the rim one of 0.5.
    const float left = 1 - since / flashTime;
    painter.fillRect(painter.rect(), tint_.withAlpha(0.3f * left), theme::controlRadius);
    painter.strokeRect(painter.rect(), tint_.withAlpha(left), 2, theme::controlRadius);
}

Ref<Flash> addFlash(Widget widget) {
    return widget.add<Flash>();
}

void TickDial::paint(Painter& painter) {
    const Rect rect = painter.rect();
    // Smaller by the dial's width, because the disc below reaches that much further out and must
    // stay within the rectangle.
    const float radius = std::min(rect.size().x, rect.size().y) / 2 - dialWidth;
    // The arc covers the share of tickInterval that `time` holds: a quarter of it gives 90
    // degrees. The clamp keeps the arc between nothing and a full circle.
    const float left = clamp01(static_cast<float>(service_->time) / MainScriptAutoService::tickInterval);
    painter.disc(rect.centre(), radius + dialWidth, theme::inset.color);
    painter.arc(rect.centre(), radius, 0, 360, dialWidth, theme::hairline);
    painter.arc(rect.centre(), radius, 0, 360 * left, dialWidth, theme::accent);
}

void PartsRack::paint(Painter& painter) {
    const Store& store = this->store();
    // Each count is clamped by the one before, so that parts <= taken <= slots whatever the store
    // holds. The branches below rely on that, and std::clamp needs a lower bound no higher than
    // the upper. With room for 10, stored values of 3 slots, 5 parts and 1 taken all come out as
    // 3.
    const int slots = std::clamp(store.get(keys::partSlots), 0, MainScriptAutoService::mostSlots);
    const int parts = std::clamp(store.get(keys::spareParts), 0, slots);
    // A new service has slots taken for parts that the first delivery brings along.
    const int taken = std::clamp(store.get(keys::takenPartSlots), parts, slots);
    // Rounds up, so that a last row that is not full still counts: 12 slots in 5 columns give (12
    // + 4) / 5 = 3 rows.
    constexpr int rows = (MainScriptAutoService::mostSlots + rackColumns - 1) / rackColumns;

    // The gaps come off first and the rest is shared out: a width of 432 gives (432 - 4 * 8) / 5 =
    // 80 for each cell.
    const Vec2 cell = (painter.size() - Vec2(rackColumns - 1, rows - 1) * rackGap) / Vec2(rackColumns, rows);
    const float iconSize = std::min(cell.x, cell.y) * 0.62f;
    for (int slot = 0; slot < MainScriptAutoService::mostSlots; ++slot) {
        // Fills row by row: slot 7 stands in column 2 of row 1, counted from 0.
        const Vec2 corner = Vec2(slot % rackColumns, slot / rackColumns) * (cell + Vec2(rackGap));
        const Rect rect{corner, corner + cell};
        // The bounds rise from branch to branch, so a slot takes the first state that fits: a part
        // in store, a place taken for one, an empty slot, a locked one.
        if (slot < parts) {
            painter.fillRect(rect, theme::gold.withAlpha(0.16f), theme::tightGap);
            painter.strokeRect(rect, theme::gold.withAlpha(0.8f), 2, theme::tightGap);
            paintIcon(painter, rect, Icon::Crate, iconSize, theme::gold);
        } else if (slot < taken) {
            painter.strokeRect(rect, theme::gold.withAlpha(0.35f), 2, theme::tightGap);
            paintIcon(painter, rect, Icon::Crate, iconSize, theme::gold.withAlpha(0.3f));
        } else if (slot < slots) {
            painter.fillRect(rect, theme::inset.color, theme::tightGap);
            painter.strokeRect(rect, theme::hairline, 2, theme::tightGap);
        } else {
            painter.fillRect(rect, theme::night.withAlpha(0.5f), theme::tightGap);
            paintIcon(painter, rect, Icon::Lock, iconSize * 0.7f, theme::muted.withAlpha(0.35f));
        }
    }
}

void ServiceNews::onStart() {
    say(Icon::Wrench, theme::muted, "repair.opening");
}

// One tick can bring several events. Each goes on top of the list, so a new client ends up above a
// shortage, and that above a repair.
void ServiceNews::report(const ServiceTick& done) {
    using Car = ServiceTick::Car;
    const auto cardOf = [this](Car car) { return car == Car::Racer ? racerCard : civicCard; };
    if (done.repaired != Car::None) {
        const bool racer = done.repaired == Car::Racer;
        say(Icon::Cash, theme::money,
            kit::Words(racer ? "repair.repaired_racer" : "repair.repaired_civic")
                .with(racer ? racerPays : MainScriptAutoService::civicPrice));
        cardOf(done.repaired)->flash(theme::money);
        takings->flash(theme::money);
    }
    if (done.shortOfParts != Car::None) {
        say(Icon::Warning, theme::accentLight,
            done.shortOfParts == Car::Racer ? "repair.short_racer" : "repair.short_civic");
    }
    if (done.newClient != Car::None) {
        say(Icon::Person, theme::gold,
            done.newClient == Car::Racer ? "repair.new_racer" : "repair.new_civic");
        cardOf(done.newClient)->flash(theme::gold);
    }
    // Said only when none of the three events above took place.
    if (done.repaired == Car::None && done.shortOfParts == Car::None && done.newClient == Car::None)
        say(Icon::Clock, theme::muted, "repair.quiet");
}

void ServiceNews::say(Icon icon, Color tint, const kit::Words& words) {
    // The words become text in the language of this moment, so a later change of language leaves
    // the entries already made as they are.
    entries_.push_front({icon, tint, words.read(engine()).in(languageOf(store()))});
    // One entry comes in with each call, so dropping a single one is enough to keep the limit.
    if (entries_.size() > shownLines) entries_.pop_back();
    show();
}

void ServiceNews::show() {
    for (int index = 0; index < lines.count(); ++index) {
        const Line& line = lines[index];
        const bool filled = index < static_cast<int>(entries_.size());
        // Hides the whole row with its icon, not just the words, while there is no entry for it.
        line.words->object().parent()->setActive(filled);
        if (!filled) continue;
        const Entry& entry = entries_[index];
        line.icon->icon = entry.icon;
        line.icon->color = entry.tint;
        line.words->setText(entry.words);
        line.words->color = index == 0 ? theme::ink : theme::muted;
    }
    // Entries move down through fixed rows, and the newest is in the first. Only that row fades
    // in, while the older ones change at once.
    const Ref<RectTransform> newest = lines[0].words->object().parent()->get<RectTransform>();
    newest->opacity = 0;
    newest->fadeTo(1, lineFadeTime);
}

void addNewsLines(Widget column, ServiceNews& news) {
    for (int index = 0; index < ServiceNews::shownLines; ++index) {
        // A line still to be written keeps its place in the book, blank.
        const Widget place = kit::row(column).grow().on(theme::inset).padded({theme::gap, 0});
        // This inner row must remain the direct parent of the words, because show switches that
        // parent on and off. The outer place is left visible.
        const Widget line = kit::row(place.aligned(Align::Start, Align::Centre)).named("news").grow();
        line.gap(theme::tightGap).aligned(Align::Start, Align::Centre);
        const Ref<IconGraphic> icon = kit::icon(line, Icon::Info).object().get<IconGraphic>();
        news.lines.push_back({icon, kit::value(line, "words", theme::body).grow().text()});
    }
}

// The mark is returned hidden, and showing it is up to the caller. Its figure is fixed at
// partsPerDelivery.
Widget addCarryingMark(Widget button) {
    constexpr float height = 30;
    const Widget mark = kit::row(button).named("carrying").gap(theme::hairGap).height(height);
    mark.padded({theme::tightGap, 0}).aligned(Align::Centre, Align::Centre);
    mark.on({.color = theme::gold, .cornerRadius = height, .shadow = theme::gold.withAlpha(0.4f)});
    mark.at(anchor::topRight, -theme::tightGap).hidden();
    kit::icon(mark, Icon::Crate, theme::night, theme::body.size);
    kit::value(mark, "carried", theme::strong)
        .tinted(theme::night)
        .showing(fmt::format("+{}", MainScriptAutoService::partsPerDelivery));
    return mark;
}

}  // namespace cs
