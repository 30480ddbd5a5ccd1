// The full heading's fields: the shipped data file, what a well's ~Well and ~Parameter sections
// state of them (and what they leave out), the faults of a fields file, and the record's
// "heading" member read, written and refused.

#include "config/heading_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/companion_heading.h"
#include "config/companion_request.h"
#include "config/template_files.h"
#include "support/plot_requests.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

const fs::path SHIPPED = fs::path(STRATA_SOURCE_DIR) / "templates";

LasDataSet well_of(std::vector<LasHeaderItem> well, std::vector<LasHeaderItem> parameters) {
    LasDataSet data;
    data.well = std::move(well);
    data.well.push_back({"NULL", "", "-999.25", "Null"});
    data.parameters = std::move(parameters);
    return data;
}

// The entries of the block titled `title`, as "label=value".
std::vector<std::string> entries_of(const std::vector<HeadingBlock>& blocks,
                                    const std::string& title) {
    std::vector<std::string> texts;
    for (const HeadingBlock& block : blocks) {
        if (block.title == title) {
            for (const HeadingEntry& entry : block.entries) {
                texts.push_back(entry.label + "=" + entry.value);
            }
        }
    }
    return texts;
}

TEST(HeadingFields, TheShippedFileLoadsWithEachMnemonicOnce) {
    const HeadingFields fields = load_template_heading_fields({SHIPPED});
    std::vector<std::string> titles;
    for (const HeadingSection& section : fields.sections) {
        titles.push_back(section.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Well", "Elevations", "Run", "Mud", "Remarks"}));
}

TEST(HeadingFields, AWellStatesOnlyWhatItsSectionsSayAsTheySayIt) {
    const HeadingFields fields = load_heading_fields(SHIPPED / "families/heading_fields.json");
    const LasDataSet well =
        well_of({{"COMP", "", "ACME OIL", "Company"},
                 {"FLD", "", "", "Field: blank"},
                 {"STAT", "", "unknown", "State: says nothing"},
                 {"CNTY", "", "-999.2500", "County: the NULL as another number"},
                 {"srvc", "", "Logging & Co", "Service company, lower case"},
                 {"DATE", "", "2019-03-14", "Log date"}},
                {{"EKB", "FT", "6756", "Kelly bushing"},
                 {"BS", "IN", "8.5", "Bit size"},
                 {"RMS", "OHMM", "3.5", "Mud"},
                 {"MST", "DEGF", "66", "Mud temperature"},
                 {"RMFS", "OHMM", "3.0", "Filtrate, no temperature"},
                 {"TLI", "FT", "1200", "Top logged, no bottom"},
                 {"MUD", "", "GEL", "Mud type"},
                 {"DFT", "", "N/A", "Mud type, first spelling, says nothing"},
                 {"R2", "", "SECOND REMARK", "Remarks 2"},
                 {"R1", "", "FIRST REMARK", "Remarks 1"},
                 {"DATE", "", "2020-01-01", "A parameter's date: the ~Well one is given"}});
    const std::vector<HeadingBlock> blocks = stated_heading(well, fields);
    EXPECT_EQ(entries_of(blocks, "Well"),
              (std::vector<std::string>{"Company=ACME OIL", "Service company=Logging & Co",
                                        "Date=2019-03-14"}));
    EXPECT_EQ(entries_of(blocks, "Elevations"), (std::vector<std::string>{"KB=6756 FT"}));
    // The top logged without its bottom is no logged interval.
    EXPECT_EQ(entries_of(blocks, "Run"), (std::vector<std::string>{"Bit size=8.5 IN"}));
    EXPECT_EQ(entries_of(blocks, "Mud"),
              (std::vector<std::string>{"Mud type=GEL", "Rm=3.5 OHMM @ 66 DEGF", "Rmf=3.0 OHMM"}));
    // Remarks in the order of the lines' numbers, each a line of its own.
    EXPECT_EQ(entries_of(blocks, "Remarks"),
              (std::vector<std::string>{"Remarks=FIRST REMARK", "Remarks=SECOND REMARK"}));
    // A file that states nothing of them has no heading at all.
    EXPECT_TRUE(stated_heading(well_of({{"FLD", "", "NONE", ""}}, {}), fields).empty());
}

TEST(HeadingFields, AFaultyFieldsFileIsNamedInOneSentence) {
    const struct {
        const char* text;
        const char* sentence;
    } cases[] = {
        {R"({})", "Fields must hold a list of sections."},
        {R"({"sections": [{"fields": [{"label": "A", "mnemonics": ["X"]}]}]})",
         "Fields section 1 must have a text title."},
        {R"({"sections": [{"title": "W", "fields": [{"label": "A", "mnemonics": []}]}]})",
         "Fields section 1 field 1 mnemonics must be a list of mnemonics."},
        {R"({"sections": [{"title": "W", "fields": [{"label": "A", "mnemonics": ["X"],
             "pair": ["Y"]}]}]})",
         "Fields section 1 field 1 must have a text pair_word."},
        {R"({"sections": [{"title": "W", "fields": [{"label": "A", "mnemonics": ["FL"]},
             {"label": "B", "mnemonics": ["fl"]}]}]})",
         "Fields lists the mnemonic fl twice."},
        {R"({"sections": [{"title": "W", "fields": [{"label": "A", "mnemonics": ["TD"],
             "total_depth": "both"}]}]})",
         "Fields section 1 field 1 total_depth must be logger or driller."},
    };
    for (const auto& c : cases) {
        try {
            heading_fields_from_json(CompanionJson::parse(c.text), "Fields");
            ADD_FAILURE() << c.text;
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), c.sentence);
        }
    }
    try {
        load_template_heading_fields({fs::path("nowhere")});
        ADD_FAILURE();
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(),
                     "The heading fields of the templates are missing: "
                     "nowhere/families/heading_fields.json.");
    }
}

