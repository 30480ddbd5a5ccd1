#include "las/las_data_section.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <string>

#include "common/ascii_case.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "las/las_data_chunks.h"
#include "las/las_data_tokens.h"
#include "las/las_file_bytes.h"
#include "las/las_mnemonics.h"
#include "las/las_number.h"
#include "las/las_threads.h"

namespace strata {

namespace {

using namespace las_data;  // the row's pieces and the chunks, this file's vocabulary

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The row reader: reads each line where it stands (numbers straight into the station, the careful
// path for text, odd spellings and rows that do not add up), emits a station once every curve has
// its value, and hands a long unwrapped rest to the chunked reading (las_data_chunks.h). Internal
// to this file, so that its hot loop inlines as one piece.
class RowReader {
  public:
    RowReader(std::string_view text, std::size_t first_line, const LasDataLayout& layout,
              std::vector<LasCurve>& curves, const LasDataSplit& split)
        : text_(text),
          layout_(layout),
          curves_(curves),
          split_(split),
          line_number_(first_line),
          width_(curves.size()),
          station_(curves.size()),
          text_column_(curves.size(), false) {}

    LasDataEnd run();

  private:
    // A reader of the whole rows of `chunk`, past the first station of `parent`'s section: the
    // same delimiter and columns, its stations written into `columns` from chunk.first_station.
    RowReader(const RowReader& parent, const Chunk& chunk, const std::vector<double*>& columns);

    void reserve_stations(std::size_t station_bytes, std::size_t remaining_bytes);
    bool worth_splitting(std::size_t remaining_bytes) const;
    // Reads the rows from `p` (a line start) to the end of the section on several threads.
    LasDataEnd read_split(const char* p);
    // Reads the values of one line into station_ from position filled_; returns false when the
    // line needs the careful path (text, odd spellings, a count that does not add up).
    bool read_fast(const char*& p);
    void read_careful(std::string_view line);
    void finish_line(std::size_t count_on_line);
    void emit_station();
    std::vector<std::size_t> text_columns() const;
    bool widen_by_column_titles(std::string_view line, std::size_t count);
    [[noreturn]] void fail_count(std::size_t count) const;

    std::string_view text_;
    const LasDataLayout& layout_;
    std::vector<LasCurve>& curves_;
    LasDataSplit split_;
    std::size_t line_number_;
    std::size_t width_;
    char separator_ = '\0';  // ',' or TAB between fields; '\0': any run of blanks
    bool first_row_ = true;
    bool reserved_ = false;  // the columns' room was set after the first station
    bool split_next_ = false;
    bool titles_checked_ = false;
    std::string_view title_comment_;  // the last comment line before the first data row
    std::vector<double> station_;
    std::size_t filled_ = 0;
    std::size_t stations_ = 0;
    std::size_t station_line_ = 0;  // the line on which the current station began
    std::vector<bool> text_column_;
    bool any_text_column_ = false;
    std::vector<double*> columns_;  // set: stations are written here at index stations_
    std::vector<Token> tokens_;
    std::vector<double> pieces_;
    std::vector<std::vector<double>> expanded_;  // a token's pieces, when split
};

RowReader::RowReader(const RowReader& parent, const Chunk& chunk,
                     const std::vector<double*>& columns)
    : text_(chunk.text),
      layout_(parent.layout_),
      curves_(parent.curves_),
      split_{1, parent.split_.chunk_bytes},
      line_number_(chunk.first_line),
      width_(parent.width_),
      separator_(parent.separator_),
      first_row_(false),
      reserved_(true),
      titles_checked_(true),
      station_(parent.width_),
      stations_(chunk.first_station),
      text_column_(parent.text_column_),
      any_text_column_(parent.any_text_column_),
      columns_(columns) {}

void RowReader::reserve_stations(std::size_t station_bytes, std::size_t remaining_bytes) {
    // The first station's length tells how many stations the rest of the text can hold;
    // reserving them keeps every column in one allocation (pages never touched cost nothing).
    // No station is shorter than one character and one separator per value.
    const std::size_t by_first =
        remaining_bytes / station_bytes + remaining_bytes / station_bytes / 8;
    const std::size_t at_most = remaining_bytes / (2 * width_);
    const std::size_t estimate = std::min(by_first, at_most) + 16;
    try {
        for (LasCurve& curve : curves_) {
            curve.samples.reserve(huge_page_capacity(curve.samples.size() + estimate));
            advise_huge_pages(curve.samples.data(), curve.samples.capacity() * sizeof(double));
        }
    } catch (const std::bad_alloc&) {
        // Not enough address space for the estimate: the columns grow as they are read.
    }
}

bool RowReader::read_fast(const char*& p) {
    const char* const end = text_.data() + text_.size();
    const char sep = separator_;
    const auto field_blank = [sep](char c) { return is_blank(c) && c != sep; };
    const char* q = p;
    std::size_t k = filled_;
    while (true) {
        while (q < end && field_blank(*q)) {
            ++q;
        }
        if (q == end || is_eol(*q)) {
            break;
        }
        if (k == width_) {
            return false;
        }
        double value = 0.0;
        const auto [ptr, ec] = las_from_chars(q, end, value);
        if (ec != std::errc{}) {
            return false;
        }
        q = ptr;
        if (sep == '\0') {
            if (q < end && !is_blank(*q) && !is_eol(*q)) {
                return false;
            }
        } else {
            while (q < end && field_blank(*q)) {
                ++q;
            }
            if (q < end && *q == sep) {
                ++q;
                // A separator must be followed by another field on this line.
                const char* r = q;
                while (r < end && field_blank(*r)) {
                    ++r;
                }
                if (r == end || is_eol(*r) || *r == sep) {
                    return false;
                }
            } else if (q < end && !is_eol(*q)) {
                return false;
            }
        }
        station_[k++] = value;
    }
    if (!layout_.wrapped && k != width_) {
        return false;
    }
    p = q;
    finish_line(k - filled_);
    return true;
}

void RowReader::read_careful(std::string_view line) {
    tokenize_line(line, separator_, tokens_);
    // One trailing separator closes some delimited rows: "1.0,2.0,".
    if (separator_ != '\0' && !tokens_.empty() && tokens_.back().text.empty() &&
        !tokens_.back().quoted && filled_ + tokens_.size() == width_ + 1) {
        tokens_.pop_back();
    }
    std::size_t count = tokens_.size();
    const std::size_t wanted = width_ - filled_;

    // Which tokens are no number and no missing-value spelling (text, or numbers run together).
    const auto is_plain_value = [&](const Token& token) {
        double value = 0.0;
        return !token.quoted &&
               (parse_number(token.text, value) || is_missing_spelling(token.text));
    };
    if (!titles_checked_) {
        // A first line without a single number names the columns ("DEPT  GR  ..."): not data.
        bool any_value = false;
        for (const Token& token : tokens_) {
            any_value = any_value || is_plain_value(token);
        }
        if (!any_value && filled_ == 0 && stations_ == 0) {
            return;
        }
    }

    std::vector<std::vector<double>>& expanded = expanded_;
    bool expand = false;
    if (!layout_.wrapped && count < wanted) {
        expanded.assign(tokens_.size(), {});
        // Columns that touch: split "-999.25-999.25" when that makes the row add up.
        std::size_t split_count = 0;
        for (std::size_t t = 0; t < tokens_.size(); ++t) {
            if (!is_plain_value(tokens_[t]) && split_run_together(tokens_[t].text, pieces_)) {
                expanded[t] = pieces_;
                split_count += pieces_.size();
            } else {
                split_count += 1;
            }
        }
        if (split_count == wanted) {
            expand = true;
            count = wanted;
        } else if (split_count < wanted) {
            // One run of asterisks may stand for several overflowed fields: all missing either way.
            std::size_t stars = 0;
            std::size_t star_token = 0;
            for (std::size_t t = 0; t < tokens_.size(); ++t) {
                if (!tokens_[t].quoted && tokens_[t].text.size() > 1 &&
                    all_of_char(tokens_[t].text, '*')) {
                    ++stars;
                    star_token = t;
                }
            }
            if (stars == 1) {
                expanded[star_token].assign(wanted - split_count + 1, NOT_A_NUMBER);
                expand = true;
                count = wanted;
            }
        }
    }
    if (!layout_.wrapped && count > wanted && stations_ == 0) {
        widen_by_column_titles(line, count);  // on success the row adds up
    }
    if ((!layout_.wrapped && count != width_ - filled_) || count > width_ - filled_) {
        fail_count(filled_ + count);
    }

    std::size_t k = filled_;
    for (std::size_t t = 0; t < tokens_.size(); ++t) {
        const Token& token = tokens_[t];
        if (expand && !expanded[t].empty()) {
            for (const double piece : expanded[t]) {
                station_[k++] = piece;
            }
            continue;
        }
        double value = NOT_A_NUMBER;
        if (!token.quoted && parse_number(token.text, value)) {
            station_[k++] = value;
            continue;
        }
        if (token.quoted || !is_missing_spelling(token.text)) {
            // Text: a column whose first value is text is a text column; elsewhere it is a fault.
            if (stations_ == 0) {
                text_column_[k] = true;
                any_text_column_ = true;
            } else if (!text_column_[k]) {
                throw UserError("Line " + std::to_string(line_number_) + ": the value " +
                                shown_token(token.text) + " of curve " +
                                printable(curves_[k].mnemonic) + " is not a number.");
            }
        }
        station_[k++] = NOT_A_NUMBER;
    }
    finish_line(k - filled_);
}

void RowReader::finish_line(std::size_t count_on_line) {
    if (filled_ == 0) {
        station_line_ = line_number_;
    }
    filled_ += count_on_line;
    if (filled_ == width_) {
        emit_station();
    }
}

void RowReader::emit_station() {
    // The hot path of every read: one comparison and one store per value.
    double* const values = station_.data();
    if (any_text_column_) {
        for (std::size_t c = 0; c < width_; ++c) {
            if (text_column_[c]) {
                values[c] = NOT_A_NUMBER;
            }
        }
    }
    if (layout_.has_null) {
        const double null = layout_.null_value;
        for (std::size_t c = 0; c < width_; ++c) {
            values[c] = values[c] == null ? NOT_A_NUMBER : values[c];
        }
    }
    if (!columns_.empty()) {
        for (std::size_t c = 0; c < width_; ++c) {
            columns_[c][stations_] = values[c];
        }
    } else {
        for (std::size_t c = 0; c < width_; ++c) {
            curves_[c].samples.push_back(values[c]);
        }
    }
    filled_ = 0;
    ++stations_;
}

// Some writers declare fewer curves than their rows hold and name every column in a comment just
// before the data ("#  TRACK  Survey  DEPTH  INCL  ...  DLS"). The extra columns are taken as
// curves only when that line names exactly `count` columns, its first names are the declared
// curves in order (DEPT and DEPTH alike, letter case aside) and every row holds `count` values.
bool RowReader::widen_by_column_titles(std::string_view line, std::size_t count) {
    if (title_comment_.empty()) {
        return false;
    }
    std::vector<Token> titles;
    tokenize_line(title_comment_.substr(1), separator_, titles);
    if (titles.size() != count) {
        return false;
    }
    const auto same_name = [](std::string_view title, std::string_view mnemonic) {
        std::string a(title);
        std::string b(mnemonic);
        for (std::string* name : {&a, &b}) {
            for (char& c : *name) {
                c = ascii_lower(c);
            }
            if (*name == "depth") {
                *name = "dept";
            }
        }
        return a == b;
    };
    for (std::size_t c = 0; c < count; ++c) {
        if (titles[c].text.empty() ||
            (c < width_ && !same_name(titles[c].text, curves_[c].mnemonic))) {
            return false;
        }
    }
    // Every later row of the section must hold the same number of values.
    const char* p = line.data() + line.size();
    const char* const end = text_.data() + text_.size();
    std::vector<Token> tokens;
    while (p < end) {
        while (p < end && (is_blank(*p) || is_eol(*p))) {
            ++p;
        }
        if (p == end || *p == '~') {
            break;
        }
        const char* q = p;
        while (q < end && !is_eol(*q)) {
            ++q;
        }
        if (*p != '#') {
            tokenize_line(std::string_view(p, static_cast<std::size_t>(q - p)), separator_, tokens);
            if (tokens.size() != count) {
                return false;
            }
        }
        p = q;
    }
    for (std::size_t c = width_; c < count; ++c) {
        LasCurve curve;
        curve.mnemonic = std::string(titles[c].text);
        curves_.push_back(std::move(curve));
    }
    make_mnemonics_unique(curves_);
    width_ = count;
    station_.resize(count);
    text_column_.resize(count, false);
    return true;
}

void RowReader::fail_count(std::size_t count) const {
    if (layout_.wrapped) {
        throw UserError("Line " + std::to_string(line_number_) +
                        ": the wrapped depth step begun on line " + std::to_string(station_line_) +
                        " holds " + plural(count, "value") + ", but the file defines " +
                        plural(width_, "curve") + ".");
    }
    throw UserError("Line " + std::to_string(line_number_) + ": the data row holds " +
                    plural(count, "value") + ", but the file defines " + plural(width_, "curve") +
                    ".");
}

bool RowReader::worth_splitting(std::size_t remaining_bytes) const {
    // Wrapped rows and text columns keep the one careful pass; a short rest is not worth threads.
    return split_.threads > 1 && !layout_.wrapped && !any_text_column_ && filled_ == 0 &&
           split_.chunk_bytes > 0 && remaining_bytes / split_.chunk_bytes >= 2;
}

LasDataEnd RowReader::read_split(const char* p) {
    const auto offset = static_cast<std::size_t>(p - text_.data());
    const SplitSection split = read_in_chunks(
        text_.substr(offset), line_number_, stations_, split_.chunk_bytes, split_.threads, curves_,
        [this](const Chunk& chunk, const std::vector<double*>& columns) {
            RowReader reader(*this, chunk, columns);
            reader.run();
        });
    stations_ = split.stations;
    line_number_ = split.end_line;
    LasDataEnd result;
    result.offset = offset + split.end_offset;
    result.line = split.end_line;
    return result;
}

std::vector<std::size_t> RowReader::text_columns() const {
    std::vector<std::size_t> columns;
    for (std::size_t c = 0; c < text_column_.size(); ++c) {
        if (text_column_[c]) {
            columns.push_back(c);
        }
    }
    return columns;
}

LasDataEnd RowReader::run() {
    const char* p = text_.data();
    const char* const end = p + text_.size();
    const char* first_station_begin = p;
    std::size_t last_data_line = line_number_;
    while (p < end) {
        if (split_next_) {
            LasDataEnd split_end = read_split(p);
            split_end.text_columns = text_columns();
            return split_end;
        }
        while (p < end && is_blank(*p)) {
            ++p;
        }
        if (p < end && *p == '~') {
            break;  // the next section
        }
        if (p < end && *p == '#' && stations_ == 0 && filled_ == 0) {
            const char* q = p;
            while (q < end && !is_eol(*q)) {
                ++q;
            }
            title_comment_ = std::string_view(p, static_cast<std::size_t>(q - p));
        }
        if (p < end && !is_eol(*p) && *p != '#') {
            if (first_row_) {
                first_row_ = false;
                const char* q = p;
                while (q < end && !is_eol(*q)) {
                    ++q;
                }
                const std::string_view line(p, static_cast<std::size_t>(q - p));
                if (layout_.delimiter == LasDelimiter::comma ||
                    (layout_.delimiter == LasDelimiter::automatic &&
                     line.find(',') != std::string_view::npos)) {
                    separator_ = ',';
                } else if (layout_.delimiter == LasDelimiter::tab) {
                    separator_ = '\t';
                }
            }
            if (filled_ == 0 && stations_ == 0) {
                first_station_begin = p;
            }
            if (filled_ == 0) {
                station_line_ = line_number_;
            }
            if (!read_fast(p)) {
                const char* q = p;
                while (q < end && !is_eol(*q)) {
                    ++q;
                }
                read_careful(std::string_view(p, static_cast<std::size_t>(q - p)));
                p = q;
            }
            titles_checked_ = true;
            last_data_line = line_number_;
            if (!reserved_ && stations_ == 1) {
                reserved_ = true;
                split_next_ = worth_splitting(static_cast<std::size_t>(end - p));
                if (!split_next_) {
                    reserve_stations(static_cast<std::size_t>(p - first_station_begin) + 1,
                                     static_cast<std::size_t>(end - p));
                }
            }
        }
        while (p < end && !is_eol(*p)) {
            ++p;  // the rest of a comment line
        }
        p = after_line_end(p, end);
        ++line_number_;
    }
    if (filled_ != 0) {
        throw UserError("Line " + std::to_string(last_data_line) +
                        ": the data end inside the wrapped depth step begun on line " +
                        std::to_string(station_line_) + ", which holds " +
                        plural(filled_, "value") + " of " + std::to_string(width_) + ".");
    }
    LasDataEnd result;
    result.offset = static_cast<std::size_t>(p - text_.data());
    result.line = line_number_;
    result.text_columns = text_columns();
    if (p < end) {
        // Back to the start of the section line.
        const char* q = p;
        while (q > text_.data() && !is_eol(q[-1])) {
            --q;
        }
        result.offset = static_cast<std::size_t>(q - text_.data());
    }
    return result;
}

}  // namespace

LasDataEnd read_las_data(std::string_view text, std::size_t first_line, const LasDataLayout& layout,
                         std::vector<LasCurve>& curves, const LasDataSplit& split) {
    LasDataSplit resolved = split;
    if (resolved.threads == 0) {
        resolved.threads = processor_count();
    }
    RowReader reader(text, first_line, layout, curves, resolved);
    return reader.run();
}

}  // namespace strata
