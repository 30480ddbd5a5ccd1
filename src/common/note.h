#pragma once
// A note: what a reader, a template or a plot tolerated, inferred or left out, said in one short
// sentence with what it concerns (a curve, a template slot, a column), never silently. Notes
// travel beside the data they concern and reach the user through the front ends.

#include <string>
#include <vector>

namespace strata {

struct Note {
    std::string subject;   // what the note concerns: "GR", "deep resistivity", "column 4"
    std::string sentence;  // one short sentence, ending in a full stop

    bool operator==(const Note&) const = default;
};

using Notes = std::vector<Note>;

// "{subject}: {sentence}", or the sentence alone when there is no subject.
inline std::string note_text(const Note& note) {
    return note.subject.empty() ? note.sentence : note.subject + ": " + note.sentence;
}

}  // namespace strata
