// Companion files that try to break the configuration loader: JSON nested a million levels deep,
// whole or inside an otherwise valid record. The loader refuses them before parsing, with a
// sentence, and leaves the file as it was.
#include <gtest/gtest.h>

#include <string>

#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "hardening_support.h"

namespace strata::hardening {
namespace {

TEST(HostileConfig, ACompanionFileNestedAMillionLevelsDeepIsRefusedBeforeParsing) {
    const TempFolder folder;
    const fs::path las = folder / "well.las";
    write_file(las,
               "~Version\nVERS. 2.0 :\nWRAP. NO :\n~Well\nNULL. -999.25 :\n~Curve\nDEPT.FT :\n"
               "GR.API :\n~A\n1000 50\n1001 60\n");
    const LasInspection well = inspect_las(las);
    const std::size_t million = 1'000'000;
    const std::string deep = std::string(million, '[') + std::string(million, ']');
    const std::string valid_record =
        R"({"schema_version": 1, "source_las": "well.las", "depth_start": 1000.0,
            "depth_end": 1001.0, "vertical_scale": 5,
            "tracks": [{"curve": "GR", "scale": "linear", "type": "auto"}])";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"an array a million levels deep", deep},
        {"objects a million levels deep",
         [&] {
             std::string text;
             for (std::size_t i = 0; i < million; ++i) text += "{\"a\":";
             return text + "1" + std::string(million, '}');
         }()},
        {"a valid record with a deep member", valid_record + ", \"notes\": " + deep + "}"},
        {"a million brackets never closed", std::string(million, '[')},
    };
    const fs::path json = folder / "well.json";
    for (const auto& c : cases) {
        write_file(json, c.text);
        EXPECT_EQ(user_error_of([&] { load_companion(las, well); }),
                  "Companion JSON file " + json.string() +
                      " is not a plot configuration: its JSON values are nested more than 256 "
                      "levels deep.")
            << c.name;
        EXPECT_EQ(read_file(json), c.text) << c.name;
    }
    // The same record without the deep member loads.
    write_file(json, valid_record + "}");
    EXPECT_TRUE(load_companion(las, well).existed);
}

}  // namespace
}  // namespace strata::hardening
