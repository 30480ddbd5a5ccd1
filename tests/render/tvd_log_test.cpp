#include "render/tvd_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/user_error.h"
#include "las/las_reader.h"
#include "render/depth_labels.h"
#include "render/html_segments.h"
#include "render/log_pages.h"
#include "render/log_plot.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using plot::POINTS_PER_INCH;
constexpr double TOLERANCE_PT = 0.001 * POINTS_PER_INCH;  // a thousandth of an inch

DeviationSurvey survey_of(const std::vector<SurveyStation>& stations) {
    return deviation_survey(stations, {}, DepthUnit::Feet, DepthUnit::Feet);
}

// Straight from the reference point at 60 degrees: TVD is exactly half the measured depth.
DeviationSurvey slant_survey() {
    return survey_of({{0, 60, 30}, {5000, 60, 30}});
}

class TvdLogTest : public ::testing::Test {
  protected:
    LasDataSet write_well(double top, double bottom) {
        const std::vector<double> depths = test_support::depth_stations(top, bottom, 0.5);
        std::vector<double> gr;
        for (const double d : depths) {
            gr.push_back(60.0 + 40.0 * std::sin(d / 7.0));
        }
        test_support::write_synthetic_well(las_, "FT", depths, {{"GR", "API", gr}});
        return read_las(las_);
    }
    PlotRequest request_of(double start, double end, DepthAxis axis) const {
        PlotRequest request = test_support::plot_request(las_, start, end, DepthUnit::Feet, 5,
                                                         {test_support::track("GR")});
        request.survey = SurveySource{"survey.csv", "", ""};
        request.depth_labels = {DepthLabel::Md, DepthLabel::Tvd};
        request.depth_axis = axis;
        return request;
    }
    static PreparedLog prepared(const LasDataSet& well, const PlotRequest& request,
                                DeviationSurvey survey) {
        PreparedLog log = prepare_log(well, request);
        attach_survey(log, well, request, std::move(survey));
        return log;
    }

    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
    const fs::path las_ = dir_ / "well.las";
};

bool is_top_colour(const test_support::PdfLine& line) {
    return std::abs(line.rgb[0] - 80) < 0.5 && line.rgb[1] < 0.5 &&
           std::abs(line.rgb[2] - 45) < 0.5;
}

