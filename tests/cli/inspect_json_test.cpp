// The object `inspect` prints: the well's members in a fixed order, then its notes.

#include "cli/inspect_json.h"

#include <gtest/gtest.h>

namespace strata::cli {
namespace {

const LasInspection WELL{{"GR", "GR:2"}, 1000.0, 1100.5, DepthUnit::Feet};

TEST(InspectionJson, ListsTheNotesAsSubjectAndSentenceAfterTheWellInTheirOrder) {
    const Notes notes = {{"GR:2", "repeated mnemonic GR renamed GR:2."},
                         {"", "A note without a subject."}};
    EXPECT_EQ(inspection_json(WELL, notes).dump(),
              R"({"curves":["GR","GR:2"],"depth_min":1000.0,"depth_max":1100.5,)"
              R"("depth_unit":"ft","notes":[)"
              R"({"subject":"GR:2","sentence":"repeated mnemonic GR renamed GR:2."},)"
              R"({"subject":"","sentence":"A note without a subject."}]})");
}

TEST(InspectionJson, AWellWithoutNotesHasAnEmptyList) {
    const nlohmann::ordered_json json = inspection_json(WELL, {});
    ASSERT_TRUE(json.contains("notes"));
    EXPECT_TRUE(json["notes"].is_array());
    EXPECT_TRUE(json["notes"].empty());
}

}  // namespace
}  // namespace strata::cli
