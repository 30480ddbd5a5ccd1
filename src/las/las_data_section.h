#pragma once
// The data section of a LAS file (~A, or ~Log_Data of LAS 3.0): one value per curve and station,
// one row per line or, wrapped, a station over several lines. Reads numbers where they stand and
// refuses, with the line number, what would shift a column.

#include <cstddef>
#include <string_view>
#include <vector>

#include "las/las_dataset.h"

namespace strata {

enum class LasDelimiter { automatic, blank, tab, comma };

struct LasDataLayout {
    bool wrapped = false;  // WRAP YES: a station may span several lines
    // automatic: commas when the first row holds one, else blanks; tab: fields may hold spaces
    LasDelimiter delimiter = LasDelimiter::automatic;
    bool has_null = false;
    double null_value = 0.0;  // compared as a number: -999.2500 is -999.25
};

// How the rows of a long unwrapped section are shared among threads: cut at line ends into pieces
// of about `chunk_bytes`, counted, then read in parallel into the columns. The result is the one
// reading on one thread gives, errors included (the first faulty line in the file wins). Wrapped
// sections and sections with text columns are read on one thread.
struct LasDataSplit {
    unsigned threads = 0;  // 0: one per processor; 1: no threads
    std::size_t chunk_bytes = std::size_t{2} << 20;
};

// Where the data section ended: at the end of the text or at a line starting with `~`.
struct LasDataEnd {
    std::size_t offset = 0;  // of the first character of the stopping line (or text.size())
    std::size_t line = 0;    // its line number
    std::vector<std::size_t> text_columns{};  // the curves read as text, in curve order
};

// Reads the data lines of `text`, the first of which is line `first_line`, into the samples of
// `curves` (one value per curve per station). Blank lines and `#` comments are skipped.
// Values: numbers, the missing-value spellings of real files (NaN, (null), ERR, -, ****, -1.#IND,
// -1.#QNAN) and the NULL value read as NaN; a column whose first value is text (a date, a time,
// a quoted string) reads as NaN at every station; numbers run together ("-999.25-999.25") are
// split when that makes the row's count right. Unwrapped rows that all hold more values than
// `curves` add curves named by the comment line just before the first row, when that line
// names every column and confirms the curves given (see las_reader.h).
// Returns where the section ended and which curves were read as text. Throws UserError
// "Line {n}: ..." for a row that does not add up or a token that is no number.
LasDataEnd read_las_data(std::string_view text, std::size_t first_line, const LasDataLayout& layout,
                         std::vector<LasCurve>& curves, const LasDataSplit& split = {});

}  // namespace strata