TEST_F(TvdLogTest, InTvdTopsLieWhereTheirTvdAndTheScalePutThemAndPagesJoinInTvd) {
    const LasDataSet well = write_well(900.0, 3100.0);
    PlotRequest request = request_of(1000.0, 3000.0, DepthAxis::Tvd);
    request.tops = {{"Upper", 1200.0}, {"Middle", 1650.3}, {"Lower", 2400.0}, {"Below", 3050.0}};
    const PreparedLog log = prepared(well, request, slant_survey());
    const DepthInterval drawn = drawn_interval(log);
    EXPECT_NEAR(drawn.start, 500.0, 1e-9);
    EXPECT_NEAR(drawn.end, 1500.0, 1e-9);

    const LogPages pages = log_pages(well, log, request, "strataReel");
    ASSERT_GE(pages.pages.size(), 3u);
    EXPECT_DOUBLE_EQ(pages.pages.front().page_start, drawn.start);
    EXPECT_NEAR(pages.pages.back().page_end, drawn.end, 1e-8);
    for (std::size_t i = 1; i < pages.pages.size(); ++i) {
        EXPECT_EQ(pages.pages[i].page_start, pages.pages[i - 1].page_end);  // exactly, in TVD
    }

    const fs::path pdf = write_pdf_log(well, log, request, dir_ / "well.pdf", "strataReel");
    ASSERT_EQ(test_support::pdf_page_count(pdf), static_cast<int>(pages.pages.size()));
    const double inches_per_foot = log.vertical_scale.inches_per_unit;
    int tops_seen = 0;
    for (const PageRange& page : pages.pages) {
        SCOPED_TRACE("page " + std::to_string(page.page + 1));
        std::vector<double> expected;
        for (const FormationTop& top : request.tops) {
            const double tvd = top.depth / 2.0;  // the slant's TVD, worked by hand
            if (top.depth <= 3000.0 && tvd >= page.page_start && tvd <= page.page_end) {
                expected.push_back((page.top_margin + (tvd - page.page_start) * inches_per_foot) *
                                   POINTS_PER_INCH);
            }
        }
        std::vector<double> drawn_y;
        for (const auto& line : test_support::pdf_page_lines(pdf, page.page + 1, dir_)) {
            if (is_top_colour(line)) {
                drawn_y.push_back(line.y0);
            }
        }
        std::sort(drawn_y.begin(), drawn_y.end());
        ASSERT_EQ(drawn_y.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(drawn_y[k], expected[k], TOLERANCE_PT);
        }
        tops_seen += static_cast<int>(expected.size());
    }
    EXPECT_EQ(tops_seen, 3);  // the top below the interval is not drawn

    // The MD of each TVD grid label rides under it: twice the TVD on this slant.
    const std::vector<test_support::PdfWord> words = test_support::pdf_page_words(pdf, 1);
    const PageRange& first = pages.pages.front();
    const double major = log.vertical_scale.major;
    int riding = 0;
    for (double tvd = std::ceil(first.page_start / major) * major; tvd <= first.page_end;
         tvd += major) {
        const std::string text = format_general(tvd, 8);
        const auto label =
            std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
        ASSERT_NE(label, words.end()) << text;
        const std::string md = format_fixed(2.0 * tvd, 1);
        const bool under = std::any_of(words.begin(), words.end(), [&](const auto& w) {
            return w.text == md && w.y_min > (label->y_min + label->y_max) / 2.0 &&
                   w.y_min < label->y_max + 4.0 && std::abs(w.x_max - label->x_max) < 1.5;
        });
        EXPECT_TRUE(under) << text;
        ++riding;
    }
    EXPECT_GE(riding, 1);
}

TEST_F(TvdLogTest, AVerticalWellInTvdDrawsTheSamePagesAsInMd) {
    const LasDataSet well = write_well(900.0, 2100.0);
    const PlotRequest in_md = request_of(1000.0, 2000.0, DepthAxis::Md);
    const PlotRequest in_tvd = request_of(1000.0, 2000.0, DepthAxis::Tvd);
    const DeviationSurvey vertical = survey_of({{0, 0, 0}, {3000, 0, 0}});
    const PreparedLog md_log = prepared(well, in_md, vertical);
    const PreparedLog tvd_log = prepared(well, in_tvd, vertical);
    const LogPages md_pages = log_pages(well, md_log, in_md, "strataReel");
    const LogPages tvd_pages = log_pages(well, tvd_log, in_tvd, "strataReel");
    ASSERT_EQ(md_pages.pages.size(), tvd_pages.pages.size());
    for (std::size_t p = 0; p < md_pages.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_NEAR(md_pages.pages[p].page_start, tvd_pages.pages[p].page_start, 1e-9);
        EXPECT_NEAR(md_pages.pages[p].page_end, tvd_pages.pages[p].page_end, 1e-9);
        const plot::Figure a = log_page_figure(md_pages, static_cast<int>(p));
        const plot::Figure b = log_page_figure(tvd_pages, static_cast<int>(p));
        ASSERT_EQ(a.axes.size(), b.axes.size());
        for (std::size_t i = 0; i < a.axes.size(); ++i) {
            EXPECT_EQ(a.axes[i].yaxis.major.positions, b.axes[i].yaxis.major.positions);
            ASSERT_EQ(a.axes[i].lines.size(), b.axes[i].lines.size());
            for (std::size_t k = 0; k < a.axes[i].lines.size(); ++k) {
                const auto& ya = a.axes[i].lines[k].y;
                const auto& yb = b.axes[i].lines[k].y;
                ASSERT_EQ(ya.size(), yb.size());
                for (std::size_t s = 0; s < ya.size(); ++s) {
                    if (std::isnan(ya[s])) {
                        EXPECT_TRUE(std::isnan(yb[s]));
                    } else {
                        EXPECT_NEAR(ya[s], yb[s], 1e-9);
                    }
                }
                EXPECT_EQ(a.axes[i].lines[k].x.size(), b.axes[i].lines[k].x.size());
            }
        }
        // Only the label differs: the depth axis's title and the line under each grid label.
        EXPECT_EQ(a.axes.front().ylabel, "Depth (ft): MD, TVD");
        EXPECT_EQ(b.axes.front().ylabel, "Depth (ft): TVD, MD");
    }
}

