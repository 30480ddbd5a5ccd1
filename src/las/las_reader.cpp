#include "las/las_reader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "las/las_data_section.h"
#include "las/las_file_bytes.h"
#include "las/las_header_line.h"
#include "las/las_missing_markers.h"
#include "las/las_mnemonics.h"
#include "las/las_survey_tables.h"
#include "las/las_text.h"
#include "las/las_tops.h"

namespace strata {

namespace {

enum class Section {
    none,
    version,
    well,
    curves,
    parameters,
    other,
    data,
    tops_definition,
    tops_data,
    survey_definition,
    survey_data,
    ignored
};

// A section by its title line "~Name ...": LAS 1.2/2.0 go by the first letter; LAS 3.0 names its
// log sections ~Log_Definition, ~Log_Data and ~Log_Parameter and its tops ~Tops_Definition and
// ~Tops_Data; its other data sets (~Core_Definition[1], ...) are not read.
Section section_of(std::string_view title) {
    title.remove_prefix(1);  // '~'
    std::size_t end = 0;
    while (end < title.size() && title[end] != ' ' && title[end] != '\t' && title[end] != '|' &&
           title[end] != '[') {
        ++end;
    }
    const std::string word = ascii_upper(title.substr(0, end));
    if (word.empty()) {
        return Section::ignored;
    }
    if (word == "LOG_DEFINITION") {
        return Section::curves;
    }
    if (word == "LOG_DATA") {
        return Section::data;
    }
    if (word == "LOG_PARAMETER") {
        return Section::parameters;
    }
    if (word == "TOPS_DEFINITION") {
        return Section::tops_definition;
    }
    if (word == "TOPS_DATA") {
        return Section::tops_data;
    }
    bool definition = false;
    if (survey_set_name(word, definition)) {
        return definition ? Section::survey_definition : Section::survey_data;
    }
    if (word.find("_DEFINITION") != std::string::npos || word.find("_DATA") != std::string::npos ||
        word.find("_PARAMETER") != std::string::npos) {
        return Section::ignored;
    }
    switch (word.front()) {
        case 'V':
            return Section::version;
        case 'W':
            return Section::well;
        case 'C':
            return Section::curves;
        case 'P':
            return Section::parameters;
        case 'O':
            return Section::other;
        case 'A':
            return Section::data;
        default:
            return Section::ignored;
    }
}

// The "[n]" that numbers one of several data sets of a kind ("~Tops_Data[2] | ..."), or "".
std::string_view data_set_number(std::string_view title) {
    // A data title may name its definition after a bar, and that part does not count:
    // "~Tops_Data[2] | Tops_Definition[1]" gives "[2]". Without a bar, substr(0, npos) keeps the
    // whole title.
    const std::size_t bar = title.find('|');
    const std::string_view own = title.substr(0, bar);
    const std::size_t open = own.find('[');
    if (open == std::string_view::npos) {
        return {};
    }
    const std::size_t close = own.find(']', open);
    return close == std::string_view::npos ? own.substr(open) : own.substr(open, close - open + 1);
}

// One LAS 3.0 tops data set as the file holds it, read as tops once the whole file is known.
struct TopsDataSet {
    std::string number;  // "[n]" or ""
    std::vector<LasHeaderItem> definition;
    std::vector<std::string_view> rows;
};

// One LAS 3.0 survey data set as the file holds it, read as a table once the whole file is known.
struct SurveyDataSet {
    std::string_view name;  // as survey_set_name gives it
    std::vector<LasHeaderItem> definition;
    std::vector<std::string_view> rows;
};

// Lines of the text with their numbers from 1; CR LF, LF and CR each end one line.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) {
            return false;
        }
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') {
            ++end;
        }
        line = text_.substr(pos_, end - pos_);
        number_ = next_number_++;
        pos_ = end;
        if (pos_ < text_.size()) {
            pos_ +=
                (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ? 2 : 1;
        }
        return true;
    }

    std::size_t number() const { return number_; }            // of the line last returned
    std::size_t position() const { return pos_; }             // of the next line
    std::size_t next_number() const { return next_number_; }  // of the next line
    // Both values must belong to the same line start, as the cursor does not count the breaks it
    // jumps over.
    void jump(std::size_t position, std::size_t line_number) {
        pos_ = position;
        next_number_ = line_number;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t number_ = 0;
    std::size_t next_number_ = 1;
};

