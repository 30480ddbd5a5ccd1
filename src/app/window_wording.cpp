#include "app/window_wording.h"

#include <array>
#include <regex>

namespace strata {

namespace {

struct Rewording {
    std::regex sentence;
    const char* window_words;  // std::regex_replace format
};

// Each a whole sentence of the request's checks (request_validation.h), matched exactly.
const std::array<Rewording, 1>& rewordings() {
    static const std::array<Rewording, 1> table{{
        {std::regex(R"(Track (\d+) limits are allowed only with type auto\.)"),
         "Track $1 limits need Range auto: set Range to auto or clear the limits under the row's "
         "\u2026 button (Track options)."},
    }};
    return table;
}

}  // namespace

std::string in_window_words(const std::string& sentence) {
    for (const Rewording& rewording : rewordings()) {
        if (std::regex_match(sentence, rewording.sentence)) {
            return std::regex_replace(sentence, rewording.sentence, rewording.window_words);
        }
    }
    return sentence;
}

}  // namespace strata