// With the depth labels in their own column the title above that column names the lines under
// them, as the depth axis's title does left of the first track.
TEST_F(TvdLogTest, TheDepthColumnsTitleNamesTheLinesUnderItsLabels) {
    const LasDataSet well = write_well(900.0, 2100.0);
    const struct {
        DepthAxis axis;
        const char* title;
    } cases[] = {{DepthAxis::Md, "Depth (ft): MD, TVD"}, {DepthAxis::Tvd, "Depth (ft): TVD, MD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        PlotRequest request = request_of(1000.0, 2000.0, c.axis);
        request.depth_track = DepthTrack::AfterFirst;
        const PreparedLog log = prepared(well, request, slant_survey());
        ASSERT_TRUE(log.columns.depth_column);
        const LogPages pages = log_pages(well, log, request, "strataReel");
        const plot::Figure first = log_page_figure(pages, 0);
        std::vector<std::string> titles;
        for (const plot::FigureText& text : first.texts) {
            if (text.text.starts_with("Depth (")) {
                titles.push_back(text.text);
            }
        }
        EXPECT_EQ(titles, std::vector<std::string>{c.title});
    }
}

TEST_F(TvdLogTest, TheSurveysReachAFoldAndAHorizontalIntervalAreSaid) {
    const LasDataSet well = write_well(900.0, 2100.0);
    const struct {
        const char* what;
        std::vector<SurveyStation> stations;
        DepthAxis axis;
        std::vector<DepthLabel> labels;
        std::string outcome;  // the notes' text joined, or the sentence thrown
    } cases[] = {
        {"a survey reaching the interval says nothing",
         {{0, 0, 0}, {3000, 10, 0}},
         DepthAxis::Tvd,
         {DepthLabel::Md, DepthLabel::Tvd},
         ""},
        {"carried on straight within the bound",
         {{0, 0, 0}, {1900, 10, 0}},
         DepthAxis::Md,
         {DepthLabel::Md, DepthLabel::Tvd},
         "survey: The survey ends at MD 1900 ft; TVD below it is carried on straight from the "
         "last station."},
        {"beyond the bound",
         {{0, 0, 0}, {1000, 10, 0}},
         DepthAxis::Md,
         {DepthLabel::Md, DepthLabel::Tvd},
         "The survey ends at MD 1000 ft; the plotted interval reaches 2000 ft, beyond the 100 ft "
         "it may be carried on straight."},
        {"TVDSS without a reference elevation",
         {{0, 0, 0}, {3000, 0, 0}},
         DepthAxis::Md,
         {DepthLabel::Md, DepthLabel::Tvd, DepthLabel::Tvdss},
         "TVDSS: The ~Well section states no reference elevation; TVDSS is not labelled."},
        {"a hole that turns back up folds the log",
         {{0, 0, 0}, {1200, 0, 0}, {1500, 120, 0}, {3000, 120, 0}},
         DepthAxis::Tvd,
         {DepthLabel::Md, DepthLabel::Tvd},
         "TVD: The hole rises from MD 1425 to 2000; the log folds back there, its stations drawn "
         "in order."},
        {"a horizontal interval has no TVD to draw",
         {{0, 90, 0}, {3000, 90, 0}},
         DepthAxis::Tvd,
         {DepthLabel::Md},
         "The plotted interval spans no TVD: the hole is horizontal from MD 1000 to 2000 ft."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlotRequest request = request_of(1000.0, 2000.0, c.axis);
        request.depth_labels = c.labels;
        std::string outcome;
        try {
            const PreparedLog log = prepared(well, request, survey_of(c.stations));
            for (const Note& note : log.survey->notes) {
                outcome += (outcome.empty() ? "" : " | ") + note_text(note);
            }
            // The plot's notes carry the survey's.
            const Notes all = log_notes(well, log);
            EXPECT_TRUE(
                std::equal(log.survey->notes.rbegin(), log.survey->notes.rend(), all.rbegin()));
        } catch (const UserError& error) {
            outcome = error.what();
        }
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST(DepthLabelLines, EachLineGivesItsDepthAtTheGridDepthOrNothingWhereItIsNotKnown) {
    LogSurvey survey;
    survey.survey = slant_survey();
    survey.reference_elevation = 100.0;
    survey.labels = {DepthLabel::Md, DepthLabel::Tvd, DepthLabel::Tvdss};
    const struct {
        DepthAxis axis;
        DepthLabel line;
        double grid_depth;
        std::optional<double> depth;
    } cases[] = {
        {DepthAxis::Md, DepthLabel::Tvd, 1000.0, 500.0},
        {DepthAxis::Md, DepthLabel::Tvdss, 1000.0, 400.0},
        {DepthAxis::Md, DepthLabel::Tvd, 5300.0, 2650.0},        // within the straight reach
        {DepthAxis::Md, DepthLabel::Tvd, 5400.0, std::nullopt},  // past it (328.08 ft)
        {DepthAxis::Tvd, DepthLabel::Md, 500.0, 1000.0},
        {DepthAxis::Tvd, DepthLabel::Tvdss, 500.0, 400.0},
    };
    for (const auto& c : cases) {
        survey.axis = c.axis;
        const std::optional<double> depth = line_depth(survey, c.line, c.grid_depth);
        ASSERT_EQ(depth.has_value(), c.depth.has_value()) << c.grid_depth;
        if (depth) {
            EXPECT_NEAR(*depth, *c.depth, 1e-9) << c.grid_depth;
        }
    }
    survey.axis = DepthAxis::Md;
    EXPECT_EQ(label_lines(survey), (std::vector<DepthLabel>{DepthLabel::Tvd, DepthLabel::Tvdss}));
    EXPECT_EQ(depth_axis_title(survey, DepthUnit::Metres), "Depth (m): MD, TVD, TVDSS");
    survey.reference_elevation.reset();
    EXPECT_EQ(label_lines(survey), (std::vector<DepthLabel>{DepthLabel::Tvd}));
    survey.labels.clear();
    EXPECT_TRUE(label_lines(survey).empty());
}

TEST_F(TvdLogTest, HtmlSegmentsCarryTheLinesOfTheirLabels) {
    const LasDataSet well = write_well(900.0, 2100.0);
    const PlotRequest request = request_of(1000.0, 2000.0, DepthAxis::Md);
    const PreparedLog log = prepared(well, request, slant_survey());
    const SegmentRange segment{0, 1000.0, 1100.0, 5.0, false};
    const std::string with = segment_svg(well.index(), log.tracks, segment, log.vertical_scale,
                                         log.columns, true, {}, log.gap_step, &*log.survey);
    const std::string without = segment_svg(well.index(), log.tracks, segment, log.vertical_scale,
                                            log.columns, true, {}, log.gap_step);
    EXPECT_NE(with.find(">520.0<"), std::string::npos);  // TVD of MD 1040
    EXPECT_EQ(without.find(">520.0<"), std::string::npos);
}

}  // namespace
}  // namespace strata