std::string_view first_word(std::string_view text) {
    text = trim_las_text(text);
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') {
        ++end;
    }
    return text.substr(0, end);
}

// Reads the number that begins the first word and ignores what follows it: "2.0," gives 2.
// std::from_chars takes no leading plus sign, hence its removal; a word without a number, or with
// one out of range for a double, gives nullopt.
std::optional<double> leading_number(std::string_view text) {
    std::string_view word = first_word(text);
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || ptr == word.data()) {
        return std::nullopt;
    }
    return value;
}

// `name` must be in upper case, as only the item's side is converted. The first of several equal
// mnemonics wins; the pointer is good until `items` changes.
const LasHeaderItem* item_named(const std::vector<LasHeaderItem>& items, std::string_view name) {
    for (const LasHeaderItem& item : items) {
        if (ascii_upper(item.mnemonic) == name) {
            return &item;
        }
    }
    return nullptr;
}

// A line of dashes or equals signs that some writers put under a title.
bool is_rule_line(std::string_view line) {
    return line.find_first_not_of("-=_*+ \t") == std::string_view::npos;
}

struct PendingData {
    std::size_t offset = 0;
    std::size_t line = 0;
};

class LasParser {
  public:
    LasParser(std::string_view text, const LasDataSplit& split) : text_(text), split_(split) {}
    LasDataSet parse();

  private:
    void add_header_line(std::string_view line);
    LasDataEnd read_data(std::size_t offset, std::size_t line);
    void finish();
    void note_curves(std::optional<double> declared_null);
    LasDataLayout layout() const;
    void skip_section(LineCursor& cursor);
    // The position of the tops data set that a section title belongs to (tops_sets_.size() when
    // it is a new one).
    std::size_t tops_data_set(std::string_view title) const;
    void read_tops();
    void open_survey_set(std::string_view title);
    void read_surveys();
    [[noreturn]] void fail_not_las() const;

    std::string_view text_;
    LasDataSplit split_;
    LasDataSet data_;
    Section section_ = Section::none;
    bool section_empty_ = true;
    bool seen_version_ = false;
    bool seen_well_ = false;
    bool seen_curves_ = false;
    std::size_t curves_line_ = 0;
    bool seen_data_ = false;
    bool data_read_ = false;
    bool null_applied_ = false;
    std::vector<std::size_t> text_columns_;  // curves whose column holds text
    std::optional<PendingData> pending_;
    std::vector<TopsDataSet> tops_sets_;
    std::size_t tops_set_ = 0;  // position in tops_sets_ of the current tops section
    std::vector<SurveyDataSet> survey_sets_;  // the last is the current survey section's
};

// Built anew at each call from the items read so far, since WRAP, DLM or NULL may stand after the
// data section. An unknown DLM word leaves the default delimiter in place.
LasDataLayout LasParser::layout() const {
    LasDataLayout layout;
    if (const LasHeaderItem* wrap = item_named(data_.version, "WRAP")) {
        layout.wrapped = ascii_upper(first_word(wrap->value)) == "YES";
    }
    const LasHeaderItem* dlm = item_named(data_.version, "DLM");
    if (dlm == nullptr) {
        dlm = item_named(data_.well, "DLM");  // some LAS 2.0 writers put it here
    }
    if (dlm != nullptr) {
        const std::string kind = ascii_upper(first_word(dlm->value));
        if (kind == "COMMA") {
            layout.delimiter = LasDelimiter::comma;
        } else if (kind == "TAB") {
            layout.delimiter = LasDelimiter::tab;
        } else if (kind == "SPACE") {
            layout.delimiter = LasDelimiter::blank;
        }
    }
    if (const LasHeaderItem* null = item_named(data_.well, "NULL")) {
        if (const std::optional<double> value = leading_number(null->value)) {
            layout.has_null = true;
            layout.null_value = *value;
        }
    }
    return layout;
}

