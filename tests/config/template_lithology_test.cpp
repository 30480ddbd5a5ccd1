// A lithology column in a log template, in the cutoff form: the cutoffs of the curve's unit picked
// on a well, the column left out with a note where no curve or no unit fits, the column written
// in the record's own form, and each fault of the template with its sentence.

#include "config/template_lithology.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/curve_families.h"
#include "config/log_template.h"
#include "config/template_resolution.h"

namespace strata {
namespace {

const CurveFamilies& families() {
    static const CurveFamilies f = curve_families_from_json(CompanionJson::parse(R"({
        "mnemonic_families": {"gamma_ray": {"refuse_flags": true, "mnemonics": ["GR", "SGR"]}},
        "unit_families": {"gamma_api": ["API", "gAPI"], "gamma_dose_rate": ["uR/h"]}
    })"),
                                                            "families");
    return f;
}

LogTemplate template_of(const std::string& column) {
    return log_template_from_json(
        CompanionJson::parse(R"({"tracks": [{"curve": "RT", "scale": "log"}, )" + column + "]}"),
        families(), "sand-shale");
}

// Six stations 100..105 ft: a gamma ray in `unit` and a resistivity.
LasDataSet well_with_gamma(const std::string& mnemonic, const std::string& unit) {
    LasDataSet well;
    well.curves = {{"DEPT", "FT", "", {100, 101, 102, 103, 104, 105}},
                   {"RT", "OHMM", "", {1, 2, 3, 4, 5, 6}},
                   {mnemonic, unit, "", {50, 60, 70, 80, 90, 100}}};
    return well;
}

constexpr const char* BY_UNIT = R"({"kind": "lithology", "curve": {"family": "gamma_ray"},
    "width_in": 1.0, "cutoffs": {
        "gamma_api": [{"below": 75, "lithology": "sandstone"}, {"lithology": "Shale"}],
        "gamma_dose_rate": [{"below": 8, "lithology": "sst"}, {"lithology": "620"}]}})";

TEST(TemplateLithology, TheCutoffsOfTheCurvesUnitCutTheColumn) {
    struct Case {
        const char* what;
        const char* column;
        const char* unit;
        std::vector<LithologyCutoff> cutoffs;
    };
    const Case cases[] = {
        {"cutoffs in API", BY_UNIT, "gAPI", {{75.0, "sandstone"}, {std::nullopt, "shale"}}},
        {"cutoffs in uR/h", BY_UNIT, "uR/h", {{8.0, "sandstone"}, {std::nullopt, "shale"}}},
        {"cutoffs for any unit",
         R"({"kind": "lithology", "curve": "GR",
             "cutoffs": [{"below": 40, "lithology": "limestone"}, {"lithology": "shale"}]})",
         "CPS",
         {{40.0, "limestone"}, {std::nullopt, "shale"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TemplateTracks resolved =
            resolve_template(template_of(c.column), well_with_gamma("GR", c.unit), 100, 105);
        ASSERT_EQ(resolved.tracks.size(), 2u);
        const TrackRequest& column = resolved.tracks[1];
        EXPECT_EQ(column.curve, "GR");
        ASSERT_TRUE(column.lithology);
        EXPECT_EQ(column.lithology->cutoffs, c.cutoffs);
        EXPECT_TRUE(column.lithology->codes.empty() && column.lithology->file.empty());
        EXPECT_EQ(resolved.notes.back(), (Note{"gamma ray", "lithology column cut from GR."}));
    }
}

TEST(TemplateLithology, TheColumnIsWrittenInTheRecordsOwnForm) {
    const TemplateTracks resolved =
        resolve_template(template_of(BY_UNIT), well_with_gamma("SGR", "API"), 100, 105);
    EXPECT_EQ(tracks_json(resolved.tracks)[1], CompanionJson::parse(R"({"kind": "lithology",
        "lithology": {"curve": "SGR", "cutoffs": [{"below": 75.0, "lithology": "sandstone"},
                                                  {"lithology": "shale"}]},
        "width_in": 1.0})"));
}

TEST(TemplateLithology, AColumnWithoutItsCurveOrItsUnitIsLeftOutWithANote) {
    struct Case {
        const char* what;
        LasDataSet well;
        Note note;
    };
    const Case cases[] = {
        {"no gamma ray",
         well_with_gamma("SP", "MV"),
         {"gamma ray", "no candidate curve in this well; the lithology column is left out."}},
        {"a unit without cutoffs",
         well_with_gamma("GR", "CPS"),
         {"GR", "unit CPS has no cutoffs in the template; the lithology column is left out."}},
        {"no unit",
         well_with_gamma("GR", ""),
         {"GR",
          "no unit in the file, so no cutoff of the template applies; the lithology column is "
          "left out."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TemplateTracks resolved = resolve_template(template_of(BY_UNIT), c.well, 100, 105);
        ASSERT_EQ(resolved.tracks.size(), 1u);
        EXPECT_EQ(resolved.tracks[0].curve, "RT");
        EXPECT_EQ(resolved.notes.back().subject, c.note.subject);
        EXPECT_EQ(resolved.notes.back().sentence, c.note.sentence);
    }
}

TEST(TemplateLithology, EachFaultOfTheColumnIsOneSentence) {
    struct Case {
        const char* column;
        const char* sentence;
    };
    const Case cases[] = {
        {R"({"kind": "facies", "curve": "GR"})",
         "Template sand-shale track 2 kind must be curve or lithology."},
        {R"({"kind": "lithology", "curve": "GR"})",
         "Template sand-shale track 2 member cutoffs is missing."},
        {R"({"kind": "lithology", "curve": "GR", "color": "#000000",
             "cutoffs": [{"lithology": "shale"}]})",
         "Template sand-shale track 2: unknown member color."},
        {R"({"kind": "lithology", "curve": "GR", "cutoffs": [{"below": "75"}]})",
         "Template sand-shale track 2 cutoffs must be a list of {\"below\": NUMBER, "
         "\"lithology\": NAME} or {UNIT_FAMILY: [...]}."},
        {R"({"kind": "lithology", "curve": "GR",
             "cutoffs": [{"below": 75, "lithology": "sandstone"}, {"below": 60, "lithology": "shale"}]})",
         "Template sand-shale track 2 lithology cutoffs must rise: each below a finite value "
         "above the one before, only the last without below."},
        {R"({"kind": "lithology", "curve": "GR", "cutoffs": {"gamma_api": [{"lithology": "mud"}]}})",
         "Template sand-shale track 2 cutoffs for gamma_api lithology 'mud' is not known; use one "
         "of "},
        {R"({"kind": "lithology", "curve": "GR", "cutoffs": {"counts": [{"lithology": "shale"}]}})",
         "Template sand-shale track 2 cutoffs: there is no unit family named counts."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        try {
            template_of(c.column);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, std::string(c.sentence).size()),
                      c.sentence);
        }
    }
}

}  // namespace
}  // namespace strata
