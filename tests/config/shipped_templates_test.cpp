// The templates shipped in the repository, found by name or file and resolved on real LAS files:
// small wells written as several vendors and unit systems write them (always), and the public
// wells of the shared corpus (when it is present beside the checkout).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/companion_request.h"
#include "config/las_inspection.h"
#include "config/template_files.h"
#include "config/template_resolution.h"
#include "config/track_layout.h"
#include "las/las_reader.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

const std::vector<fs::path> SHIPPED{fs::path(STRATA_SOURCE_DIR) / "templates"};
const fs::path FIXTURES = fs::path(STRATA_TEST_DATA_DIR) / "las" / "templates";
const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

std::string failure_of(const auto& action) {
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string limits_text(const std::optional<CurveLimits>& limits) {
    return limits ? "[" + format_general(limits->left, 6) + ".." +
                        format_general(limits->right, 6) + "]"
                  : "";
}

std::string side_text(const FillSide& side) {
    switch (side.kind) {
        case FillSide::Kind::Curve:
            return side.curve;
        case FillSide::Kind::Value:
            return format_general(side.value, 6);
        case FillSide::Kind::LeftEdge:
            return "left";
        case FillSide::Kind::RightEdge:
            return "right";
    }
    return "";
}

// "GR[0..150]+CALI[6..16] ~GR>75 | ILD[0.2..2000]": each track's curves with their limits,
// then its fills as from>to.
std::string summary(const std::vector<TrackRequest>& tracks) {
    std::string text;
    for (const TrackRequest& track : tracks) {
        text += (text.empty() ? "" : " | ") + track.curve + limits_text(track.limits);
        for (const OverlayRequest& overlay : track.overlays) {
            text += "+" + overlay.curve + limits_text(overlay.limits);
        }
        for (const FillRequest& fill : track.fills) {
            text += " ~" + side_text(fill.from) + ">" + side_text(fill.to);
        }
    }
    return text;
}

std::string resolved(const fs::path& las, const std::string& name) {
    const LasDataSet well = read_las(las);
    const LasInspection inspection = inspect_las(well);
    return summary(resolve_template(load_log_template(name, SHIPPED), well, inspection.depth_min,
                                    inspection.depth_max)
                       .tracks);
}

TEST(ShippedTemplates, AreListedByNameAndEachLoadsWithTheShippedFamilies) {
    const std::vector<std::string> names = template_names(SHIPPED);
    for (const char* required : {"gr-resistivity", "porosity", "triple-combo"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
    }
    for (const std::string& name : names) {
        EXPECT_NO_THROW(load_log_template(name, SHIPPED)) << name;
    }
    const LogTemplate triple = load_log_template("triple-combo", SHIPPED);
    ASSERT_EQ(triple.tracks.size(), 4u);
    EXPECT_EQ(triple.tracks[1].horizontal_scale, HorizontalScale::Log);
    EXPECT_EQ(triple.tracks[1].overlays.size(), 2u);
    EXPECT_EQ(triple.tracks[2].fills.size(), 1u);
    // The gamma ray has its backup one span on, the resistivities wrap.
    EXPECT_EQ(triple.tracks[0].off_scale.backup, BackupRequest{});
    EXPECT_FALSE(triple.tracks[0].off_scale.wrap);
    EXPECT_TRUE(triple.tracks[1].off_scale.wrap);
    for (const TemplateOverlay& overlay : triple.tracks[1].overlays) {
        EXPECT_TRUE(overlay.off_scale.wrap);
    }
}

// A shipped template prints its tracks at the same widths on every cut sheet: they fit the
// narrowest column, A4's, and every track has a width.
TEST(ShippedTemplates, GiveEveryTrackAWidthThatFitsEveryCutSheet) {
    for (const std::string& name : template_names(SHIPPED)) {
        std::vector<std::optional<double>> widths;
        for (const TemplateTrack& track : load_log_template(name, SHIPPED).tracks) {
            EXPECT_TRUE(track.width_in) << name;
            widths.push_back(track.width_in);
        }
        for (const PaperSize size : {PaperSize::Letter, PaperSize::A4, PaperSize::Legal,
                                     PaperSize::Tabloid, PaperSize::A3}) {
            EXPECT_FALSE(first_track_beyond_column(paper_sheet({size}), widths))
                << name << " on " << paper_size_text(size);
        }
    }
    EXPECT_EQ(load_log_template("gr-resistivity", SHIPPED).tracks[0].width_in, 2.4);
}

TEST(ShippedTemplates, ResolvedTracksReadBackAsACompanionRecordOfTheWell) {
    // Every shipped template on every vendor-style well: the companion file code takes the
    // tracks as written, validates them against the well and gives the very same tracks.
    for (const fs::directory_entry& entry : fs::directory_iterator(FIXTURES)) {
        const LasDataSet well = read_las(entry.path());
        const LasInspection inspection = inspect_las(well);
        for (const std::string& name : template_names(SHIPPED)) {
            const std::vector<TrackRequest> tracks =
                resolve_template(load_log_template(name, SHIPPED), well, inspection.depth_min,
                                 inspection.depth_max)
                    .tracks;
            PlotRequest request = default_request(entry.path(), inspection);
            CompanionJson record = request_json(request);
            record["tracks"] = tracks_json(tracks);
            request.tracks = tracks;
            EXPECT_EQ(request_from_json(record, entry.path(), inspection), request)
                << name << " on " << entry.path().filename();
        }
    }
}

TEST(ShippedTemplates, ANameOrAFileIsFoundAndAnythingElseIsASentence) {
    const test_support::TempFolder folder;
    const fs::path mine = folder / "mine.json";
    test_support::write_file(mine, R"({"tracks": [{"curve": ["GRC", "GR"]}]})");
    EXPECT_EQ(find_template_file("porosity", SHIPPED), SHIPPED.front() / "porosity.json");
    EXPECT_EQ(find_template_file(mine.string(), SHIPPED), mine);
    EXPECT_EQ(load_log_template(mine.string(), SHIPPED).tracks.front().curve.mnemonics,
              (std::vector<std::string>{"GRC", "GR"}));
    EXPECT_EQ(failure_of([] { find_template_file("quad-combo", SHIPPED); }),
              "There is no template named quad-combo; the shipped templates are gr-resistivity, "
              "porosity, triple-combo.");
    EXPECT_EQ(failure_of([&] { find_template_file((folder / "none.json").string(), SHIPPED); }),
              "Template file " + (folder / "none.json").string() + " does not exist.");
    // A template file is read like the companion file: a fault names the file and its place.
    test_support::write_file(folder / "broken.json", "{\"tracks\": [\n}");
    EXPECT_EQ(failure_of([&] { load_log_template((folder / "broken.json").string(), SHIPPED); }),
              "Template file " + (folder / "broken.json").string() +
                  " is not valid JSON: unexpected text at line 2, column 1.");
    // Without the families beside the templates no template can be read.
    EXPECT_EQ(failure_of([&] { load_log_template(mine.string(), {folder.path()}); }),
              "The curve families of the templates are missing: " +
                  (folder.path() / "families" / "curve_families.json").string() + ".");
}

struct WellCase {
    const char* file;
    const char* template_name;
    const char* expected;
};

void PrintTo(const WellCase& c, std::ostream* os) {
    *os << c.template_name << " on " << c.file;
}

class ShippedTemplateOnFixture : public ::testing::TestWithParam<WellCase> {};

TEST_P(ShippedTemplateOnFixture, PicksTheVendorsCurvesWithLimitsInTheirUnits) {
    EXPECT_EQ(resolved(FIXTURES / GetParam().file, GetParam().template_name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    VendorWells, ShippedTemplateOnFixture,
    ::testing::Values(
        // Schlumberger export: edited gamma ray, hole caliper, array induction, CFCF and G/C3.
        WellCase{"dlis_export_feet.las", "triple-combo",
                 "GR_EDTC[0..150]+HCAL[6..16]+BS[6..16] ~GR_EDTC>75 | "
                 "AT90[0.2..2000]+AT30[0.2..2000]+AT10[0.2..2000] | "
                 "NPOR[0.45..-0.15]+RHOZ[1.95..2.95] ~RHOZ>NPOR | DTCO[140..40]"},
        WellCase{"dlis_export_feet.las", "porosity",
                 "GR_EDTC[0..150] ~GR_EDTC>75 | NPOR[0.45..-0.15] | RHOZ[1.95..2.95]+PEFZ[0..10] | "
                 "DTCO[140..40]"},
        // Flag curves first, GR holding only flags, all-null CALI, RHOB and DT beside the
        // curves with values.
        WellCase{"north_sea_flags_metres.las", "triple-combo",
                 "GRC[0..150]+BS[6..16] ~GRC>75 | RT[0.2..2000] | "
                 "NPHI[0.45..-0.15]+DEN[1.95..2.95] ~DEN>NPHI | AC[140..40]"},
        WellCase{"north_sea_flags_metres.las", "gr-resistivity",
                 "GRC[0..150] ~GRC>75 | RT[0.2..2000]"},
        // SI units: kg/m3 (K/M3), us/m, mm; a lower-case mnemonic.
        WellCase{"alberta_si_units.las", "triple-combo",
                 "GR[0..150]+CALI[152.4..406.4] ~GR>75 | ILD[0.2..2000] | "
                 "NPHI[0.45..-0.15]+RHOB[1950..2950] ~RHOB>NPHI | dt[460..130]"},
        WellCase{"alberta_si_units.las", "porosity",
                 "GR[0..150] ~GR>75 | NPHI[0.45..-0.15]+DPHI[0.45..-0.15] ~DPHI>NPHI | "
                 "RHOB[1950..2950] | dt[460..130]"},
        // Porosity in percent; a gamma ray in counts keeps automatic limits (rounded outward)
        // and loses the sand shading, whose cut-off is in API units.
        WellCase{
            "kansas_percent.las", "porosity",
            "GR[100..900] | NPLS[45..-15]+DPLS[45..-15] ~DPLS>NPLS | RHOB[1.95..2.95]+PE[0..10]"},
        WellCase{"kansas_percent.las", "gr-resistivity",
                 "GR[100..900] | ILD[0.2..2000]+ILM[0.2..2000]+SFL[0.2..2000]"}),
    [](const ::testing::TestParamInfo<WellCase>& info) {
        std::string name = std::string(info.param.file) + "_" + info.param.template_name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

class ShippedTemplateOnCorpus : public ::testing::TestWithParam<WellCase> {};

TEST_P(ShippedTemplateOnCorpus, PicksTheCurvesOfPublicWells) {
    const fs::path las = CORPUS / "wild" / GetParam().file;
    if (!fs::exists(las)) {
        GTEST_SKIP() << "the shared corpus of public LAS files is not present";
    }
    EXPECT_EQ(resolved(las, GetParam().template_name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PublicWells, ShippedTemplateOnCorpus,
    ::testing::Values(
        // The North Sea well that opens on CARB_FLAG and COAL_FLAG in file order.
        WellCase{"Philliec459__Open-Source-Petrophysics/Bakken_Merged_las_sent_to_GitHub/"
                 "petro_suite_merge_Geolog3_Statoil-Github/PetroSuite_Projects/Statoil/data/"
                 "15-9-19-A.las",
                 "triple-combo",
                 "GR[0..150]+CALI[6..16]+BS[6..16] ~GR>75 | RT[0.2..2000] | "
                 "NPHI[0.45..-0.15]+RHOB[1.95..2.95] ~RHOB>NPHI | DT[140..40]"},
        // Schlumberger DLIS-to-ASCII: GR_EDTC, AT90/AT30/AT10, NPOR, RHOZ, DTCO.
        WellCase{"Philliec459__Open-Source-Petrophysics/Bakken_Merged_las_sent_to_GitHub/Bakken/"
                 "AIG-CND-SON1.las",
                 "triple-combo",
                 "GR_EDTC[0..150]+BS[6..16] ~GR_EDTC>75 | "
                 "AT90[0.2..2000]+AT30[0.2..2000]+AT10[0.2..2000] | "
                 "NPOR[0.45..-0.15]+RHOZ[1.95..2.95] ~RHOZ>NPOR | DTCO[140..40]"},
        WellCase{"Philliec459__Open-Source-Petrophysics/Bakken_Merged_las_sent_to_GitHub/Bakken/"
                 "AIG-CND.las",
                 "porosity",
                 "GR_EDTC[0..150] ~GR_EDTC>75 | NPOR[0.45..-0.15]+DPHZ[0.45..-0.15] ~DPHZ>NPOR | "
                 "RHOZ[1.95..2.95]+PEFZ[0..10]"},
        // Petrel export of a truncated FORCE well: CALI, NPHI, RHOB and DTC hold no value in
        // its rows, so the caliper, porosity and sonic slots stay empty.
        WellCase{"iGeophysix__gamma/components/domain/tests/test_data/small_file.las",
                 "triple-combo",
                 "GR[0..150]+BS[6..16] ~GR>75 | RDEP[0.2..2000]+RMED[0.2..2000]+RSHA[0.2..2000]"},
        // Nova Scotia offshore in SI: BS and CALI in MM, RHOB in K/M3, DT4P in US/M.
        WellCase{"scienxlab__datasets/cnsopb/ALMA_3_D399_SON_DEN_NEUT_2393-3388M_LAS.las",
                 "triple-combo",
                 "GR[0..150]+CALI[152.4..406.4]+BS[152.4..406.4] ~GR>75 | "
                 "NPOR[0.45..-0.15]+RHOB[1950..2950] ~RHOB>NPOR | DT4P[460..130]"},
        // Alberta: DENS in KG/M3 and PHIN in FRAC.
        WellCase{"JustinGOSSES__predictatops/demo/mannville_demo_data/OilSandsDB/"
                 "excluded_problem_wells/AA-03-01-092-09W4-0.LAS",
                 "triple-combo",
                 "GR[0..150] ~GR>75 | RESD[0.2..2000] | PHIN[0.45..-0.15]+DENS[1950..2950] "
                 "~DENS>PHIN"},
        // Kansas (KGS) in percent: NPHI and DPHI in %, RT90 family of Halliburton.
        WellCase{"agilescientific__welly/tutorial/data/Wellington_feet.las", "porosity",
                 "GR[0..150] ~GR>75 | NPHI[45..-15]+DPHI[45..-15] ~DPHI>NPHI | "
                 "RHOB[1.95..2.95]+PE[0..10]"},
        WellCase{"laslibs__las-js/src/__test__/sample/1046943371.las", "triple-combo",
                 "GR[0..150]+CALN[6..16] ~GR>75 | ILD[0.2..2000]+ILM[0.2..2000]+SFL[0.2..2000] | "
                 "NPLS[45..-15]+RHOB[1.95..2.95] ~RHOB>NPLS"},
        // Volve composite with Norwegian short names: AC, DEN, NEU in %.
        WellCase{"andymcdgeo__Petrophysics-Python-Series/Data/15-9-19_SR_COMP.LAS", "triple-combo",
                 "GR[0..150]+CALI[6..16] ~GR>75 | RDEP[0.2..2000]+RMED[0.2..2000] | "
                 "NEU[45..-15]+DEN[1.95..2.95] ~DEN>NEU | AC[140..40]"},
        // USGS: parenthesised mnemonics GAM(NAT), RES(64N), RES(16N).
        WellCase{"JustinGOSSES__wellio.js/assets/usgs_bad/1609901672340.las", "gr-resistivity",
                 "GAM(NAT)[0..150]+SP[-100..400] ~GAM(NAT)>75 | "
                 "IND_RES[0.2..2000]+RES(64N)[0.2..2000]+RES(16N)[0.2..2000]"},
        // No units at all: each curve's unit is read from its values, so the template's scales
        // and the neutron-density crossover hold as on a well that writes its units.
        WellCase{"Philliec459__Open-Source-Petrophysics/Sciw_GitHub/data/CHEVRON.LAS",
                 "triple-combo",
                 "GR[0..150]+CALI[6..16] ~GR>75 | ILD[0.2..2000]+ILM[0.2..2000]+SFLU[0.2..2000] | "
                 "NPHI[0.45..-0.15]+RHOB[1.95..2.95] ~RHOB>NPHI"}),
    [](const ::testing::TestParamInfo<WellCase>& info) {
        return "Well" + std::to_string(info.index) + "_" +
               std::string(info.param.template_name[0] == 't'   ? "triple_combo"
                           : info.param.template_name[0] == 'p' ? "porosity"
                                                                : "gr_resistivity");
    });

}  // namespace
}  // namespace strata