TEST(HeadingFields, TotalDepthsComeTheLoggersFirstAsTheFileWritesThem) {
    const HeadingFields fields = load_heading_fields(SHIPPED / "families/heading_fields.json");
    const LasDataSet well = well_of({{"TD", "FT", "9150.0", "Total depth"},
                                     {"tdd", "", "9815'", "Driller, lower case"},
                                     {"TDL", "FT", "", "Logger: blank"}},
                                    {{"LFR1", "", "9812'", "Logger's first reading"}});
    EXPECT_EQ(stated_total_depths(well, fields),
              (std::vector<StatedTotalDepth>{
                  {"LFR1", "9812'", ""}, {"tdd", "9815'", ""}, {"TD", "9150.0", "FT"}}));
    EXPECT_TRUE(stated_total_depths(well_of({{"STRT", "FT", "100", ""}}, {}), fields).empty());
}

const LasInspection WELL{{"GR"}, 1000.0, 2500.0, DepthUnit::Feet};

TEST(HeadingMember, IsReadWrittenOnlyWhenFullAndRefusedOtherwise) {
    PlotRequest request = test_support::plot_request("A-1.las", 1000.0, 2500.0, DepthUnit::Feet, 5,
                                                     {test_support::track("GR")});
    const CompanionJson plain = request_json(request);
    EXPECT_FALSE(plain.contains("heading")) << "a record without it keeps its bytes";
    EXPECT_EQ(request_from_json(plain, "A-1.las", WELL).heading, HeadingStyle::None);

    request.heading = HeadingStyle::Full;
    const CompanionJson full = request_json(request);
    EXPECT_EQ(full.at("heading"), "full");
    EXPECT_EQ(request_from_json(full, "A-1.las", WELL), request);

    CompanionJson none = full;
    none["heading"] = "none";
    EXPECT_EQ(request_from_json(none, "A-1.las", WELL).heading, HeadingStyle::None);
    for (const CompanionJson& bad :
         {CompanionJson("Full"), CompanionJson(true), CompanionJson(1)}) {
        CompanionJson data = full;
        data["heading"] = bad;
        try {
            request_from_json(data, "A-1.las", WELL);
            ADD_FAILURE() << bad.dump();
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(),
                         "Configuration member heading must be \"full\" or \"none\".");
        }
    }
}

}  // namespace
}  // namespace strata
