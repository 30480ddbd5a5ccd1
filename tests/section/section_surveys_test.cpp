// Where a section well's deviation survey comes from and what a fault in it says: the CSV the
// section names, else its companion file's survey; kept in the section file per well; a well
// without one hung by its measured depths as before.

#include "section/section_surveys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/user_error.h"
#include "config/companion_config.h"
#include "las/las_reader.h"
#include "section/section_file.h"
#include "section/section_fixtures.h"
#include "section/section_model.h"
#include "section/well_tvd.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempFolder;
using test_support::WellText;
using test_support::write_file;

// Vertical to 1000 ft, 60 degrees from 1100 ft (the build arc gains 100 sin 60 / (pi / 3) ft).
constexpr const char* DEVIATED_CSV = "MD,INC,AZI\n0,0,45\n1000,0,45\n1100,60,45\n2100,60,45\n";
double deviated_tvd(double md) {
    return 1000.0 + 100.0 * std::sin(std::numbers::pi / 3) / (std::numbers::pi / 3) +
           (md - 1100.0) / 2;
}

// Two wells on disk, A vertical and B deviated (its survey beside it, not yet named), both with
// Alpha in their companion file; EKB 120 ft and 100 ft.
class SectionSurveys : public ::testing::Test {
  protected:
    void SetUp() override {
        write_well("A.las", WellText{"FT", 1000, 1400, 5, " EKB.FT 120 : Kelly bushing\n"}, 1300);
        write_well("B.las", WellText{"FT", 900, 1900, 5, " EKB.FT 100 : Kelly bushing\n"}, 1500);
        write_file(folder_ / "B-dev.csv", DEVIATED_CSV);
        request_.wells = {folder_ / "A.las", folder_ / "B.las"};
        request_.datum = {DatumKind::Elevation, {}};
    }

    void write_well(const std::string& name, const WellText& text, double alpha,
                    std::optional<SurveySource> survey = std::nullopt) const {
        const fs::path path = folder_ / name;
        write_file(path, test_support::las_text(text));
        PlotRequest companion = load_companion(path, inspect_las(read_las(path))).request;
        companion.tops = {{"Alpha", alpha}};
        companion.survey = std::move(survey);
        save_companion(path, companion);
    }

    // Alpha of each column on the section's axis.
    std::vector<double> alpha_on_axis() const {
        const SectionModel model = build_section(request_);
        std::vector<double> depths;
        for (const SectionColumn& column : model.columns) {
            depths.push_back(section_depth(column.hanging, *hung_top_depth(column.well, "Alpha")));
        }
        return depths;
    }

    TempFolder folder_;
    SectionRequest request_;
};

TEST_F(SectionSurveys, HangsAWellByTheSurveyTheSectionOrItsCompanionFileNames) {
    // Neither names one: both by measured depth less the elevation.
    EXPECT_EQ(alpha_on_axis(), (std::vector<double>{1180.0, 1400.0}));
    // The section names B's CSV.
    request_.surveys = {{folder_ / "B.las", folder_ / "B-dev.csv"}};
    std::vector<double> hung = alpha_on_axis();
    EXPECT_EQ(hung[0], 1180.0);
    EXPECT_NEAR(hung[1], deviated_tvd(1500) - 100, 1e-9);
    // B's companion file names it instead, relative to the LAS file.
    request_.surveys.clear();
    write_well("B.las", WellText{"FT", 900, 1900, 5, " EKB.FT 100 : Kelly bushing\n"}, 1500,
               SurveySource{"B-dev.csv", "", ""});
    hung = alpha_on_axis();
    EXPECT_NEAR(hung[1], deviated_tvd(1500) - 100, 1e-9);
    // The section's CSV stands over the companion file's: a vertical survey gives MD again.
    write_file(folder_ / "vertical.csv", "MD,INC,AZI\n0,0,0\n2000,0,0\n");
    request_.surveys = {{folder_ / "B.las", folder_ / "vertical.csv"}};
    EXPECT_NEAR(alpha_on_axis()[1], 1400.0, 1e-9);
}

