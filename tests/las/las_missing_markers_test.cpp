#include "las/las_missing_markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace strata {
namespace {

constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();

// The samples as text, NaN as "-": easy to compare and to read in a failure.
std::string shown(const std::vector<double>& samples) {
    std::string text;
    for (const double value : samples) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::isnan(value) ? "-" : std::to_string(value);
    }
    return text;
}

struct MarkerCase {
    const char* what;
    std::vector<double> samples;
    std::optional<double> declared_null;
    std::vector<double> expected;
    std::vector<std::string> sentences;
};

TEST(MissingMarkers, AMarkerFarOutsideTheCurveReadsAsMissingAndOneInsideItStays) {
    const MarkerCase cases[] = {
        {"a gamma ray with -9999 where NULL is -999.25",
         {45, 60, -9999, -9999, 80},
         -999.25,
         {45, 60, NAN_, NAN_, 80},
         {"-9999, a usual missing-value marker the file does not declare, read as missing at 2 "
          "stations."}},
        {"no NULL declared: -999.25 in a density",
         {2.3, -999.25, 2.5},
         std::nullopt,
         {2.3, NAN_, 2.5},
         {"-999.25, a usual missing-value marker the file does not declare, read as missing at 1 "
          "station."}},
        {"two markers in one curve, each said",
         {0.25, 999.25, -9999, 0.3},
         -999.25,
         {0.25, NAN_, NAN_, 0.3},
         {"999.25, a usual missing-value marker the file does not declare, read as missing at 1 "
          "station.",
          "-9999, a usual missing-value marker the file does not declare, read as missing at 1 "
          "station."}},
        {"a curve of nothing but the marker",
         {-9999, -9999, NAN_},
         -999.25,
         {NAN_, NAN_, NAN_},
         {"-9999, a usual missing-value marker the file does not declare, read as missing at 2 "
          "stations."}},
        {"every station the marker",
         {-9999, -9999},
         std::nullopt,
         {NAN_, NAN_},
         {"-9999, a usual missing-value marker the file does not declare, read as missing at "
          "every station."}},
        {"an all-positive curve with a wide spike still clears a negative marker",
         {3.8, 120, 1567, -999},
         -9999.25,
         {3.8, 120, 1567, NAN_},
         {"-999, a usual missing-value marker the file does not declare, read as missing at 1 "
          "station."}},
        {"an SP of -1000 to -800 mV keeps its -999",
         {-1000, -999, -800},
         -999.25,
         {-1000, -999, -800},
         {}},
        {"a tension of 2000-12000 lb keeps its 9999",
         {2000, 9999, 12000},
         -999.25,
         {2000, 9999, 12000},
         {}},
        {"a sonic beside its marker by less than its own size keeps it",
         {-500, 10, -999},
         {},
         {-500, 10, -999},
         {}},
        {"no marker at all", {1, 2, 3}, {}, {1, 2, 3}, {}},
        {"an empty curve", {}, {}, {}, {}},
        {"nothing but NaN", {NAN_, NAN_}, {}, {NAN_, NAN_}, {}},
    };
    for (const MarkerCase& c : cases) {
        LasCurve curve{"GR", "GAPI", "", c.samples};
        const Notes notes = clear_undeclared_markers(curve, c.declared_null);
        EXPECT_EQ(shown(curve.samples), shown(c.expected)) << c.what;
        std::vector<std::string> sentences;
        for (const Note& note : notes) {
            EXPECT_EQ(note.subject, "GR") << c.what;
            sentences.push_back(note.sentence);
        }
        EXPECT_EQ(sentences, c.sentences) << c.what;
    }
}

TEST(MissingMarkers, TheUsualMarkersAreThoseOfPublicFilesOfBothSigns) {
    for (const double marker : {-999.25, -999.0, -9999.0, -9999.25, -99999.0}) {
        for (const double value : {marker, -marker}) {
            LasCurve curve{"X", "", "", {0.5, value, 0.6}};
            const Notes notes = clear_undeclared_markers(curve, std::nullopt);
            EXPECT_TRUE(std::isnan(curve.samples[1])) << value;
            EXPECT_EQ(notes.size(), 1u) << value;
        }
    }
    // Numbers near a marker are measurements.
    LasCurve curve{"X", "", "", {0.5, -999.5, -9998, 0.6}};
    EXPECT_TRUE(clear_undeclared_markers(curve, std::nullopt).empty());
    EXPECT_EQ(curve.samples[1], -999.5);
}

}  // namespace
}  // namespace strata
