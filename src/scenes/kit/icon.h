/*
 * Names the icons and draws one as a glyph of the icon font. An Icon's value is the character
 * itself, so IconGraphic needs no table of pictures: paint casts the value to a character and
 * writes it as text.
 */
#pragma once

#include "platform/core/color.h"
#include "platform/ui/graphic.h"

namespace cs {

/// The game's icons, by their code points in the icon font.
enum class Icon : char32_t {
    // The values lie in Unicode's private use area, so they clash with no ordinary letter, but
    // they mean something just in the icon font. A new icon needs a code point which that font
    // contains. The names are kept in alphabetical order.
    Account = 0xe853,
    Advert = 0xef49,
    Back = 0xe5c4,
    Brake = 0xead0,
    Calendar = 0xe878,
    Camera = 0xe04b,
    Car = 0xe531,
    Career = 0xf20c,
    Cash = 0xef63,
    Check = 0xe86c,
    Clock = 0xe425,
    Close = 0xe5cd,
    Cloud = 0xe2bd,
    CloudDone = 0xe2bf,
    CloudDownload = 0xe2c0,
    CloudOff = 0xe2c1,
    CloudUpload = 0xe2c3,
    Console = 0xeb8e,
    Controls = 0xea28,
    Crate = 0xe1a1,
    Delete = 0xe872,
    DeleteForever = 0xe92b,
    Dice = 0xeb40,
    Distance = 0xe8f4,
    Drift = 0xef55,
    DriftStar = 0xe8d0,
    Effects = 0xe3a5,
    EffectsOff = 0xe3a4,
    Engine = 0xea0b,
    Event = 0xea65,
    Exit = 0xe8ac,
    Finish = 0xf06e,
    Fuel = 0xe546,
    Gain = 0xe8e5,
    Garage = 0xf011,
    Gem = 0xead5,
    Gift = 0xe8f6,
    Glow = 0xe3e4,
    Graphics = 0xe3f4,
    Guide = 0xe80c,
    Handbrake = 0xe54f,
    Heart = 0xe87d,
    Home = 0xe88a,
    Info = 0xe88e,
    Key = 0xe0da,
    Language = 0xe894,
    Left = 0xe5cb,
    List = 0xe896,
    Lock = 0xe897,
    Login = 0xea77,
    Logout = 0xe9ba,
    Loss = 0xe8e3,
    Map = 0xe55b,
    Messenger = 0xe0b7,
    Minus = 0xe15b,
    Music = 0xe405,
    News = 0xe031,
    Night = 0xea46,
    Palette = 0xe40a,
    Pause = 0xe034,
    People = 0xe7ef,
    Person = 0xe7fd,
    Pin = 0xe55f,
    Play = 0xe037,
    Plus = 0xe145,
    Police = 0xef56,
    Privacy = 0xe9e0,
    Radio = 0xe03e,
    Rating = 0xea3f,
    Refused = 0xe14b,
    Reputation = 0xe838,
    Restart = 0xe042,
    Right = 0xe5cc,
    Rival = 0xea2d,
    Route = 0xeacd,
    Save = 0xe161,
    // The same code point as Guide, so the two compare equal and cannot both be cases of one
    // switch.
    School = 0xe80c,
    Send = 0xe163,
    Settings = 0xe8b8,
    Shop = 0xe8cc,
    Sliders = 0xe429,
    Snowflake = 0xeb3b,
    Sound = 0xe050,
    Sparkle = 0xe65f,
    Speed = 0xe9e4,
    Store = 0xe8d1,
    Target = 0xe1b3,
    Tasks = 0xe85d,
    Terms = 0xe873,
    Throttle = 0xeacf,
    Ticket = 0xe638,
    Traffic = 0xe565,
    Trophy = 0xea23,
    Up = 0xe316,
    Update = 0xe923,
    Video = 0xe064,
    Warning = 0xe002,
    Wheel = 0xe57b,
    Wrench = 0xe869,
};

/// Shows an icon. It is no `Text`, so it is never taken for the label that it stands beside.
class IconGraphic : public Graphic {
public:
    IconGraphic(Icon icon, float size, Color color) : icon(icon), size(size), color(color) {}

    Icon icon;
    // Kept even where the rectangle is smaller, since paint turns shrinking off.
    float size;  ///< Units.
    Color color;

    void paint(Painter& painter) override;
};

}  // namespace cs