TEST_F(SectionSurveys, CarriesTheWellsCurvesAndRangeToTheirTvdAndBackToMd) {
    request_.surveys = {{folder_ / "B.las", folder_ / "B-dev.csv"}};
    const SectionModel model = build_section(request_);
    const SectionWell& b = model.columns[1].well;
    ASSERT_TRUE(b.tvd.has_value());
    const auto [shallowest, deepest] = hung_range(b);
    EXPECT_EQ(shallowest, 900.0);  // above the kick-off TVD is MD
    EXPECT_NEAR(deepest, deviated_tvd(1900), 1e-9);
    const std::span<const double> stations = hung_stations(b);
    ASSERT_EQ(stations.size(), b.data.index().size());  // every station, none resampled
    EXPECT_NEAR(stations.back(), deviated_tvd(1900), 1e-9);
    // The MD of the stations between two TVDs, for the template's limits.
    const auto md = measured_span(b, deviated_tvd(1300), deviated_tvd(1600));
    ASSERT_TRUE(md.has_value());
    EXPECT_NEAR(md->first, 1300.0, 1e-9);
    EXPECT_NEAR(md->second, 1600.0, 1e-9);
    const SectionWell& a = model.columns[0].well;
    EXPECT_FALSE(a.tvd.has_value());
    EXPECT_EQ(measured_span(a, 1100.0, 1200.0), (std::pair{1100.0, 1200.0}));
}

TEST_F(SectionSurveys, AFaultySurveyIsOneSentenceNamingTheWellAndAShortOneANote) {
    struct Case {
        const char* csv;
        const char* sentence;  // empty: drawn, with `note`
        const char* note;
    };
    const std::vector<Case> cases{
        {"MD,INC,AZI\n0,0,0\n1000,200,0\n",
         "B.las: Survey row 3: the inclination 200 is outside "
         "0 to 180 degrees.",
         ""},
        {"MD,INC,AZI\n0,0,0\n1000,0,0\n",
         "B.las: The survey ends at MD 1000 ft; the plotted interval reaches 1900 ft, beyond the "
         "100 ft it may be carried on straight.",
         ""},
        {"MD,INC,AZI\n0,0,0\n1850,0,0\n", "",
         "The survey ends at MD 1850 ft; TVD below it is carried on straight from the last "
         "station."},
    };
    request_.surveys = {{folder_ / "B.las", folder_ / "bad.csv"}};
    for (const Case& c : cases) {
        write_file(folder_ / "bad.csv", c.csv);
        if (std::string(c.sentence).empty()) {
            const SectionModel model = build_section(request_);
            EXPECT_NE(std::find(model.notes.begin(), model.notes.end(), Note{"B.las", c.note}),
                      model.notes.end())
                << c.csv;
            continue;
        }
        try {
            build_section(request_);
            ADD_FAILURE() << c.csv;
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), c.sentence);
        }
    }
    request_.surveys = {{folder_ / "B.las", folder_ / "missing.csv"}};
    try {
        build_section(request_);
        ADD_FAILURE() << "a missing survey";
    } catch (const UserError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("B.las: ")) << error.what();
    }
}

TEST(SectionFileSurveys, KeepsEachWellsSurveyRelativeToTheFileAndNothingWithoutOne) {
    const TempFolder folder;
    SectionRequest request;
    request.wells = {folder / "wells" / "A.las", folder / "wells" / "B.las"};
    request.surveys = {{folder / "wells" / "B.las", folder / "surveys" / "B.csv"}};
    save_section_file(folder / "line.json", request);
    EXPECT_EQ(read_section_file(folder / "line.json"), request);
    const std::string text = read_file(folder / "line.json");
    EXPECT_NE(text.find("\"surveys\": {\n        \"wells/B.las\": \"surveys/B.csv\"\n    }"),
              std::string::npos)
        << text;
    request.surveys.clear();
    save_section_file(folder / "line.json", request);
    EXPECT_EQ(read_file(folder / "line.json").find("surveys"), std::string::npos);
    EXPECT_EQ(read_section_file(folder / "line.json"), request);
}

TEST(SectionFileSurveys, RefusesSurveysThatNameNoWellOrNoFile) {
    const TempFolder folder;
    const std::string sentence =
        "Section file line.json: the member surveys must be an object giving wells of the "
        "section their survey files.";
    for (const char* surveys :
         {R"(["B.csv"])", R"({"C.las": "C.csv"})", R"({"B.las": 3})", R"({"B.las": ""})"}) {
        write_file(folder / "line.json", std::string(R"({"wells": ["A.las", "B.las"], )") +
                                             R"("datum": "depth", "surveys": )" + surveys + "}");
        try {
            read_section_file(folder / "line.json");
            ADD_FAILURE() << surveys;
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), sentence) << surveys;
        }
    }
}

}  // namespace
}  // namespace strata
