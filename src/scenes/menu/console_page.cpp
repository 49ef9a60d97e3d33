/*
 * Fills a page with a scrolling history above an input line, and hands both to one Console. Enter
 * in the field and the send button run the same step.
 */
#include "scenes/menu/console_page.h"

#include "frontend/console/console.h"
#include "platform/ui/scroll_view.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"

namespace cs {

void fillConsolePage(Widget page) {
    auto& console = page.add<Console>();

    const Widget history = kit::column(page.child("history").grow().on(theme::inset)).filling(theme::gap);
    auto& scroll = history.add<ScrollView>();
    Text& output = kit::value(history, "console-output", theme::body).tinted(theme::ink).text();
    output.shrinkToFit = false;
    console.consoleOutput = output;

    const Widget line = kit::row(page);
    InputField& field = kit::textField(line, "console-input", Phrase::verbatim("/help"));
    kit::focusWhenShown(field);
    console.commandInputField = field;

    // The command runs first, so that the scroll ends below its output. The ignored arguments let
    // one lambda serve both signals.
    const auto run = [&console, &scroll](auto&&...) {
        console.ProcessCommand();
        scroll.scrollToEnd();
    };
    field.onSubmit.add(console, run);
    kit::iconButton(line, "console-send", Icon::Send).button().onClick.add(console, run);
}

}  // namespace cs