LasDataEnd LasParser::read_data(std::size_t offset, std::size_t line) {
    if (data_.curves.empty()) {
        throw UserError("Line " + std::to_string(curves_line_) +
                        ": the curve section of the LAS file defines no curves.");
    }
    make_mnemonics_unique(data_.curves);
    const LasDataLayout data_layout = layout();
    null_applied_ = data_layout.has_null;
    LasDataEnd end = read_las_data(text_.substr(offset), line, data_layout, data_.curves, split_);
    end.offset += offset;
    text_columns_ = end.text_columns;
    data_read_ = true;
    return end;
}

// Definition and rows find each other by this number alone, in either order: "~Tops_Definition[1]"
// and "~Tops_Data[1] | Tops_Definition[1]" share one set, and titles without a number share the
// one numbered "".
std::size_t LasParser::tops_data_set(std::string_view title) const {
    const std::string_view number = data_set_number(title);
    for (std::size_t i = 0; i < tops_sets_.size(); ++i) {
        if (tops_sets_[i].number == number) {
            return i;
        }
    }
    return tops_sets_.size();
}

void LasParser::read_tops() {
    const LasDataLayout data_layout = layout();
    const std::optional<double> null_value =
        data_layout.has_null ? std::optional<double>(data_layout.null_value) : std::nullopt;
    for (const TopsDataSet& set : tops_sets_) {
        if (const auto tops =
                plain_las_tops(set.definition, set.rows, data_layout.delimiter, null_value)) {
            data_.tops.insert(data_.tops.end(), tops->begin(), tops->end());
        }
    }
}

// A survey's data title continues the set its definition opened; any other title opens a new one.
void LasParser::open_survey_set(std::string_view title) {
    std::string word(title.substr(1, title.find_first_of(" \t|[") - 1));
    bool definition = false;
    const std::string_view name = *survey_set_name(ascii_upper(word), definition);
    const bool continues = !definition && !survey_sets_.empty() &&
                           survey_sets_.back().name == name && survey_sets_.back().rows.empty();
    if (!continues) {
        survey_sets_.push_back({name, {}, {}});
    }
}

void LasParser::read_surveys() {
    const LasDataLayout data_layout = layout();
    const std::optional<double> null_value =
        data_layout.has_null ? std::optional<double>(data_layout.null_value) : std::nullopt;
    for (const SurveyDataSet& set : survey_sets_) {
        if (auto table = plain_las_survey_table(set.name, set.definition, set.rows,
                                                data_layout.delimiter, null_value)) {
            data_.surveys.push_back(std::move(*table));
        } else {
            data_.notes.push_back({std::string(set.name),
                                   "survey data set is not plain (one number for each defined "
                                   "column on every line), so it is not read."});
        }
    }
}

void LasParser::finish() {
    // LAS 1.2 writes the well section's values after the colon, except STRT, STOP, STEP and NULL.
    const LasHeaderItem* vers = item_named(data_.version, "VERS");
    const std::optional<double> version = vers ? leading_number(vers->value) : std::nullopt;
    if (version && *version < 2.0) {
        for (LasHeaderItem& item : data_.well) {
            const std::string name = ascii_upper(item.mnemonic);
            if (name != "STRT" && name != "STOP" && name != "STEP" && name != "NULL") {
                std::swap(item.value, item.description);
            }
        }
    }
    read_tops();
    read_surveys();
    // A NULL item that came only after the data section still marks missing values.
    const LasDataLayout final_layout = layout();
    if (final_layout.has_null && !null_applied_) {
        for (LasCurve& curve : data_.curves) {
            for (double& value : curve.samples) {
                if (value == final_layout.null_value) {
                    value = std::numeric_limits<double>::quiet_NaN();
                }
            }
        }
    }
    note_curves(final_layout.has_null ? std::optional<double>(final_layout.null_value)
                                      : std::nullopt);
}

