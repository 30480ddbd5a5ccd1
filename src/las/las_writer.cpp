/*
 * Writes a data set as unwrapped LAS 2.0 text: version, well, curve and, when there are any,
 * parameter sections, then one row of numbers per station. write_las first checks that the curves
 * are equally long, builds the whole header in memory through header_line, which refuses an item
 * that would not survive being read back, and only then streams the rows in blocks. The NULL item
 * ties header and data together: write_data puts its number in place of NaN, so the header must
 * state that same number. Refusals and a failed stream both surface as UserError.
 */
#include "las/las_writer.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "las/las_header_line.h"

namespace strata {

namespace {

// Must stay the same number as the NULL item write_las adds when the well section has none;
// readers turn gaps in the data back into NaN by comparing with that item.
constexpr double DEFAULT_NULL = -999.25;
constexpr int DATA_DECIMALS = 10;

bool holds_line_break(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// One header line, laid out in columns, that reads back as exactly `item`; refuses an item that
// LAS cannot carry unchanged (a unit with a space, a mnemonic with a full stop inside, ...).
std::string header_line(const LasHeaderItem& item, std::string_view what) {
    const std::string name = std::string(what) + " " + item.mnemonic;
    if (holds_line_break(item.mnemonic) || holds_line_break(item.unit) ||
        holds_line_break(item.value) || holds_line_break(item.description)) {
        throw UserError("Cannot write the LAS " + name + ": it holds a line break.");
    }
    if (item.unit.find_first_of(" \t") != std::string::npos) {
        throw UserError("Cannot write the LAS " + name + ": its unit " + strata::quoted(item.unit) +
                        " holds a space, which a LAS unit cannot.");
    }
    if (!item.mnemonic.empty() && (item.mnemonic.front() == '#' || item.mnemonic.front() == '~')) {
        throw UserError("Cannot write the LAS " + name + ": a mnemonic beginning with " +
                        strata::quoted(item.mnemonic.substr(0, 1)) +
                        " would read as a comment or a section title.");
    }
    std::string line = " " + item.mnemonic;
    // A mnemonic ending in a full stop is written against the separator ("Cond..MS/M"), which
    // is how readers recognise it; any other mnemonic gets a space before the full stop.
    const bool dotted = !item.mnemonic.empty() && item.mnemonic.back() == '.';
    // For GR in GAPI the name is padded to nine characters, the full stop, unit and space bring
    // the line to fifteen, and padding to twenty starts the value at the twenty-first. Longer text
    // is not cut; it pushes the rest along.
    if (!dotted && line.size() < 9) {
        line.resize(9, ' ');
    }
    line += '.';
    line += item.unit;
    line += ' ';
    if (line.size() < 20) {
        line.resize(20, ' ');
    }
    line += item.value;
    line += " : ";
    line += item.description;
    // The finished line is parsed again and all four fields are compared with the item, so a
    // change caused by the layout is caught without listing the rules of the format here.
    const LasHeaderItem back = parse_las_header_line(line);
    if (back.mnemonic != item.mnemonic || back.unit != item.unit || back.value != item.value ||
        back.description != item.description) {
        // The item is already refused at this point; the colon only selects the clearer message.
        if (item.description.find(':') != std::string::npos) {
            throw UserError("Cannot write the LAS " + name + ": its description " +
                            strata::quoted(item.description) +
                            " holds a colon, and LAS takes what follows the last colon as the "
                            "description.");
        }
        throw UserError("Cannot write the LAS " + name +
                        ": its text would not read back unchanged (a mnemonic cannot hold a full "
                        "stop inside it, nor an item leading or trailing spaces).");
    }
    // Trailing space after an empty description is not needed.
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

// The number written for NaN. An empty value, trailing text as in `-999.25 m`, or a number that is
// not finite is refused rather than replaced by the default.
double null_number(const LasDataSet& data) {
    const LasHeaderItem* null = data.well_item("NULL");
    if (null == nullptr) {
        return DEFAULT_NULL;
    }
    std::string_view text = trim_las_text(null->value);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value)) {
        throw UserError("Cannot write the LAS file: its NULL value " + strata::quoted(null->value) +
                        " is not a number.");
    }
    return value;
}

// The buffer fits any finite double: the largest has 309 digits before the point, and a sign, the
// point and ten decimals make 321 characters.
void append_fixed(std::string& out, double value) {
    char buffer[400];
    // std::to_chars in fixed form with a precision gives exactly printf's "%.10f".
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::fixed, DATA_DECIMALS);
    if (ec != std::errc{}) {
        out += format_fixed(value, DATA_DECIMALS);
        return;
    }
    out.append(buffer, ptr);
}

void write_version(std::string& out) {
    out += "~Version\n";
    out +=
        header_line({"VERS", "", "2.0", "CWLS LOG ASCII STANDARD - VERSION 2.0"}, "version item");
    out += '\n';
    // write_data depends on this item: it puts all values of a station on one line, however many
    // curves there are.
    out += header_line({"WRAP", "", "NO", "ONE LINE PER DEPTH STEP"}, "version item");
    out += '\n';
}

bool is_delimiter_item(const LasHeaderItem& item) {
    return ascii_equal_ignoring_case(item.mnemonic, "DLM");
}

void write_items(std::string& out, const char* title, const std::vector<LasHeaderItem>& items,
                 std::string_view what) {
    out += title;
    out += '\n';
    for (const LasHeaderItem& item : items) {
        out += header_line(item, what);
        out += '\n';
    }
}

void write_curves(std::string& out, const std::vector<LasCurve>& curves) {
    out += "~Curve\n";
    for (const LasCurve& curve : curves) {
        out += header_line({curve.mnemonic, curve.unit, "", curve.description}, "curve");
        out += '\n';
    }
}

// write_data indexes each curve by station without checking, so this must run first.
void check_stations(const LasDataSet& data) {
    const std::size_t stations = data.station_count();
    for (const LasCurve& curve : data.curves) {
        if (curve.samples.size() != stations) {
            throw UserError("Cannot write the LAS file: curve " + curve.mnemonic + " holds " +
                            std::to_string(curve.samples.size()) + " samples, the index " +
                            std::to_string(stations) + ".");
        }
    }
}

// The ~ASCII section, one row per station, flushed to `out` in blocks.
void write_data(std::ostream& out, const LasDataSet& data) {
    const double null = null_number(data);
    const std::size_t stations = data.station_count();
    std::string block = "~ASCII\n";
    constexpr std::size_t BLOCK_BYTES = 1 << 16;
    for (std::size_t s = 0; s < stations; ++s) {
        for (std::size_t c = 0; c < data.curves.size(); ++c) {
            if (c != 0) {
                block += ' ';
            }
            const double value = data.curves[c].samples[s];
            append_fixed(block, std::isnan(value) ? null : value);
        }
        block += '\n';
        // Tested only after a whole row, so the text held stays near 65,536 bytes plus one row,
        // whatever the number of stations.
        if (block.size() >= BLOCK_BYTES) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

}  // namespace

void write_las(std::ostream& out, const LasDataSet& data) {
    if (data.curves.empty()) {
        throw UserError("Cannot write the LAS file: it has no curves.");
    }
    check_stations(data);
    std::string header;
    write_version(header);
    // The rows are written blank-separated: a DLM item carried over from another file's well
    // section would make readers split them at its delimiter instead.
    std::vector<LasHeaderItem> well_items;
    for (const LasHeaderItem& item : data.well) {
        if (!is_delimiter_item(item)) {
            well_items.push_back(item);
        }
    }
    write_items(header, "~Well", well_items, "well item");
    // The same lookup as in null_number, so the item is added exactly when the default is used for
    // the data.
    if (data.well_item("NULL") == nullptr) {
        // Without a NULL item the NULL value written for NaN would read back as a number.
        header += header_line({"NULL", "", "-999.25", "NULL VALUE"}, "well item");
        header += '\n';
    }
    write_curves(header, data.curves);
    if (!data.parameters.empty()) {
        write_items(header, "~Parameter", data.parameters, "parameter");
    }
    // The header is complete before its first byte goes out, so an item refused by header_line
    // leaves `out` untouched.
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    write_data(out, data);
    // Flushing before the test brings out failures that buffering could still hide. The writes
    // before it are not checked one by one, because a failed stream stays failed.
    out.flush();
    if (!out) {
        throw UserError("Cannot write the LAS file: the output refused the data.");
    }
}

std::string las_text(const LasDataSet& data) {
    std::ostringstream out;
    write_las(out, data);
    return std::move(out).str();
}

}  // namespace strata
