#pragma once
// The sentences of a request's faults as the window words them. The checks of a request speak the
// companion file's language (its member "type"); a request the window built is put right with the
// window's controls, so its sentence names them and says how.

#include <string>

namespace strata {

// `sentence` in the window's words: "Track 1 limits are allowed only with type auto." becomes
// "Track 1 limits need Range auto: set Range to auto or clear the limits under the row's
// … button (Track options)." Any other sentence is returned as it is.
std::string in_window_words(const std::string& sentence);

}  // namespace strata