// What the reader tolerated in each curve, in file order: a renamed mnemonic, a column of text,
// undeclared missing-value markers (never in the index, whose depths stay as written).
void LasParser::note_curves(std::optional<double> declared_null) {
    for (std::size_t c = 0; c < data_.curves.size(); ++c) {
        LasCurve& curve = data_.curves[c];
        if (std::optional<Note> renamed = renamed_mnemonic_note(data_.curves, c)) {
            data_.notes.push_back(std::move(*renamed));
        }
        if (std::find(text_columns_.begin(), text_columns_.end(), c) != text_columns_.end()) {
            data_.notes.push_back(
                {curve.mnemonic, "column holds text, read as missing at every station."});
            continue;
        }
        if (c != 0) {
            const Notes markers = clear_undeclared_markers(curve, declared_null);
            data_.notes.insert(data_.notes.end(), markers.begin(), markers.end());
        }
    }
}

void LasParser::add_header_line(std::string_view line) {
    const bool bare =
        line.find('.') == std::string_view::npos && line.find(':') == std::string_view::npos;
    switch (section_) {
        case Section::version:
        case Section::well:
        case Section::parameters: {
            if (bare) {
                return;  // a stray word or rule line carries no item
            }
            std::vector<LasHeaderItem>& items = section_ == Section::version ? data_.version
                                                : section_ == Section::well  ? data_.well
                                                                             : data_.parameters;
            items.push_back(parse_las_header_line(line));
            return;
        }
        case Section::tops_definition:
            if (!bare) {
                tops_sets_[tops_set_].definition.push_back(parse_las_header_line(line));
            }
            return;
        case Section::tops_data:
            tops_sets_[tops_set_].rows.push_back(line);
            return;
        case Section::survey_definition:
            if (!bare) {
                survey_sets_.back().definition.push_back(parse_las_header_line(line));
            }
            return;
        case Section::survey_data:
            survey_sets_.back().rows.push_back(line);
            return;
        case Section::curves: {
            if (data_read_) {
                return;  // a later log definition belongs to another data set
            }
            if (bare &&
                (is_rule_line(line) || line.find_first_of(" \t") != std::string_view::npos)) {
                return;  // a rule or a line of column titles; a lone word is taken as a mnemonic
            }
            LasHeaderItem item = parse_las_header_line(line);
            LasCurve curve;
            curve.mnemonic = std::move(item.mnemonic);
            curve.unit = std::move(item.unit);
            curve.description = std::move(item.description);
            data_.curves.push_back(std::move(curve));
            return;
        }
        default:
            return;
    }
}

// Moves the cursor past the rows to the next title, or to the end of the text. The title is read
// to recognise it and then given back by the jump, so that parse() handles it; hence position and
// number are taken before next() changes them.
void LasParser::skip_section(LineCursor& cursor) {
    std::string_view line;
    while (cursor.position() < text_.size()) {
        const std::size_t position = cursor.position();
        const std::size_t number = cursor.next_number();
        cursor.next(line);
        if (!trim_las_text(line).empty() && trim_las_text(line).front() == '~') {
            cursor.jump(position, number);
            return;
        }
    }
}

void LasParser::fail_not_las() const {
    // Only the first 512 bytes are looked at. trim_las_text() does not remove line feeds, so the
    // loop passes over those before the first '<'.
    const std::string_view start = trim_las_text(text_.substr(0, 512));
    std::size_t i = 0;
    while (i < start.size() && (start[i] == '\n' || start[i] == '\r' || start[i] == ' ')) {
        ++i;
    }
    if (i < start.size() && start[i] == '<') {
        throw UserError(
            "The file is not a LAS file: it holds a web page (HTML or XML), not LAS text.");
    }
    throw UserError("The file is not a LAS file: it has no LAS sections (lines beginning with ~).");
}

