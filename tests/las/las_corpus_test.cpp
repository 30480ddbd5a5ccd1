// Real LAS files: the small lasio examples kept in tests/data/las (always), and the shared corpus
// of public files with its table of facts (when present beside the checkout).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "las/las_missing_markers.h"
#include "las/las_reader.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

// Both folders come from macros set by the build. The fixtures must be there, while the tests on
// the corpus skip themselves when it is absent.
const fs::path FIXTURES = fs::path(STRATA_TEST_DATA_DIR) / "las" / "lasio";
const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

// Gives a value only when the whole text is a number: "910.0" gives 910, while "time", "" and a
// number with letters after it give nothing. from_chars ignores the locale, so the decimal mark is
// a point on any machine.
std::optional<double> number(const std::string& text) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The outcome of reading one file: the data set, or the error sentence.
struct Outcome {
    // Set only when the read succeeded; otherwise `error` holds the sentence. Callers test this
    // before they dereference it.
    std::optional<LasDataSet> data;
    std::string error;
};

// Catches UserError alone. Any other exception escapes and fails the test, because a bad file must
// end in a sentence for the user.
Outcome read(const fs::path& path) {
    Outcome outcome;
    try {
        outcome.data = read_las(path);
    } catch (const UserError& e) {
        outcome.error = e.what();
    }
    return outcome;
}

// The minimum length does two jobs: it rejects a bare word and it makes front() and back() valid.
bool is_sentence(const std::string& text) {
    return text.size() > 10 && std::isupper(static_cast<unsigned char>(text.front())) &&
           text.back() == '.';
}

