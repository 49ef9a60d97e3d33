/*
 * Builds the sign-in form, the broken-link page and the two legal pages as complete HTML strings,
 * with the style and the logo inline. Each builder puts its content together from the words in
 * page_words.cpp and hands it to page(), which adds the shell. The redirect, state, challenge and
 * language of a sign-in travel in the tab links and in hidden fields, so the page itself carries
 * them from one request to the next. Text that comes with a request has to pass through escaped()
 * or percentEncoded() on its way in.
 */
#include "server/pages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "platform/services/web_address.h"
#include "server/accounts.h"
#include "server/page_words.h"

namespace cs::server {

namespace {

/// The game's theme: its night, its ink and its one hot accent, on dark translucent rounded panels.
constexpr std::string_view style = R"(
@font-face { font-family: Play; font-weight: 400; src: url(/fonts/Play-Regular.ttf); }
@font-face { font-family: Play; font-weight: 700; src: url(/fonts/Play-Bold.ttf); }
:root {
  --ink: #f5f7fb; --muted: #a9b2c4; --night: #0b0e16; --hairline: rgba(255, 255, 255, 0.13);
  --accent: #ff5a2e; --accent-light: #ff8a3a; --accent-deep: #f2381f; --gold: #ffc94a;
}
* { box-sizing: border-box; }
html { background: #07090f; }
body {
  margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center; padding: 24px 16px;
  font: 400 17px/1.55 Play, system-ui, sans-serif; color: var(--muted);
  background:
    radial-gradient(900px 520px at 12% -8%, rgba(255, 90, 46, 0.24), transparent 62%),
    radial-gradient(700px 460px at 104% 108%, rgba(76, 195, 255, 0.10), transparent 60%),
    repeating-linear-gradient(115deg, transparent 0 46px, rgba(255, 255, 255, 0.018) 46px 48px),
    linear-gradient(160deg, #0e1220, #07090f 70%);
}
.panel {
  width: 100%; max-width: 460px; padding: 30px 38px 22px; border-radius: 20px;
  background: rgba(16, 20, 31, 0.92); border: 1px solid var(--hairline);
  box-shadow: 0 32px 90px rgba(0, 0, 0, 0.6), inset 0 1px 0 rgba(255, 255, 255, 0.05);
}
.panel.wide { max-width: 760px; }
.logo { display: flex; align-items: center; gap: 14px; margin-bottom: 22px; }
.word { display: block; font-weight: 700; font-style: italic; line-height: 0.8; letter-spacing: 0.01em;
  -webkit-background-clip: text; background-clip: text; color: transparent; }
.counter { font-size: 33px; background-image: linear-gradient(#ffffff, var(--muted)); }
.steer { font-size: 50px; background-image: linear-gradient(var(--gold), var(--accent-deep)); }
.marks { flex: 0 1 230px; height: 52px; min-width: 0; }
h1 { margin: 0 0 4px; color: var(--ink); font: italic 700 30px/1.15 Play, system-ui, sans-serif; }
h2 { margin: 28px 0 6px; color: var(--ink); font: 700 21px/1.3 Play, system-ui, sans-serif; }
p { margin: 0 0 12px; }
.lead { margin-bottom: 18px; }
.tabs { display: flex; gap: 4px; padding: 4px; margin-bottom: 22px; border-radius: 14px;
  background: rgba(255, 255, 255, 0.06); }
.tabs a { flex: 1; padding: 10px 12px; border-radius: 11px; border: 2px solid transparent; text-align: center;
  color: var(--muted); font-weight: 700; font-size: 15px; letter-spacing: 0.08em; text-transform: uppercase;
  text-decoration: none; }
.tabs a:hover { color: var(--ink); }
.tabs a.chosen { color: var(--ink); background: rgba(255, 90, 46, 0.14); border-color: var(--accent); }
label { display: block; margin-bottom: 14px; color: var(--muted); font-weight: 700; font-size: 13px;
  letter-spacing: 0.08em; text-transform: uppercase; }
label small { float: right; font-size: 12px; letter-spacing: 0.04em; text-transform: none; opacity: 0.75; }
input { display: block; width: 100%; margin-top: 6px; padding: 12px 16px; border-radius: 14px;
  border: 1px solid var(--hairline); background: rgba(255, 255, 255, 0.06); color: var(--ink);
  font: 400 18px Play, system-ui, sans-serif; outline: none; transition: border-color 0.15s, box-shadow 0.15s; }
input:focus { border-color: var(--accent); box-shadow: 0 0 0 3px rgba(255, 90, 46, 0.25); }
button { width: 100%; margin-top: 10px; padding: 15px; border: 0; border-radius: 14px; cursor: pointer;
  color: #ffffff; font: italic 700 20px Play, system-ui, sans-serif; letter-spacing: 0.07em;
  text-transform: uppercase; text-shadow: 0 1px 2px rgba(120, 20, 0, 0.5);
  background: linear-gradient(90deg, var(--accent-light), var(--accent-deep));
  box-shadow: 0 10px 28px rgba(255, 90, 46, 0.3); transition: filter 0.15s, transform 0.1s; }
button:hover { filter: brightness(1.08); }
button:active { transform: scale(0.98); }
.problem { margin: 0 0 20px; padding: 12px 16px; border-radius: 12px; color: #ffe1d8; font-weight: 700;
  background: rgba(242, 56, 31, 0.16); border: 1px solid rgba(255, 90, 46, 0.5); }
footer { display: flex; flex-wrap: wrap; justify-content: space-between; gap: 4px 16px; margin-top: 22px;
  padding-top: 16px; border-top: 1px solid var(--hairline); font-size: 14px; }
footer a { color: var(--muted); }
@media (max-width: 480px) { .panel { padding: 24px 20px 18px; } .tabs a { letter-spacing: 0.04em; } }
footer a:hover { color: var(--ink); }
)";

/// The game's tyre marks under its logo, as two drifting wheels leave them: tapering blocks that swing
/// across.
std::string tyreMarks() {
    // Units of the drawing, not pixels: the viewBox lets the browser scale it to the room that the
    // .marks rule gives it.
    constexpr float width = 300, height = 52;
    constexpr int blocks = 30;
    // A step is 300 / 30 = 10 units, so a block is 7.2 long and the gap after it 2.8.
    constexpr float blockShare = 0.72f;  // Of the step from one block to the next.
    constexpr float slant = 0.35f;
    // Turns a place on a mark into an SVG point. `along` runs from 0 to 1, `side` is -1 or 1 for
    // the two edges, and `lane` is the offset from the middle as a share of the height. For 0, -1
    // and -0.16 there is no swing and the half width is 0.04, so y is 0.3 * 52 = 15.6 and the
    // point is "21.8,15.6".
    const auto corner = [&](float along, float side, float lane) {
        // One full wave over the length. With the lanes at 0.16 the edges stay between about 0.04
        // and 0.92 of the height; a much larger swing would be cut off by the viewBox.
        const float swing = 0.2f * std::sin(along * 2 * std::numbers::pi_v<float>);
        const float halfWidth = 0.04f + (0.125f - 0.04f) * along;
        const float y = (0.5f + lane + swing + side * halfWidth) * height;
        // Leans the marks: the top edge moves right by 27.3 and the bottom by 9.1. Both are above
        // zero and below the 36.4 that the viewBox adds to the width, so no corner falls outside.
        return fmt::format("{:.1f},{:.1f}", along * width - (y - height / 2) * slant + slant * height, y);
    };
    std::string svg = fmt::format(R"(<svg class="marks" viewBox="0 0 {} {}" aria-hidden="true">)",
                                  width + 2 * slant * height, height);
    for (const auto& [lane, color] : {std::pair{-0.16f, "#f5f7fb"}, {0.16f, "#ff5a2e"}}) {
        for (int block = 0; block < blocks; ++block) {
            const float from = static_cast<float>(block) / blocks;
            const float to = from + blockShare / blocks;
            // The corners go round the outline; swapping the last two would cross the shape over
            // itself. The opacity starts at 0.15 and reaches 1 at block 20, where `from` is two
            // thirds; min() holds it there for the rest.
            svg += fmt::format(R"(<polygon points="{} {} {} {}" fill="{}" fill-opacity="{:.2f}"/>)",
                               corner(from, -1, lane), corner(to, -1, lane), corner(to, 1, lane),
                               corner(from, 1, lane), color, std::min(1.0f, 0.15f + 0.85f * from * 1.5f));
        }
    }
    return svg + "</svg>";
}

std::string logo() {
    // Drawn on the first call and then only read. The language makes that first initialisation
    // happen once even if several threads ask together.
    static const std::string marks = tyreMarks();
    return R"(<div class="logo"><div><span class="word counter">COUNTER</span><span class="word steer">STEER</span></div>)" +
           marks + "</div>";
}

/// A whole page round `content`.
std::string page(Language language, std::string_view title, std::string_view content, bool wide = false) {
    // The title is escaped here but the content goes in as markup, so callers have to escape what
    // they put into it. The style is an argument and not part of the format string, because fmt
    // would take its braces for placeholders.
    return fmt::format(R"(<!doctype html><html lang="{}"><head><meta charset="utf-8">)"
                       R"(<meta name="viewport" content="width=device-width, initial-scale=1">)"
                       R"(<title>{} · Countersteer</title><style>{}</style></head>)"
                       R"(<body><main class="panel{}">{}{}</main></body></html>)",
                       codeOf(language), escaped(title), style, wide ? " wide" : "", logo(), content);
}

std::string legalLinks(const FormWords& words) {
    return fmt::format(R"(<span><a href="/terms">{}</a> · <a href="/privacy">{}</a></span>)", words.terms,
                       words.privacy);
}

// A quote in the value would otherwise end the attribute. The browser undoes the escaping before
// it posts, so the server gets the original value back.
std::string hidden(std::string_view name, std::string_view value) {
    return fmt::format(R"(<input type="hidden" name="{}" value="{}">)", name, escaped(value));
}

// The result is ready for an href: the values are percent-encoded for the URL, and the separators
// are already written as entities for the HTML, so it must not be escaped again. Only the request
// goes along, so a name typed into the form is lost when the player changes tabs.
std::string linkTo(const SignInRequest& request, bool signingUp) {
    return fmt::format(
        "/signin?redirect_uri={}&amp;state={}&amp;code_challenge={}&amp;code_challenge_method=S256"
        "&amp;lang={}{}",
        percentEncoded(request.redirect), percentEncoded(request.state), percentEncoded(request.challenge),
        codeOf(request.language), signingUp ? "&amp;mode=signup" : "");
}

// Takes all three parts as markup; the caller escapes any value inside the attributes.
std::string field(std::string_view label, std::string_view hint, std::string_view attributes) {
    return fmt::format(R"(<label>{}<small>{}</small><input {}></label>)", label, hint, attributes);
}

std::string problemIn(const SignInForm& form, const FormWords& words) {
    if (form.problem == Problem::None) return "";
    // Relies on None being 0 and NameLength 1. A Problem added without its text makes at() throw
    // instead of reading past the array.
    const std::string_view said = words.problems.at(static_cast<std::size_t>(form.problem) - 1);
    // The other texts skip fmt, so braces in them would show as they are. fmt::runtime is needed
    // because the format is picked while running.
    const std::string text = form.problem == Problem::TooManyTries
                                 ? fmt::format(fmt::runtime(said), form.wait.count())
                                 : std::string(said);
    return fmt::format(R"(<p class="problem" role="alert">{}</p>)", escaped(text));
}

// Puts the document's words in unescaped. The title is used twice, raw in the heading and escaped
// by page() for the browser tab, so an entity written in it would look right in the first and
// wrong in the second.
std::string document(Language language, const Document& text) {
    std::string content = fmt::format("<h1>{}</h1><p class=\"lead\">{}</p>", text.title, text.lead);
    for (const Document::Section& section : text.sections) {
        content += fmt::format("<h2>{}</h2>", section.heading);
        for (const std::string_view paragraph : section.paragraphs)
            content += fmt::format("<p>{}</p>", paragraph);
    }
    // The footer spreads its items apart, so the empty span keeps the links on the right, where
    // the sign-in page has them.
    content += fmt::format("<footer><span></span>{}</footer>", legalLinks(formWords(language)));
    return page(language, text.title, content, true);
}

}  // namespace

// An exact "ru" or "en" in `asked` wins over the browser's header; anything else, such as an empty
// text or "RU", leaves the choice to the header. English remains if the header names neither
// language.
Language languageFor(std::string_view asked, std::string_view acceptLanguage) {
    if (asked == "ru") return Language::Russian;
    if (asked == "en") return Language::English;
    // "ru-RU,ru;q=0.9,en;q=0.8": the first of the two that is listed with the most weight.
    Language best = Language::English;
    // Starting at 0 with a strict comparison means that an item of weight 0 is never picked, and
    // that the earlier of two equal weights stays.
    double bestWeight = 0;
    while (!acceptLanguage.empty()) {
        const std::size_t comma = std::min(acceptLanguage.find(','), acceptLanguage.size());
        std::string_view item = acceptLanguage.substr(0, comma);
        // The last item has no comma, so comma + 1 would pass the end, and removing more than is
        // there is undefined. An empty item still takes its comma away, so the loop always moves
        // on.
        acceptLanguage.remove_prefix(std::min(comma + 1, acceptLanguage.size()));
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        double weight = 1;
        if (const std::size_t q = item.find(";q="); q != std::string_view::npos) {
            // atof needs a terminated string, which a view into the header is not, hence the copy.
            // Text that is no number gives 0, which rules the item out.
            weight = std::atof(std::string(item.substr(q + 3)).c_str());
        }
        const bool russian = item.starts_with("ru");
        // For "de,en;q=0.7,ru;q=0.9" the first item is passed over, English takes 0.7, and Russian
        // then beats it with 0.9.
        if ((russian || item.starts_with("en")) && weight > bestWeight) {
            best = russian ? Language::Russian : Language::English;
            bestWeight = weight;
        }
    }
    return best;
}

// These are the two codes that languageFor accepts as `asked`, so a language sent out in a link or
// hidden field can be read back as the same one.
std::string_view codeOf(Language language) {
    return language == Language::Russian ? "ru" : "en";
}

// Serves both the first visit and the return after a failed try, when `form` brings the problem
// and the typed name. The name is filled in again, but no password is written back into the page.
std::string signInPage(const SignInForm& form) {
    const SignInRequest& request = form.request;
    const FormWords& words = formWords(request.language);
    const bool up = request.signingUp;
    std::string content = fmt::format(
        R"(<nav class="tabs"><a href="{}"{}>{}</a><a href="{}"{}>{}</a></nav>)", linkTo(request, false),
        up ? "" : R"( class="chosen" aria-current="page")", words.signInTab, linkTo(request, true),
        up ? R"( class="chosen" aria-current="page")" : "", words.signUpTab);
    content +=
        fmt::format(R"(<h1>{}</h1><p class="lead">{}</p>)", up ? words.signUpHeading : words.signInHeading,
                    up ? words.signUpLead : words.signInLead);
    content += problemIn(form, words);
    content += R"(<form method="post" action="/signin">)";
    // Same parameter names as in linkTo, so the request reads alike whether it comes by link or by
    // post. Here the mode is always sent, while the link leaves it out for signing in.
    content += hidden("redirect_uri", request.redirect) + hidden("state", request.state) +
               hidden("code_challenge", request.challenge) + hidden("code_challenge_method", "S256") +
               hidden("mode", up ? "signup" : "signin") + hidden("lang", codeOf(request.language));
    // The browser checks these bounds before it posts; a request made in another way can hold any
    // length.
    const std::string nameBounds =
        fmt::format(R"(minlength="{}" maxlength="{}")", Accounts::shortestName, Accounts::longestName);
    const std::string passwordBounds = fmt::format(R"(minlength="{}" maxlength="{}")",
                                                   Accounts::shortestPassword, Accounts::longestPassword);
    // Exactly one input gets the focus: the name while it is empty, otherwise the password, so
    // that a player who returns after a failed try can type at once.
    content += field(words.name, up ? words.nameHint : "",
                     fmt::format(R"(name="name" value="{}" autocomplete="username" required {} )"
                                 R"(autocapitalize="none" spellcheck="false"{})",
                                 escaped(form.name), nameBounds, form.name.empty() ? " autofocus" : ""));
    // The autocomplete value tells a password manager whether to offer a new password or fill in
    // the saved one.
    content += field(words.password, up ? words.passwordHint : "",
                     fmt::format(R"(type="password" name="password" autocomplete="{}" required {}{})",
                                 up ? "new-password" : "current-password", passwordBounds,
                                 form.name.empty() ? "" : " autofocus"));
    // Sent when signing up only, so a sign-in post has no password_again at all.
    if (up) {
        content += field(words.passwordAgain, "",
                         fmt::format(R"(type="password" name="password_again" autocomplete="new-password" )"
                                     R"(required {})",
                                     passwordBounds));
    }
    content += fmt::format(R"(<button type="submit">{}</button></form>)",
                           up ? words.signUpButton : words.signInButton);
    content += fmt::format("<footer><span>{}</span>{}</footer>", words.afterwards, legalLinks(words));
    return page(request.language, up ? words.signUpTitle : words.signInTitle, content);
}

// Takes just the language and puts nothing from the failed request on the page, so there are no
// tabs or form to go on from.
std::string brokenLinkPage(Language language) {
    const FormWords& words = formWords(language);
    return page(language, words.brokenTitle,
                fmt::format(R"(<h1>{}</h1><p class="lead">{}</p><footer><span></span>{}</footer>)",
                            words.brokenTitle, words.brokenLead, legalLinks(words)));
}

std::string termsPage(Language language) {
    return document(language, termsOfUse(language));
}

std::string privacyPage(Language language) {
    return document(language, privacyPolicy(language));
}

// Covers the characters that matter in text and in attributes with either kind of quote. Call it
// once for each value: "a&b" becomes "a&amp;b", and a second pass would escape that ampersand
// again and show the entity to the reader.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            // The bytes of a multi-byte UTF-8 character match none of the cases, so Cyrillic names
            // pass through whole.
            default: out += c;
        }
    }
    return out;
}

}  // namespace cs::server
