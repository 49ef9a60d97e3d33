#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cs::server {

enum class Language { English, Russian };

/// The language that the game asked for ("en" or "ru"), or else the one that the browser prefers of the two.
Language languageFor(std::string_view asked, std::string_view acceptLanguage);
std::string_view codeOf(Language language);

/// What the game asks of a sign-in in the browser. The form carries it from one try to the next.
struct SignInRequest {
    std::string redirect;
    std::string state;
    std::string challenge;
    bool signingUp = false;
    Language language = Language::English;
};

/// Why a sign-in or sign-up did not go through, as the page says it.
enum class Problem {
    None,
    NameLength,
    NameLetters,
    NameTaken,
    PasswordLength,
    PasswordsDiffer,
    WrongPassword,
    TooManyTries,
};

struct SignInForm {
    const SignInRequest& request;
    std::string name;  ///< As typed last time; a password never comes back.
    Problem problem = Problem::None;
    std::chrono::seconds wait{0};  ///< Before the next try, for `TooManyTries`.
};

std::string signInPage(const SignInForm& form);
/// For a sign-in link that the game cannot have made.
std::string brokenLinkPage(Language language);
std::string termsPage(Language language);
std::string privacyPage(Language language);

/// `text` with the characters that mean something in HTML written as entities.
std::string escaped(std::string_view text);

}  // namespace cs::server
