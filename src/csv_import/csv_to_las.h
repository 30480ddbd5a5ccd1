#pragma once
// Conversion of a CSV file of curves (a names row, a units row, rows of numbers, depth first) into
// a LAS 2.0 file. Asks nothing and shows nothing; any fault throws UserError with its sentence.

#include <filesystem>
#include <optional>

#include "common/note.h"

namespace strata {

inline constexpr double NULL_VALUE = -999.25;

// Writes the LAS file (through a temporary file renamed over the destination when complete) and
// returns its path: `las_path`, or the CSV path with its extension replaced by ".las".
std::filesystem::path convert_csv_to_las(const std::filesystem::path& csv_path,
                                         const std::optional<std::filesystem::path>& las_path = {});

// What one conversion wrote and tolerated.
struct CsvConversion {
    std::filesystem::path las_path;
    // Each channel renamed to be a LAS 2.0 mnemonic, subject the name as the CSV writes it:
    // "Gamma Ray": "written as GAMMA_RAY: a LAS mnemonic holds no space, full stop or colon."
    Notes notes;
};

// As convert_csv_to_las, with the notes. A channel name's spaces, tabs, full stops and colons
// (which LAS 2.0 forbids in a mnemonic) are written as "_".
CsvConversion convert_csv_with_notes(const std::filesystem::path& csv_path,
                                     const std::optional<std::filesystem::path>& las_path = {});

}  // namespace strata
