#pragma once
// One well of a section as the section reads it: its data, its depth unit and range, the tops it
// brings (from its companion file or its LAS 3.0 tops), its reference elevation and coordinates.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/depth_units.h"
#include "config/deviation_survey.h"
#include "config/las_inspection.h"
#include "config/plot_request.h"
#include "las/las_dataset.h"
#include "section/reference_elevation.h"
#include "section/well_coordinates.h"

namespace strata {

// A well's deviation survey and the TVD of each station of its index (NaN where the index is),
// computed once (well_tvd.h).
struct WellTvd {
    DeviationSurvey survey;
    std::vector<double> station_tvd;
    double shallowest = 0.0;  // least and greatest finite station TVD
    double deepest = 0.0;
};

struct SectionWell {
    std::filesystem::path path;
    std::string file_name;  // the name every sentence about the well gives: "WELL.las"
    LasDataSet data;
    LasInspection inspection;        // curves, depth range and unit; tops in the well's unit
    std::vector<FormationTop> tops;  // in the well's unit, as its own files give them
    std::optional<ReferenceElevation> elevation;
    WellCoordinates coordinates;
    std::optional<SurveySource> survey_source;  // the survey its companion file names
    std::optional<WellTvd> tvd;                 // with a survey: the well hangs by TVD

    DepthUnit unit() const { return inspection.depth_unit; }
};

// The well read from `data` (already read from `path`), with `tops` as it brings them. Throws
// UserError "{file}: {sentence}" with the sentence of inspect_las.
SectionWell section_well(const std::filesystem::path& path, LasDataSet data,
                         std::vector<FormationTop> tops);

// The well at `path`, its tops (and survey_source) those of its companion file as opening it
// would load them (the LAS file's own tops when it has none). Throws UserError "{file}: {sentence}"
// with the sentence of the reader, of inspect_las or of the companion file.
SectionWell read_section_well(const std::filesystem::path& path);

}  // namespace strata
