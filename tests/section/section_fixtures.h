#pragma once
// Small synthetic wells for the section's tests: LAS 2.0 text of one gamma-ray curve over a depth
// range, with header items of the caller's, read into a SectionWell or written to a folder.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "las/las_reader.h"
#include "section/section_well.h"
#include "support/whole_files.h"

namespace strata::test_support {

struct WellText {
    std::string unit = "FT";
    double start = 1000.0;
    double stop = 1100.0;
    double step = 10.0;
    std::string well_items{};       // further ~Well lines: " EKB.FT 120 : Kelly bushing\n"
    std::string parameter_items{};  // ~Parameter lines
};

inline std::string las_text(const WellText& well) {
    std::string text = "~Version\n VERS. 2.0 : LAS 2.0\n WRAP. NO : One line per step\n~Well\n";
    text += " STRT." + well.unit + " " + format_depth(well.start) + " : Start\n";
    text += " STOP." + well.unit + " " + format_depth(well.stop) + " : Stop\n";
    text += " STEP." + well.unit + " " + format_depth(well.step) + " : Step\n";
    text += " NULL. -999.25 : Null value\n" + well.well_items;
    text += "~Curve\n DEPT." + well.unit + " : Depth\n GR.API : Gamma ray\n";
    if (!well.parameter_items.empty()) {
        text += "~Parameter\n" + well.parameter_items;
    }
    text += "~A\n";
    for (double depth = well.start; depth <= well.stop + 1e-9; depth += well.step) {
        text.append(" ").append(format_depth(depth)).append(" 50\n");
    }
    return text;
}

// A well named `file` (no file is written) holding `tops` in its own depths.
inline SectionWell fixture_well(const std::string& file, const WellText& well = {},
                                std::vector<FormationTop> tops = {}) {
    return section_well(file, parse_las(las_text(well)), std::move(tops));
}

}  // namespace strata::test_support