// Searches subfolders and takes the extension in either case, since the corpus holds both .las and
// .LAS files. The order of directory iteration is unspecified, so the sort makes failures appear
// in the same order on each run.
std::vector<fs::path> las_files_under(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() &&
            ascii_equal_ignoring_case(entry.path().extension().string(), ".las")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Skips NaN and infinities, so missing index values do not disturb the result: {NaN, 3, 1} gives
// 1. With no finite value it returns INFINITY, which equals no expected number.
double finite_min(const std::vector<double>& v) {
    double m = INFINITY;
    for (double x : v) m = std::isfinite(x) ? std::min(m, x) : m;
    return m;
}
// Mirrors finite_min, with -INFINITY as the result when no value is finite.
double finite_max(const std::vector<double>& v) {
    double m = -INFINITY;
    for (double x : v) m = std::isfinite(x) ? std::max(m, x) : m;
    return m;
}

// What a file must give: counts and index values; an index text that is no number (a time)
// must read as NaN.
struct Expected {
    // Counts the index as a curve, as LasDataSet does.
    std::size_t curves;
    std::size_t stations;
    // Kept as text, so that a time can stand here as well as a number. An empty text means that
    // the value is not checked.
    std::string first, last, least, greatest;
    // An empty or non-numeric text turns off the search for surviving NULL values.
    std::string null;
};

// Compares one data set with its expected facts and goes on after a mismatch, so a single run
// reports each difference. `name` is only used in the messages.
void check(const LasDataSet& data, const Expected& e, const std::string& name) {
    EXPECT_EQ(data.curves.size(), e.curves) << name;
    EXPECT_EQ(data.station_count(), e.stations) << name;
    for (const LasCurve& curve : data.curves) {
        // The curves are columns of one table, so each must be as long as the index.
        EXPECT_EQ(curve.samples.size(), data.station_count()) << name << " " << curve.mnemonic;
    }
    // Without stations the index is empty, and front() and back() below would be undefined.
    if (data.station_count() == 0) {
        return;
    }
    // Three outcomes: an empty text checks nothing, a number must match, and other text must have
    // been read as NaN.
    const auto expect_value = [&](const std::string& text, double actual, const char* what) {
        if (text.empty()) {
            return;
        }
        if (const std::optional<double> value = number(text)) {
            // Exact equality is meant: the text and the file's value must round to the same
            // nearest double, so a reader that is off in the last bit fails.
            EXPECT_EQ(actual, *value) << name << " " << what;
        } else {
            EXPECT_TRUE(std::isnan(actual)) << name << " " << what << " " << text;
        }
    };
    expect_value(e.first, data.index().front(), "first index");
    expect_value(e.last, data.index().back(), "last index");
    // Extremes are compared only when the least one is a number; an index of times has no finite
    // values to compare.
    if (number(e.least)) {
        expect_value(e.least, finite_min(data.index()), "least index");
        expect_value(e.greatest, finite_max(data.index()), "greatest index");
    }
    // The NULL value never survives as a number: it reads as NaN everywhere.
    if (const std::optional<double> null = number(e.null)) {
        // The index is among these curves, so it is searched too. In index_null.las the NULL value
        // 999.25 lies between the first and last index, 999.0 and 999.5, and still must not remain
        // as a number. NaN equals nothing, so replaced values are not counted.
        for (const LasCurve& curve : data.curves) {
            EXPECT_EQ(std::count(curve.samples.begin(), curve.samples.end(), *null), 0)
                << name << " " << curve.mnemonic << " holds the NULL value";
        }
    }
}

// ---- The fixtures kept with the tests -------------------------------------------------------

struct FixtureCase {
    // Relative to FIXTURES.
    const char* file;
    // Left empty for a file that must fail, because the test then compares the sentence only.
    Expected expected;
    const char* error;  // nullptr when the file reads
    // Empty when the names are not checked; the default lets most rows leave it out.
    std::vector<std::string> mnemonics = {};
};

// The four index texts stand in the order first, last, least, greatest. Many of these files run
// upwards, so 1670.0 is both first and greatest while 1669.75 is last and least. Of two curves
// with one name, the first keeps it and the second gets ":2", as in SFLU and SFLU:2; curves
// without a name become UNKNOWN and are numbered the same way.
std::vector<FixtureCase> fixture_cases() {
    return {
        {"sample_wrapped.las", {36, 5, "910.0", "909.5", "909.5", "910.0", "-999.25"}, nullptr},
        {"encodings_utf16lebom.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"encodings_utf16be.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"encodings_cp1252.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"encodings_utf8wbom.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"mnemonic_duplicate.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr,
         {"DEPT", "DT", "RHOB", "NPHI", "SFLU", "SFLU:2", "ILM", "ILD"}},
        {"mnemonic_missing_multiple.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr,
         {"DEPT", "DT", "RHOB", "NPHI", "UNKNOWN", "UNKNOWN:2", "ILM", "ILD"}},
        {"issue-264-dot-delimiter.las",
         {5, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr,
         {"DEPT", "Speed", "Cond.", "Gamma", "I. Res."}},
        {"null_policy_ind.las",
         {4, 10, "2450.0", "2454.5", "2450.0", "2454.5", "-999.25"},
         nullptr},
        {"null_policy_dashes.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"lasio_issue_271.las", {3, 5, "321.16", "2185.34", "321.16", "2185.34", "-9999"}, nullptr},
        {"sample_lastcolblanked.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"data_characters.las",
         {4, 2, "time", "time", "", "", "-999.25"},
         nullptr,
         {"TIME", "DATE", "DEPT", "ARC_GR_UNC_RT"}},
        {"sample_3.0_tab_dlm.las",
         {15, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"sample_2.0_universal_newline.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"},
         nullptr},
        {"skip_data_section_comments.las", {6, 4, "0.3", "0.6", "0.3", "0.6", "-999.25"}, nullptr},
        {"index_null.las", {4, 3, "999.0", "999.5", "999.0", "999.5", "999.25"}, nullptr},
        {"not_a_las_file.las",
         {},
         "The file is not a LAS file: it has no LAS sections (lines "
         "beginning with ~)."},
        {"null_policy_runon.las",
         {},
         "Line 33: the data row holds 6 values, but the file defines "
         "7 curves."},
    };
}

TEST(LasFixtures, TheKeptLasioExamplesReadAsTheyShould) {
    for (const FixtureCase& c : fixture_cases()) {
        const Outcome outcome = read(FIXTURES / c.file);
        if (c.error != nullptr) {
            // If the file reads after all, the error is empty and this comparison fails, so no
            // separate check is needed.
            EXPECT_EQ(outcome.error, c.error) << c.file;
            continue;
        }
        // Has to be an assertion that ends the test, since the next line dereferences the
        // optional.
        ASSERT_TRUE(outcome.data) << c.file << ": " << outcome.error;
        check(*outcome.data, c.expected, c.file);
        if (!c.mnemonics.empty()) {
            std::vector<std::string> mnemonics;
            for (const LasCurve& curve : outcome.data->curves) {
                mnemonics.push_back(curve.mnemonic);
            }
            EXPECT_EQ(mnemonics, c.mnemonics) << c.file;
        }
    }
}

// Curves are addressed by position here: curves[0] is the index, so curves[2] is the third column,
// and samples follow the order of the rows.
TEST(LasFixtures, MissingValueSpellingsAndTextReadAsNaN) {
    const LasDataSet dashes = read_las(FIXTURES / "null_policy_dashes.las");
    EXPECT_TRUE(std::isnan(dashes.curves[2].samples[0]));  // "-"
    EXPECT_EQ(dashes.curves[2].samples[1], -2550.0);       // a negative number, not a dash
    EXPECT_TRUE(std::isnan(dashes.curves[2].samples[2]));  // "--"
    EXPECT_TRUE(std::isnan(dashes.curves[5].samples[2]));  // the NULL value
    const LasDataSet ind = read_las(FIXTURES / "null_policy_ind.las");
    // This spelling is how older Windows C runtimes print an indeterminate number.
    EXPECT_TRUE(std::isnan(ind.curve("CN").samples[0]));  // "-1.#IND0000"
    const LasDataSet text = read_las(FIXTURES / "lasio_issue_271.las");
    for (const double v : text.curves[2].samples) {
        EXPECT_TRUE(std::isnan(v));  // pick names, quoted or not
    }
    EXPECT_TRUE(std::isnan(text.curves[1].samples[4]));  // -9999, the NULL value
}

// ---- The shared corpus ----------------------------------------------------------------------

struct FactRow {
    std::map<std::string, std::string> field;
    // Uses at(), so a column missing from the table's header throws instead of reading as an empty
    // text. It also works on a const row, where the map's own operator[] would not compile.
    const std::string& operator[](const std::string& key) const { return field.at(key); }
};

// Reads the tab-separated table into rows keyed by their "file" column. The first line names the
// columns, so their order is free, but "file" must be among them.
std::map<std::string, FactRow> load_facts() {
    std::map<std::string, FactRow> facts;
    std::ifstream in(CORPUS / "FACTS.tsv");
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, '\t');) {
        names.push_back(name);
    }
    while (std::getline(in, line)) {
        FactRow row;
        std::size_t start = 0;
        // Walks the line once, one step per column name. A line "a<tab>b" under three columns
        // gives "a", "b" and "", so short lines still fill each field; text past the last named
        // column is ignored.
        for (const std::string& name : names) {
            const std::size_t tab = line.find('\t', start);
            // At the last field there is no tab, and npos as the length takes the rest of the
            // line.
            row.field[name] = line.substr(start, tab == std::string::npos ? tab : tab - start);
            // Stops at the line's length, never beyond it: substr accepts that start and returns
            // "", but would throw for a larger one.
            start = tab == std::string::npos ? line.size() : tab + 1;
        }
        // Should a file be listed twice, the later row replaces the earlier one.
        facts[row["file"]] = row;
    }
    return facts;
}

// The files of the corpus that fail, each with its sentence: files without log curves, and
// broken files whose fault (and line) the sentence names.
const std::map<std::string, std::string>& expected_failures() {
    // Built on the first call and shared afterwards. The caller relies on this: it compares an
    // iterator from one call with end() from another, which is valid only within the same map.
    static const std::map<std::string, std::string> failures = [] {
        const std::string no_curves =
            "The LAS file holds no log curves: it has no ~Curve (or ~Log_Definition) section.";
        std::map<std::string, std::string> f = {
            {"lasio-examples/barebones.las", "The LAS file has no ~Version section."},
            {"lasio-examples/barebones2.las", "The LAS file has no ~Version section."},
            {"lasio-examples/comma_decimal_mark.las",
             "Line 45: the value '123,420' of curve SFLU is not a number."},
            {"lasio-examples/excess_curves.las",
             "Line 27: the data row holds 4 values, but the file defines 6 curves."},
            {"lasio-examples/header_only.las", "The LAS file has no ~ASCII data section (~A)."},
            {"lasio-examples/issue79.las", "The LAS file has no ~ASCII data section (~A)."},
            {"lasio-examples/issue83.las",
             "Line 27: the data row holds 4 values, but the file defines 6 curves."},
            {"lasio-examples/not_a_las_file.las",
             "The file is not a LAS file: it has no LAS sections (lines beginning with ~)."},
            {"lasio-examples/null_policy_runon.las",
             "Line 33: the data row holds 6 values, but the file defines 7 curves."},
            {"lasio-examples/sample_write_sect_widths_12.las",
             "Line 40: the data row holds 8 values, but the file defines 4 curves."},
            {"wild/agilescientific__welly/tutorial/data/P-135_cuttings.las", no_curves},
            {"wild/rodrigodub__Bolinha/test/KRC4400_8-4-4.las", no_curves},
        };
        // LAS 3.0 files holding other data sets (drilling, phases) but no log.
        for (const char* name : {"Curve-Param Error #1 (MS).LAS", "Curve-Param Error #2 (MS).LAS",
                                 "Curve-Param Error #3 (MS).LAS", "Curve-Param Error #4 (MS).LAS",
                                 "Curve-Param Error #5 (MS).LAS", "Curve-Param Error #6 (SS).LAS",
                                 "Curve-Param Error #7 (SS).LAS", "Curve-Param Error #9 (SS).LAS",
                                 "Curve-Param Error #10 (SS).LAS", "Curve-Param Error #12 (SS).LAS",
                                 "Curve-Param Error #13 (SS).LAS", "Curve-Param Error #14 (SS).LAS",
                                 "Curve-Param Error #15 (SS).LAS", "Curve-Param Error #16 (SS).LAS",
                                 "Curve-Param Unknown #1(SS).las",
                                 "Curve-Param Unknown #2 (SS).LAS", "Reshape Error #1 (SS).las",
                                 "Reshape Error #2 (SS).las", "Reshape Error #3 (SS).las"}) {
            // Numbers 8 and 11 of the series are not in the list because they do hold a log; their
            // counts are checked in FilesOtherReadersStumbleOverReadRight.
            f[std::string("lasio-examples/3.0/") + name] = no_curves;
        }
        return f;
    }();
    return failures;
}

// "disputed: a plain count of the file gives 38 curves and 9341.0 rows": the counts, when the
// row count is whole (a fractional one means a broken file).
std::optional<std::pair<std::size_t, std::size_t>> plain_count(const std::string& note) {
    const std::string key = "a plain count of the file gives ";
    const std::size_t at = note.find(key);
    // A note that is disputed for another reason has no count to offer, and the caller then checks
    // only that the file reads.
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // For "38 curves and 9341.0 rows" the extraction takes 38, skips "curves" and "and", and takes
    // 9341.0.
    std::istringstream in(note.substr(at + key.size()));
    double curves = 0;
    double rows = 0;
    std::string word;
    in >> curves >> word >> word >> rows;
    // The row count is read as a double for this test: 9341.0 passes, while 10.5 would give no
    // counts.
    if (rows != std::floor(rows)) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<std::size_t>(curves), static_cast<std::size_t>(rows));
}

