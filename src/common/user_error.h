#pragma once
// The one error type for failures the user must read: it carries one complete English sentence.
// Lower layers throw it; the window and the command-line tool catch it and show what().

#include <stdexcept>
#include <string>

namespace strata {

class UserError : public std::runtime_error {
public:
    // Control characters quoted from a file show as '?': a NUL would cut the sentence short.
    explicit UserError(const std::string& sentence) : std::runtime_error(printable(sentence)) {}

private:
    static std::string printable(std::string text) {
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                c = '?';
            }
        }
        return text;
    }
};

}  // namespace strata