LasDataSet LasParser::parse() {
    bool any_text = false;
    for (const char c : text_) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\0') {
            any_text = true;
            break;
        }
    }
    if (!any_text) {
        throw UserError("The file is empty, so it is not a LAS file.");
    }
    bool any_section = false;
    LineCursor cursor(text_);
    std::string_view raw;
    while (cursor.next(raw)) {
        const std::string_view line = trim_las_text(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() != '~') {
            if (section_ != Section::none) {
                section_empty_ = false;
                add_header_line(line);
            }
            continue;
        }
        any_section = true;
        Section next = section_of(line);
        // "~Curve" directly followed by a repeated "~Well" title: the stray title is ignored.
        if (next == Section::well && seen_well_ && section_ == Section::curves && section_empty_) {
            continue;
        }
        section_ = next;
        section_empty_ = true;
        switch (section_) {
            case Section::version:
                seen_version_ = true;
                break;
            case Section::well:
                seen_well_ = true;
                break;
            case Section::tops_definition:
            case Section::tops_data:
                tops_set_ = tops_data_set(line);
                if (tops_set_ == tops_sets_.size()) {
                    tops_sets_.push_back({std::string(data_set_number(line)), {}, {}});
                }
                break;
            case Section::survey_definition:
            case Section::survey_data:
                open_survey_set(line);
                break;
            case Section::curves:
                if (!seen_curves_) {
                    curves_line_ = cursor.number();
                }
                seen_curves_ = true;
                break;
            case Section::data:
                // A second data section is read only when the first held no rows (some files
                // repeat "~A" after a line of column titles).
                if (seen_data_ && (!data_read_ || data_.station_count() != 0)) {
                    skip_section(cursor);  // a second log data set is not read
                    break;
                }
                seen_data_ = true;
                if (seen_curves_) {
                    // Continue after the data, at the next section title (if any).
                    const LasDataEnd end = read_data(cursor.position(), cursor.next_number());
                    cursor.jump(end.offset, end.line);
                } else {
                    pending_ = PendingData{cursor.position(), cursor.next_number()};
                    skip_section(cursor);
                }
                break;
            default:
                break;
        }
    }
    if (!seen_version_ && !seen_curves_ && !seen_data_) {
        fail_not_las();
    }
    (void)any_section;
    if (!seen_version_) {
        throw UserError("The LAS file has no ~Version section.");
    }
    if (!seen_curves_) {
        throw UserError(
            "The LAS file holds no log curves: it has no ~Curve (or ~Log_Definition) section.");
    }
    if (!seen_data_) {
        throw UserError("The LAS file has no ~ASCII data section (~A).");
    }
    if (pending_) {
        read_data(pending_->offset, pending_->line);
    }
    finish();
    return std::move(data_);
}

}  // namespace

// `text` may point into `storage`, which is why that is declared here and lives until parse()
// returns. The result owns its strings and samples and does not depend on `bytes`.
LasDataSet parse_las(std::string_view bytes, const LasDataSplit& split) {
    std::string storage;
    const std::string_view text = las_utf8_text(bytes, storage);
    LasParser parser(text, split);
    return parser.parse();
}

LasDataSet read_las(const std::filesystem::path& path) {
    const FileBytes bytes(path);
    // FileBytes reports its own failures, so only parsing stands inside the try; a UserError from
    // parse_las() passes through unchanged.
    try {
        return parse_las(bytes.view());
    } catch (const std::bad_alloc&) {
        // Its samples do not fit in the memory left: said as for the file's bytes.
        throw UserError("Cannot read the LAS file " + path.string() + ": " + std::strerror(ENOMEM) +
                        ".");
    }
}

}  // namespace strata
