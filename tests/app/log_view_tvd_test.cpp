// The preview of a log drawn in TVD: the view scrolls over the TVD span the PDF's pages divide,
// and a click on it names the measured depth for a new top.
#include <gtest/gtest.h>

#include <fstream>

#include "app/log_view.h"
#include "app_test_support.h"
#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "las/las_reader.h"
#include "render/tvd_log.h"
#include "workflow/log_preview.h"
#include "workflow/plot_form.h"

namespace strata {
namespace {

TEST(LogViewInTvd, ScrollsOverTheTvdSpanAndReadsTheMeasuredDepthUnderThePointer) {
    testing::TempFolder folder;
    const auto las = folder.path() / "slant.las";
    const auto depths = testing::depth_stations(1000, 1400, 0.5);
    std::vector<double> gr;
    for (const double depth : depths) {
        gr.push_back(depth - 1000.0);
    }
    testing::write_las(las, "FT", depths, {{"GR", "GAPI", gr}});
    // Straight from the surface at 60 degrees: TVD is half the measured depth.
    std::ofstream(folder.path() / "survey.csv") << "MD,INC,AZI\n0,60,30\n5000,60,30\n";
    const LasDataSet well = read_las(las);
    const LasInspection inspection = inspect_las(well);
    PlotForm form = form_from_request(inspection, default_request(las, inspection));
    form.survey = SurveySource{"survey.csv", "", ""};
    form.depth_axis = DepthAxis::Tvd;
    const LogPreview preview = preview_log(well, inspection, las, form);
    ASSERT_NEAR(drawn_interval(preview.log).start, 500.0, 1e-9);

    LogView view;
    view.resize(800, 600);
    view.show_log(&well, &preview);
    EXPECT_NEAR(view.top_depth(), 500.0, 1e-9);
    const std::optional<double> under = view.depth_at(view.head_pixels() + 10);
    ASSERT_TRUE(under);
    EXPECT_GT(*under, 500.0);
    EXPECT_LT(*under, 510.0);
    ASSERT_TRUE(measured_depth_at(preview.log, *under));
    EXPECT_NEAR(*measured_depth_at(preview.log, *under), 2.0 * *under, 1e-6);
    // Scrolled to the bottom, the view ends at the TVD of the interval's last station.
    view.scroll_to_depth(700.0);
    EXPECT_LE(view.top_depth(), 700.0);
    EXPECT_FALSE(view.depth_at(view.head_pixels() + 10000).has_value());
}

}  // namespace
}  // namespace strata
