// The header of a lithology column in every form a log repeats it: the first page's curve rows,
// the compact header atop later pages and the tail after the last station show its title in
// black, with no edge values and no dash sample, as a column of rocks has no horizontal scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "las/las_writer.h"
#include "render/log_plot.h"
#include "render/track_columns.h"
#include "render/track_header.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using plot::POINTS_PER_INCH;

fs::path write_well(const fs::path& path, double start, double end) {
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    LasCurve depth{"DEPT", "F", "", {}}, gr{"GR", "GAPI", "", {}};
    for (double d = start; d <= end + 1e-9; d += 0.5) {
        depth.samples.push_back(d);
        gr.samples.push_back(60 + 40 * std::sin(d / 37.0));
    }
    well.curves = {depth, gr};
    std::ofstream out(path, std::ios::binary);
    write_las(out, well);
    return path;
}

TrackRequest cutoff_column() {
    TrackRequest column;
    column.curve = "GR";
    column.lithology = LithologySource{.cutoffs = {{60.0, "sandstone"}, {std::nullopt, "shale"}}};
    return column;
}

TEST(LithologyHeaderRows, AColumnHasOneUnscaledRowOfItsTitleInBlack) {
    PreparedTrack track;
    track.request = cutoff_column();
    track.limits = {0.0, 1.0};
    track.in_row_form = true;
    const std::vector<CurveHeaderRow> rows = track_curve_rows(track, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "Lithology  (GR)");
    EXPECT_FALSE(rows[0].scaled);
    EXPECT_EQ(rows[0].color, plot::Color::grey(0.0));
    EXPECT_TRUE(rows[0].left.empty() && rows[0].right.empty());
}

TEST(LithologyHeaderPdf, EveryHeaderFormShowsTheTitleAloneOverTheColumn) {
    test_support::TempFolder folder;
    const fs::path las = write_well(folder.path() / "well.las", 1000, 1400);
    const LasDataSet well = read_las(las);
    // A coloured gamma ray puts every track of the log in the curve-row form.
    TrackRequest gamma = test_support::track("GR", "linear", "gamma");
    gamma.color = RgbColor{0, 128, 0};
    PlotRequest request =
        test_support::plot_request(las, 1000, 1400, DepthUnit::Feet, 5, {gamma, cutoff_column()});
    request.page_headers = true;
    request.tail = true;
    const fs::path pdf = write_pdf_log(well, request, folder.path() / "well.pdf", "strataReel");
    const int pages = test_support::pdf_page_count(pdf);
    ASSERT_GE(pages, 2);

    const TrackColumns columns = track_columns(2);
    const double left = columns.lefts[1] * POINTS_PER_INCH;
    const double right = (columns.lefts[1] + columns.widths[1]) * POINTS_PER_INCH;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        int titles = 0;
        int gamma_edges = 0;
        for (const auto& word : test_support::pdf_page_words(pdf, page)) {
            if (word.x_max <= columns.lefts[0] * POINTS_PER_INCH || word.x_min >= right) continue;
            if (word.x_min >= left) {
                // Only the title and the rocks' names stand over the column.
                EXPECT_TRUE(word.text == "Lithology" || word.text == "(GR)" ||
                            word.text == "Sandstone" || word.text == "Shale")
                    << word.text;
                titles += word.text == "Lithology" ? 1 : 0;
            } else if (word.text == "200") {
                ++gamma_edges;  // the gamma ray's right edge value in each of its headers
            }
        }
        // The first page's rows, one compact header on each later page, the tail on the last.
        const int headers = page == pages ? 2 : 1;
        EXPECT_EQ(titles, headers);
        EXPECT_GE(gamma_edges, headers);
        // No dash sample in a palette colour over the column: its lines are the frame, the
        // grid and the interval boundaries, all grey or black.
        for (const auto& line : test_support::pdf_page_lines(pdf, page, folder.path())) {
            if (std::min(line.x0, line.x1) < left - 0.5 || std::max(line.x0, line.x1) > right + 0.5)
                continue;
            EXPECT_TRUE(line.rgb[0] == line.rgb[1] && line.rgb[1] == line.rgb[2])
                << "a coloured stroke at y " << line.y0;
        }
    }
}

}  // namespace
}  // namespace strata
