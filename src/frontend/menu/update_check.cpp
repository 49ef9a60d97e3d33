/*
 * Compares the build's version with the text of a version file fetched over HTTP. Creation settles
 * the address, and the start shows the build line and launches a routine that waits for the
 * answer. If there is no address or the fetch fails, the routine logs it and ends, and the build
 * line stays as it was.
 */
#include "frontend/menu/update_check.h"

#include "frontend/menu/links.h"
#include "platform/core/utf8.h"
#include "platform/engine.h"
#include "platform/services/http_client.h"

namespace cs {

namespace {

constexpr std::size_t longestShownVersion = 24;  // Characters: a version file that says more is not one.

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For " 1.2" and a line break, the first and last characters kept are at 1 and 3, so 3 - 1 + 1
    // = 3 characters are copied.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string shortened(const std::string& text) {
    // Decoded first, so that the cut counts characters and cannot split a UTF-8 sequence. A text
    // of 25 characters keeps 24 and gains three dots.
    const std::u32string codes = decodeUtf8(text);
    if (codes.size() <= longestShownVersion) return text;
    return encodeUtf8(std::u32string_view(codes).substr(0, longestShownVersion)) + "...";
}

}  // namespace

void UpdateChecker::onCreate() {
    // An address set in the scene wins. This must be settled before onStart launches the check.
    if (versionURL.empty()) versionURL = webAddress(engine(), "version");
}

void UpdateChecker::onStart() {
    Text_->setText("Build version : " + currentVersion);
    run(check());
}

Routine UpdateChecker::check() {
    t_ClientVersion->setText(currentVersion);
    if (versionURL.empty()) {
        log().info("No version file to check for updates");
        co_return;
    }
    // Made outside the co_await: g++ 12 mishandles temporaries that are made inside one.
    HttpRequest request{.url = versionURL};
    const HttpResponse response = co_await engine().services().http().fetch(std::move(request));
    if (!response.ok()) {
        log().error("Ошибка проверки обновлений: {}",
                    response.answered() ? "HTTP " + std::to_string(response.status) : response.failure);
        co_return;
    }
    // Without trimming, a line break at the end of the file would look like a new version. The
    // comparison below uses this full text, as the shortened one is only for display.
    const std::string version = trimmed(response.body);
    const std::string shown = shortened(version);
    t_ServerVersion->setText(shown);
    // Plain inequality: an older or garbled version counts as an update too.
    if (version != currentVersion) {
        updatePanel->setActive(true);
        Text_->setText("Build version : " + currentVersion + " (New update available : " + shown + ")");
    }
}

}  // namespace cs
