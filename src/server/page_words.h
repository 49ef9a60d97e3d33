#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "server/pages.h"

namespace cs::server {

/// The words of the sign-in page, in one language.
struct FormWords {
    std::string_view signInTitle, signUpTitle;
    std::string_view signInHeading, signUpHeading;
    std::string_view signInTab, signUpTab;
    std::string_view signInLead, signUpLead;
    std::string_view name, password, passwordAgain;
    std::string_view nameHint, passwordHint;
    std::string_view signInButton, signUpButton;
    std::string_view afterwards;
    std::string_view terms, privacy;
    std::string_view brokenTitle, brokenLead;
    /// By `Problem`, from `NameLength` on. "{}" in the last stands for the seconds to wait.
    std::array<std::string_view, 7> problems;
};

/// A page of plain text: a title, and sections of paragraphs.
struct Document {
    struct Section {
        std::string_view heading;
        std::vector<std::string_view> paragraphs;
    };

    std::string_view title;
    std::string_view lead;
    std::vector<Section> sections;
};

const FormWords& formWords(Language language);
const Document& termsOfUse(Language language);
const Document& privacyPolicy(Language language);

}  // namespace cs::server
