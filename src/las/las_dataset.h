#pragma once
// The content of one LAS file: header items by section, and curves in file order with one double
// per depth station. The first curve is the index. The file's NULL value reads as NaN everywhere.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/note.h"

namespace strata {

// One header line `MNEM.UNIT VALUE : DESCRIPTION`, as written (trimmed).
struct LasHeaderItem {
    std::string mnemonic;
    std::string unit;
    std::string value;
    std::string description;
};

struct LasCurve {
    std::string mnemonic;  // as written; a repeated mnemonic is made unique (see las_reader.h)
    std::string unit;      // may be empty
    std::string description;
    std::vector<double> samples;  // one per station, NaN where the file holds NULL or no number
    // The mnemonic before a repeat was made unique: "DEPT" for a second DEPT read as "DEPT:2".
    // Empty for a curve that did not come from the reader.
    std::string written_mnemonic{};
};

// A formation top of a LAS 3.0 tops data set: its name and top depth as the file writes them, and
// the unit of the depth column (may be empty).
struct LasTop {
    std::string name;
    double depth = 0.0;
    std::string unit;

    bool operator==(const LasTop&) const = default;
};

// A plain LAS 3.0 deviation survey data set (see las_survey_tables.h): its name as the reader
// knows it ("Inclinometry"), its defined columns and one number per column on each row.
struct LasSurveyTable {
    std::string name;
    std::vector<LasHeaderItem> columns;
    std::vector<std::vector<double>> rows;  // NaN where the file holds NULL
};

struct LasDataSet {
    std::vector<LasHeaderItem> version;     // ~V
    std::vector<LasHeaderItem> well;        // ~W
    std::vector<LasHeaderItem> parameters;  // ~P
    std::vector<LasCurve> curves;           // ~C with the data of ~A; curves[0] is the index
    std::vector<LasTop> tops;  // plain LAS 3.0 tops data sets, in file order (see las_tops.h)
    Notes notes{};             // what the reader tolerated or inferred, in file order
    std::vector<LasSurveyTable> surveys{};  // plain LAS 3.0 survey data sets, in file order

    std::size_t station_count() const { return curves.empty() ? 0 : curves.front().samples.size(); }
    // The index samples (empty when there are no curves).
    const std::vector<double>& index() const;
    // Exact mnemonic first, then the first mnemonic equal without regard to ASCII letter case;
    // nullptr when neither exists.
    const LasCurve* find(std::string_view mnemonic) const;
    // As find(), but throws UserError "Curve {mnemonic} not found in LAS file." when missing.
    const LasCurve& curve(std::string_view mnemonic) const;
    // A header item of the ~W section by mnemonic (ASCII case-insensitive); nullptr when missing.
    const LasHeaderItem* well_item(std::string_view mnemonic) const;
};

}  // namespace strata
