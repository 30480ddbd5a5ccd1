#include "section/section_well.h"

#include <utility>

#include "common/user_error.h"
#include "config/companion_config.h"
#include "las/las_reader.h"

namespace strata {

namespace {

[[noreturn]] void rethrow_for(const std::filesystem::path& path, const UserError& error) {
    throw UserError(path.filename().string() + ": " + error.what());
}

}  // namespace

SectionWell section_well(const std::filesystem::path& path, LasDataSet data,
                         std::vector<FormationTop> tops) {
    SectionWell well;
    well.path = path;
    well.file_name = path.filename().string();
    try {
        well.inspection = inspect_las(data);
    } catch (const UserError& error) {
        rethrow_for(path, error);
    }
    well.data = std::move(data);
    well.tops = std::move(tops);
    well.elevation = reference_elevation(well.data, well.unit());
    well.coordinates = well_coordinates(well.data, well.unit());
    return well;
}

SectionWell read_section_well(const std::filesystem::path& path) {
    LasDataSet data;
    try {
        data = read_las(path);
    } catch (const UserError& error) {
        rethrow_for(path, error);
    }
    SectionWell well = section_well(path, std::move(data), {});
    try {
        // The companion file's tops (or, without one, the LAS file's own) and its survey.
        PlotRequest companion = load_companion(path, well.inspection).request;
        well.tops = std::move(companion.tops);
        well.survey_source = std::move(companion.survey);
    } catch (const UserError& error) {
        rethrow_for(path, error);
    }
    return well;
}

}  // namespace strata