// Tests that need the shared corpus use this fixture, so a checkout without it reports them as
// skipped, not failed.
class LasCorpus : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::is_directory(CORPUS) || !fs::exists(CORPUS / "FACTS.tsv")) {
            // A skip in SetUp also keeps the test body from running, so the bodies may open corpus
            // files without checking for them.
            GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
        }
    }
};

TEST_F(LasCorpus, EveryFileReadsOrFailsWithTheExpectedSentence) {
    const std::map<std::string, FactRow> facts = load_facts();
    std::size_t read_count = 0;
    for (const char* folder : {"lasio-examples", "wild", "not-las"}) {
        for (const fs::path& path : las_files_under(CORPUS / folder)) {
            // Forward slashes and a path relative to the corpus, the form of the keys in the list
            // of failures and in the facts table.
            const std::string name = fs::relative(path, CORPUS).generic_string();
            const Outcome outcome = read(path);
            const auto failure = expected_failures().find(name);
            // Handled before the other lists: these files must fail, but any proper sentence will
            // do, so they need no entry of their own.
            if (std::string(folder) == "not-las") {
                EXPECT_FALSE(outcome.data) << name;
                EXPECT_TRUE(is_sentence(outcome.error)) << name << ": " << outcome.error;
                continue;
            }
            // A listed file must fail with exactly its sentence. One that starts to read gives an
            // empty error and fails here, which shows that its entry is out of date.
            if (failure != expected_failures().end()) {
                EXPECT_EQ(outcome.error, failure->second) << name;
                continue;
            }
            // A file that fails without being listed ends the test here, with its sentence in the
            // message.
            ASSERT_TRUE(outcome.data) << name << ": " << outcome.error;
            // Counted before the facts are consulted, so files with disputed or absent facts count
            // as read too.
            ++read_count;
            const auto fact = facts.find(name);
            if (fact == facts.end()) {
                // A missing row fails the test but does not stop it, so one run names each file
                // that lacks facts.
                ADD_FAILURE() << name << " has no row in FACTS.tsv";
                continue;
            }
            const FactRow& row = fact->second;
            const std::string& note = row["note"];
            if (note.find("disputed") != std::string::npos) {
                // That reader is wrong here; a plain count of the file is the judge.
                if (const auto counts = plain_count(note)) {
                    EXPECT_EQ(outcome.data->curves.size(), counts->first) << name;
                    EXPECT_EQ(outcome.data->station_count(), counts->second) << name;
                }
                // Skips the table's own figures, which come from the reader in dispute.
                continue;
            }
            if (row["reference_reader"] != "ok") {
                continue;  // that reader failed; ours reads it (checked by hand: see below)
            }
            // The two counts are dereferenced without a test, so a row marked "ok" must hold
            // numbers in both columns. The index texts may be empty or times; check() deals with
            // those.
            check(*outcome.data,
                  Expected{static_cast<std::size_t>(*number(row["curves"])),
                           static_cast<std::size_t>(*number(row["stations"])), row["first_index"],
                           row["last_index"], row["index_min"], row["index_max"], row["null"]},
                  name);
        }
    }
    // Guards against a corpus that is only partly there: with few files the loop would pass and
    // prove little.
    EXPECT_GT(read_count, 100u);
}

