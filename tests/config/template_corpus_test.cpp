// Every shipped template resolved on every LAS file of the shared corpus of public wells (skipped
// where the corpus is absent), and the rules a reader relies on checked on all of them: no
// measurement track on a flag curve, one scale for the resistivities of a track, a neutron read
// in fraction or percent on the template's reversed scale, automatic limits around the curve's
// extremes, and every note a sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/las_inspection.h"
#include "config/template_files.h"
#include "config/template_resolution.h"
#include "config/unit_placement.h"
#include "las/las_reader.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

const std::vector<fs::path> SHIPPED{fs::path(STRATA_SOURCE_DIR) / "templates"};
const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

std::vector<fs::path> las_files_under(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (entry.is_regular_file() && extension == ".las") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every pair of limits a template gives: a curve on other limits is on automatic ones.
std::vector<CurveLimits> template_limits(const LogTemplate& log_template) {
    std::vector<CurveLimits> limits;
    const auto add = [&](const std::vector<UnitLimits>& given) {
        for (const UnitLimits& entry : given) {
            limits.push_back(entry.limits);
        }
    };
    for (const TemplateTrack& track : log_template.tracks) {
        add(track.limits);
        for (const TemplateOverlay& overlay : track.overlays) {
            add(overlay.limits);
        }
    }
    return limits;
}

struct Counts {
    int wells = 0;
    int unreadable = 0;
    int resolutions = 0;
    int without_tracks = 0;
    int tracks = 0;
    int curves = 0;
    int slots_dropped = 0;
    int units_read_from_values = 0;
};

struct DrawnCurve {
    std::string mnemonic;
    std::optional<CurveLimits> limits;
    HorizontalScale scale;
};

void check_well(const std::string& name, const LasDataSet& well, const LasInspection& inspection,
                Counts& counts) {
    for (const std::string& template_name : template_names(SHIPPED)) {
        const LogTemplate log_template = load_log_template(template_name, SHIPPED);
        const CurveFamilies& families = log_template.families;
        const std::vector<CurveLimits> given = template_limits(log_template);
        const std::string where = template_name + " on " + name;
        ++counts.resolutions;
        TemplateTracks resolved;
        try {
            resolved =
                resolve_template(log_template, well, inspection.depth_min, inspection.depth_max);
        } catch (const UserError&) {
            ++counts.without_tracks;
            continue;
        }
        for (const Note& note : resolved.notes) {
            EXPECT_FALSE(note.subject.empty()) << where << ": " << note_text(note);
            EXPECT_TRUE(note.sentence.size() > 1 && note.sentence.back() == '.')
                << where << ": " << note_text(note);
            const std::string& s = note.sentence;
            counts.slots_dropped += s.find("no candidate") == 0 || s.find("its candidate") == 0;
            counts.units_read_from_values += s.find("from its values") != std::string::npos ||
                                             s.find("but its values are") != std::string::npos;
        }
        for (const TrackRequest& track : resolved.tracks) {
            ++counts.tracks;
            std::vector<DrawnCurve> drawn{{track.curve, track.limits, track.horizontal_scale}};
            for (const OverlayRequest& overlay : track.overlays) {
                drawn.push_back({overlay.curve, overlay.limits,
                                 overlay.horizontal_scale.value_or(track.horizontal_scale)});
            }
            const DrawnCurve* resistivity = nullptr;
            for (const DrawnCurve& curve : drawn) {
                ++counts.curves;
                const LasCurve& data = well.curve(curve.mnemonic);
                const MnemonicFamily* family = families.family_of_mnemonic(curve.mnemonic);
                const std::string family_name = family == nullptr ? "" : family->name;
                const std::vector<double> values =
                    values_between(well, data, inspection.depth_min, inspection.depth_max);
                if (family != nullptr && family->refuse_flags) {
                    EXPECT_FALSE(
                        is_flag_between(well, data, inspection.depth_min, inspection.depth_max))
                        << where << ": " << curve.mnemonic << " is a flag";
                }
                if (family_name.rfind("resistivity", 0) == 0 &&
                    curve.scale == HorizontalScale::Log) {
                    if (resistivity != nullptr) {
                        EXPECT_EQ(curve.limits, resistivity->limits)
                            << where << ": " << curve.mnemonic << " beside "
                            << resistivity->mnemonic;
                    }
                    resistivity = resistivity == nullptr ? &curve : resistivity;
                }
                if (family_name == "neutron" && !values.empty()) {
                    std::vector<double> sorted = values;
                    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2,
                                     sorted.end());
                    const UnitPlacement unit =
                        place_unit(data, sorted[sorted.size() / 2], family, families);
                    if (unit.unit != nullptr && unit.unit->name.rfind("porosity_", 0) == 0 &&
                        track.curve == curve.mnemonic) {
                        EXPECT_TRUE((curve.limits == CurveLimits{0.45, -0.15}) ||
                                    (curve.limits == CurveLimits{45, -15}))
                            << where << ": neutron " << curve.mnemonic;
                    }
                }
                const bool automatic = !curve.limits || std::find(given.begin(), given.end(),
                                                                  *curve.limits) == given.end();
                if (automatic && curve.limits && !values.empty()) {
                    for (const double value : values) {
                        if (curve.scale == HorizontalScale::Log && value <= 0.0) {
                            continue;
                        }
                        const double low = std::min(curve.limits->left, curve.limits->right);
                        const double high = std::max(curve.limits->left, curve.limits->right);
                        if (value < low || value > high) {
                            ADD_FAILURE() << where << ": " << curve.mnemonic << " value " << value
                                          << " outside its automatic limits";
                            break;
                        }
                    }
                }
            }
        }
    }
}

TEST(TemplateCorpus, EveryShippedTemplateOnEveryPublicWellKeepsItsRules) {
    if (!fs::is_directory(CORPUS)) {
        GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
    }
    Counts counts;
    for (const char* folder : {"wild", "wells", "lasio-examples"}) {
        if (!fs::is_directory(CORPUS / folder)) {
            continue;
        }
        for (const fs::path& path : las_files_under(CORPUS / folder)) {
            LasDataSet well;
            LasInspection inspection;
            try {
                well = read_las(path);
                inspection = inspect_las(well);
            } catch (const UserError&) {
                ++counts.unreadable;
                continue;
            }
            ++counts.wells;
            check_well(fs::relative(path, CORPUS).generic_string(), well, inspection, counts);
        }
    }
    std::cout << "wells " << counts.wells << ", skipped (unreadable or not plottable) "
              << counts.unreadable << ", template resolutions " << counts.resolutions
              << " (no track " << counts.without_tracks << "), tracks " << counts.tracks
              << ", curves " << counts.curves << ", slots dropped " << counts.slots_dropped
              << ", units read from values " << counts.units_read_from_values << "\n";
    EXPECT_GT(counts.wells, 250);
    EXPECT_GT(counts.tracks, counts.wells);
}

}  // namespace
}  // namespace strata
