#include "app/lithology_row.h"

#include <filesystem>

#include "app/track_options.h"
#include "common/blank_text.h"
#include "common/user_error.h"
#include "config/lithology_keys.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

std::string line_subject(std::size_t number, std::string_view part, std::size_t line) {
    return "Track " + std::to_string(number) + " lithology " + std::string(part) + " " +
           std::to_string(line + 1);
}

bool is_blank(std::string_view text) {
    return trim_blanks(text).empty();
}

}  // namespace

std::string lithology_row_text(const TrackRequest& column) {
    const LithologySource& source = *column.lithology;
    if (!source.cutoffs.empty()) {
        return "Lithology (" + column.curve + " cutoffs)";
    }
    if (!source.codes.empty()) {
        return "Lithology (" + column.curve + " codes)";
    }
    return "Lithology " + fs::path(source.file).filename().string();
}

std::string lithology_source_text(const TrackRequest& column) {
    const LithologySource& source = *column.lithology;
    std::string text;
    if (!source.cutoffs.empty()) {
        text = "Lithology from cutoffs on " + column.curve + ":";
        for (const LithologyCutoff& cutoff : source.cutoffs) {
            text += cutoff.below ? "\nbelow " + number_text(*cutoff.below) : "\nabove";
            text += ": " + lithology_name(cutoff.lithology);
        }
    } else if (!source.codes.empty()) {
        text = "Lithology from the codes of " + column.curve + ":";
        for (const LithologyCode& code : source.codes) {
            text += '\n';
            text += number_text(code.code) + ": " + lithology_name(code.lithology);
        }
    } else {
        text = "Lithology from the table " + source.file + " beside the LAS file";
    }
    return text;
}

std::vector<LithologyCode> codes_from_lines(std::size_t number,
                                            const std::vector<LithologyLine>& lines) {
    std::vector<LithologyCode> codes;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const LithologyLine& line = lines[k];
        if (is_blank(line.value) && line.lithology.empty()) {
            continue;
        }
        const std::string subject = line_subject(number, "code", k);
        if (is_blank(line.value)) {
            throw UserError(subject + ": give the code.");
        }
        const double code = fill_value_from_text(subject, line.value);
        if (line.lithology.empty()) {
            throw UserError(subject + ": choose its lithology.");
        }
        codes.push_back({code, line.lithology});
    }
    return codes;
}

std::vector<LithologyCutoff> cutoffs_from_lines(std::size_t number,
                                                const std::vector<LithologyLine>& lines) {
    std::vector<LithologyCutoff> cutoffs;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const LithologyLine& line = lines[k];
        if (is_blank(line.value) && line.lithology.empty()) {
            continue;
        }
        const std::string subject = line_subject(number, "cutoff", k);
        LithologyCutoff cutoff;
        if (!is_blank(line.value)) {
            cutoff.below = fill_value_from_text(subject, line.value);
        }
        if (line.lithology.empty()) {
            throw UserError(subject + ": choose its lithology.");
        }
        cutoff.lithology = line.lithology;
        cutoffs.push_back(std::move(cutoff));
    }
    return cutoffs;
}

}  // namespace strata