TEST_F(LasCorpus, ColumnsNamedInACommentBeforeTheDataAreCurves) {
    const LasDataSet data = read_las(CORPUS / "wild/laslibs__las-js/src/__test__/sample_v3/E1.las");
    std::vector<std::string> names;
    for (const LasCurve& curve : data.curves) {
        names.push_back(curve.mnemonic);
    }
    // The order counts as well as the names: TRACK comes first and is therefore the index, which
    // is why the depths below are looked up by name.
    EXPECT_EQ(names, (std::vector<std::string>{"TRACK", "Survey", "DEPT", "INCL", "AZM", "TVD",
                                               "VS", "N/-S", "E/-W", "DLS"}));
    EXPECT_EQ(data.curve("DEPT").samples.front(), 102.64);
    EXPECT_EQ(data.curve("DEPT").samples.back(), 10307.13);
    EXPECT_EQ(data.curve("DLS").samples.back(), 0.31);
}

// Files the reference reader could not read, or read wrongly, checked against the files by hand.
TEST_F(LasCorpus, FilesOtherReadersStumbleOverReadRight) {
    struct Case {
        // Relative to CORPUS.
        const char* file;
        Expected expected;
    };
    // Where the four index texts are empty, only the counts, the equal lengths and a given NULL
    // value are checked. The last case shows an index that never changes: first, last, least and
    // greatest are all 1.
    const Case cases[] = {
        // Tab-separated header items without colons, NULL 0, a stray "~WELL" title in ~Curve,
        // header STRT/STOP/STEP contradicting data that ascend.
        {"wild/JustinGOSSES__wellio.js/assets/usgs_bad/260341080252801.19980915.NN.las",
         {4, 807, "3.9", "84.5", "3.9", "84.5", "0"}},
        // LAS 3.0 and LAS 2.0 with DLM COMMA; the 3.0 file's log data come after 30 sections.
        {"wild/agilescientific__welly/tutorial/data/Wellington_KGS-1-32-wDST2_LASv3.las",
         {38, 9341, "580.0", "5247.5", "580.0", "5247.5", "-999.25"}},
        {"wild/agilescientific__welly/tutorial/data/Wellington_feet.las",
         {38, 9341, "580.0", "5247.5", "580.0", "5247.5", "-999.25"}},
        {"wild/rodrigodub__Bolinha/test/v5-AIA1492.las", {5, 11, "", "", "", "", "-99999"}},
        // Column titles, a rule line and "~A" twice.
        {"lasio-examples/issue92.las", {16, 1, "27.5", "27.5", "27.5", "27.5", "-999.25"}},
        {"lasio-examples/sample_lastcolblanked.las",
         {8, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"}},
        {"lasio-examples/dodgy_param_sect.las", {8, 3, "", "", "", "", "-999.25"}},
        {"lasio-examples/3.0/Curve-Param Error #8 (SS).las", {10, 201, "", "", "", "", ""}},
        {"lasio-examples/3.0/Curve-Param Error #11 (SS).las", {31, 96, "", "", "", "", ""}},
        {"lasio-examples/3.0/sample_3.0.las",
         {15, 3, "1670.0", "1669.75", "1669.75", "1670.0", "-999.25"}},
        // Six curves declared (two of them bare words), ten columns named in the comment before
        // the data; the index is the first column, TRACK, 1 on every row.
        {"wild/laslibs__las-js/src/__test__/sample_v3/E1.las", {10, 105, "1", "1", "1", "1", ""}},
    };
    for (const Case& c : cases) {
        const Outcome outcome = read(CORPUS / c.file);
        ASSERT_TRUE(outcome.data) << c.file << ": " << outcome.error;
        check(*outcome.data, c.expected, c.file);
    }
}

// Every real file read with its data cut into small chunks on several threads gives what reading
// on one thread gives: the same header, curves and doubles bit for bit, or the same sentence.
TEST_F(LasCorpus, EveryFileReadsAlikeOnSeveralThreads) {
    const auto outcome_of = [](const std::string& bytes, const LasDataSplit& split) {
        Outcome outcome;
        try {
            outcome.data = parse_las(bytes, split);
        } catch (const UserError& e) {
            outcome.error = e.what();
        }
        return outcome;
    };
    const auto same_items = [](const std::vector<LasHeaderItem>& a,
                               const std::vector<LasHeaderItem>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.mnemonic == y.mnemonic && x.unit == y.unit && x.value == y.value &&
                   x.description == y.description;
        });
    };
    std::size_t compared = 0;
    for (const char* folder : {"lasio-examples", "wild", "not-las"}) {
        for (const fs::path& path : las_files_under(CORPUS / folder)) {
            const std::string name = fs::relative(path, CORPUS).generic_string();
            const std::string bytes = test_support::read_file(path);
            const Outcome single = outcome_of(bytes, {1, 1});
            for (const LasDataSplit split :
                 {LasDataSplit{3, 1}, LasDataSplit{2, 64}, LasDataSplit{4, 4096}}) {
                const Outcome parallel = outcome_of(bytes, split);
                const std::string how = name + " in chunks of " + std::to_string(split.chunk_bytes);
                ASSERT_EQ(parallel.error, single.error) << how;
                if (!single.data) {
                    continue;
                }
                ASSERT_TRUE(parallel.data) << how;
                const LasDataSet& a = *parallel.data;
                const LasDataSet& b = *single.data;
                EXPECT_TRUE(same_items(a.version, b.version)) << how;
                EXPECT_TRUE(same_items(a.well, b.well)) << how;
                EXPECT_TRUE(same_items(a.parameters, b.parameters)) << how;
                EXPECT_EQ(a.notes, b.notes) << how;
                ASSERT_EQ(a.curves.size(), b.curves.size()) << how;
                for (std::size_t c = 0; c < a.curves.size(); ++c) {
                    EXPECT_EQ(a.curves[c].mnemonic, b.curves[c].mnemonic) << how;
                    EXPECT_EQ(a.curves[c].unit, b.curves[c].unit) << how;
                    EXPECT_EQ(a.curves[c].description, b.curves[c].description) << how;
                    const std::vector<double>& x = a.curves[c].samples;
                    const std::vector<double>& y = b.curves[c].samples;
                    EXPECT_TRUE(x.size() == y.size() &&
                                (x.empty() ||
                                 std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0))
                        << how << " " << b.curves[c].mnemonic;
                }
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 100u);
}

// Across every real file: no curve but the index keeps a usual missing-value marker on the other
// side of zero from all its other values or farther from them than their own size, and every note
// names what it concerns in a sentence.
TEST_F(LasCorpus, NoCurveKeepsAMarkerFarOutsideItsValuesAndEveryNoteIsASentence) {
    std::size_t files = 0;
    std::size_t notes = 0;
    std::size_t kept_markers = 0;
    for (const char* folder : {"lasio-examples", "wild", "wells"}) {
        for (const fs::path& path : las_files_under(CORPUS / folder)) {
            const std::string name = fs::relative(path, CORPUS).generic_string();
            const Outcome outcome = read(path);
            if (!outcome.data) {
                continue;
            }
            ++files;
            for (const Note& note : outcome.data->notes) {
                ++notes;
                EXPECT_FALSE(note.subject.empty()) << name << ": " << note.sentence;
                EXPECT_TRUE(note.sentence.size() > 10 && note.sentence.back() == '.' &&
                            note.sentence.find('\n') == std::string::npos)
                    << name << ": " << note_text(note);
            }
            const std::vector<LasCurve>& curves = outcome.data->curves;
            for (std::size_t c = 1; c < curves.size(); ++c) {
                const std::vector<double>& samples = curves[c].samples;
                for (const double marker : usual_missing_markers()) {
                    if (std::find(samples.begin(), samples.end(), marker) == samples.end()) {
                        continue;
                    }
                    double least = INFINITY;
                    double greatest = -INFINITY;
                    for (const double value : samples) {
                        if (std::isfinite(value) && value != marker) {
                            least = std::min(least, value);
                            greatest = std::max(greatest, value);
                        }
                    }
                    const double size = std::max({greatest - least, std::abs(least),
                                                  std::abs(greatest)});
                    EXPECT_TRUE(least <= greatest && (marker < 0 ? least < 0 : greatest > 0) &&
                                marker >= least - size && marker <= greatest + size)
                        << name << " " << curves[c].mnemonic << " keeps " << marker
                        << " beside values " << least << " to " << greatest;
                    ++kept_markers;
                }
            }
        }
    }
    EXPECT_GT(files, 300u);
    EXPECT_GT(notes, 30u);
    std::cout << files << " files, " << notes << " notes, " << kept_markers
              << " markers kept as measurements\n";
}

}  // namespace
}  // namespace strata
