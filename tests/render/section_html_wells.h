#pragma once
// The three wells the section's HTML tests draw: a feet well, a metre well lacking Ness and a
// feet well, each with a Kelly bushing elevation; Ness's line is dashed over the metre well, and
// A's Ness lies on the boundary of two segments when the section hangs on its depths.

#include <cstdio>
#include <filesystem>
#include <string>

#include "section/section_fixtures.h"

namespace strata::section_html_test {

inline SectionWell fixture_by_name(const std::filesystem::path& path) {
    using test_support::WellText;
    const std::string name = path.filename().string();
    if (name == "A.las") {
        return test_support::fixture_well(
            name, WellText{"FT", 1000, 1500, 5, " EKB.FT 100 : Kelly bushing\n"},
            {{"Brent", 1200}, {"Ness", 1220}});
    }
    if (name == "B.las") {
        return test_support::fixture_well(
            name, WellText{"M", 300, 460, 1, " EKB.M 30 : Kelly bushing\n"}, {{"Brent", 380}});
    }
    return test_support::fixture_well(name,
                                      WellText{"FT", 900, 1400, 5, " EKB.FT 50 : Kelly bushing\n"},
                                      {{"Brent", 1100}, {"Ness", 1180}});
}

inline SectionRequest fixture_request(DatumKind kind) {
    SectionRequest request;
    request.wells = {"A.las", "B.las", "C.las"};
    request.datum = {kind, kind == DatumKind::Top ? "Brent" : ""};
    return request;
}

// The colour as the SVG writes a stroke: "#rrggbb".
inline std::string hex(const RgbColor& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}

}  // namespace strata::section_html_test
