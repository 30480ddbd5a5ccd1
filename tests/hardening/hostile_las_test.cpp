// LAS files that try to break the reader: binary garbage, a wrapped station cut short, a 10 MB
// line, 10,000 curves, a header that declares a billion stations. Each reads or gets a sentence;
// none crashes, hangs or allocates what the header claims instead of what the file holds.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "allocation_probe.h"
#include "config/las_inspection.h"
#include "hardening_support.h"
#include "las/las_reader.h"

namespace strata::hardening {
namespace {

const std::string HEADER = "~Version\nVERS. 2.0 :\nWRAP. NO :\n~Well\nNULL. -999.25 :\n";

// The same seed gives the same bytes on each run, because the standard fixes the sequence of
// mt19937; a failing case can therefore be repeated.
std::string random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        // The mask keeps the low eight bits, so zero bytes, line ends and bytes above 0x7F can all
        // turn up.
        c = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// Looks at the first and last character only. The empty test must come first, since front() and
// back() need a character, and the cast keeps bytes above 0x7F from reaching isupper as negative
// numbers.
bool is_sentence(const std::string& text) {
    return !text.empty() && std::isupper(static_cast<unsigned char>(text.front())) &&
           text.back() == '.';
}

TEST(HostileLas, BinaryGarbageIsRefusedWithASentence) {
    const TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"random bytes", random_bytes(64 * 1024, 1)},
        {"random bytes after a LAS start",
         HEADER + "~Curve\nDEPT.M :\n~A\n" + random_bytes(4096, 2)},
        {"zero bytes", std::string(4096, '\0')},
        {"0xFF bytes", std::string(4096, '\xFF')},
        {"this test program", read_file("/proc/self/exe")},
    };
    for (const auto& c : cases) {
        const fs::path path = folder / "garbage.las";
        write_file(path, c.bytes);
        const std::string message = user_error_of([&] { read_las(path); });
        EXPECT_TRUE(is_sentence(message)) << c.name << ": " << message;
        // The bound keeps a message from quoting the file at length: the smallest input here is
        // 4096 bytes.
        EXPECT_LT(message.size(), 300u) << c.name;
        // The inspection has to refuse the same bytes by itself. When it throws nothing,
        // user_error_of records a failure and returns "", which fails here too.
        EXPECT_FALSE(user_error_of([&] { inspect_las(path); }).empty()) << c.name;
    }
}

TEST(HostileLas, AFileCutInsideAWrappedStationSaysWhereTheStationBegan) {
    const std::string file =
        "~V\nVERS. 2.0 :\nWRAP. YES :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nA. :\nB. :\nC. :\n"
        "D. :\n~A\n1000.0\n 1 2\n 3 4\n1000.5\n 5 6\n 7 8\n";
    const std::string cut_after_line = file.substr(0, file.find(" 7 8"));
    const std::string cut_in_a_line = file.substr(0, file.find(" 6\n"));
    EXPECT_EQ(user_error_of([&] { parse_las(cut_after_line); }),
              "Line 17: the data end inside the wrapped depth step begun on line 16, which holds "
              "3 values of 5.");
    EXPECT_EQ(user_error_of([&] { parse_las(cut_in_a_line); }),
              "Line 17: the data end inside the wrapped depth step begun on line 16, which holds "
              "2 values of 5.");
    EXPECT_EQ(parse_las(file).station_count(), 2u);
}

TEST(HostileLas, ATenMegabyteLineIsReadOrRefusedInAShortSentence) {
    const std::string ten_mb(10 * 1024 * 1024, 'x');
    const std::string curves = "~Curve\nDEPT.M :\nGR.API :\n";

    // A header value has no length limit: the ten megabytes must come back whole.
    const LasDataSet long_item = parse_las("~Version\nVERS. 2.0 :\nWRAP. NO :\n~Well\nWELL. " +
                                           ten_mb + " : well name\n" + curves + "~A\n1 2\n");
    ASSERT_NE(long_item.well_item("WELL"), nullptr);
    EXPECT_EQ(long_item.well_item("WELL")->value.size(), ten_mb.size());

    // Ten megabytes of blanks between two values are still one separator, so the row reads as 1
    // and 2 and GR gets 2, then 4 from the next row.
    const LasDataSet long_blank_row =
        parse_las(HEADER + curves + "~A\n1" + std::string(ten_mb.size(), ' ') + "2\n3 4\n");
    EXPECT_EQ(long_blank_row.curve("GR").samples, (std::vector<double>{2, 4}));

    // The bad value is quoted by its first 40 characters and "...", so the sentence stays short
    // however long the value is.
    const std::string refused =
        user_error_of([&] { parse_las(HEADER + curves + "~A\n1 2\n3 " + ten_mb + "\n"); });
    EXPECT_EQ(refused,
              "Line 11: the value '" + ten_mb.substr(0, 40) + "...' of curve GR is not a number.");

    // Five million digits form a single value. With 1 and 2 after it the row holds three values
    // for two curves, and that count is what the sentence must report.
    const std::string too_many = user_error_of(
        [&] { parse_las(HEADER + curves + "~A\n1 2\n" + std::string(5'000'000, '7') + " 1 2\n"); });
    EXPECT_EQ(too_many, "Line 11: the data row holds 3 values, but the file defines 2 curves.");
}

TEST(HostileLas, TenThousandCurvesRead) {
    const TempFolder folder;
    constexpr int CURVES = 10'000;
    std::string text = HEADER + "~Curve\nDEPT.FT :\n";
    std::string row1 = "100";
    std::string row2 = "101";
    for (int c = 1; c < CURVES; ++c) {
        const std::string number = std::to_string(c);
        text += "C" + number + ".API : curve\n";
        row1 += " " + number;
        row2 += " -999.25";
    }
    text += "~A\n" + row1 + "\n" + row2 + "\n";
    const fs::path path = folder / "wide.las";
    write_file(path, text);

    const LasDataSet data = read_las(path);
    ASSERT_EQ(data.curves.size(), static_cast<std::size_t>(CURVES));
    EXPECT_EQ(data.station_count(), 2u);
    // C9999 holds 9999 and NULL: nothing but a usual missing-value marker, read as missing.
    EXPECT_EQ(data.curve("C9998").samples.front(), 9998.0);
    EXPECT_TRUE(std::isnan(data.curve("c9998").samples.back()));
    EXPECT_TRUE(std::isnan(data.curve("C9999").samples.front()));

    const LasInspection inspection = inspect_las(path);
    EXPECT_EQ(inspection.curves.size(), static_cast<std::size_t>(CURVES - 1));
    EXPECT_EQ(inspection.depth_max, 101.0);
}

TEST(HostileLas, ABillionStationsDeclaredOverThreeRowsCostThreeStations) {
    const TempFolder folder;
    const std::string header =
        "~Well\nSTRT.FT 0 :\nSTOP.FT 1000000000 :\nSTEP.FT 1 :\nNULL. -999.25 :\n"
        "~Curve\nDEPT.FT :\nGR.API :\nRHOB.G/C3 :\n";
    // Each row holds a full station of three values, so the same text gives three stations whether
    // it is read as wrapped or not.
    for (const char* wrap : {"NO", "YES"}) {
        const std::string text = std::string("~Version\nVERS. 2.0 :\nWRAP. ") + wrap + " :\n" +
                                 header + "~A\n0 50 2.3\n1 60 2.4\n2 70 2.5\n";
        const fs::path path = folder / "billion.las";
        write_file(path, text);
        // Reset after the text is built and written, so that the figure below belongs to the read
        // alone.
        reset_largest_allocation();
        const LasDataSet data = read_las(path);
        EXPECT_EQ(data.station_count(), 3u) << wrap;
        // One column of a billion doubles would take 8 GB; 64 KiB leaves room for the real rows
        // only.
        EXPECT_LT(largest_allocation(), 64u * 1024u) << wrap;

        const LasInspection inspection = inspect_las(path);
        EXPECT_EQ(inspection.depth_min, 0.0);
        // The range comes from the rows, 0 to 2, and not from the STOP value in the header.
        EXPECT_EQ(inspection.depth_max, 2.0);
    }
}

}  // namespace
}  // namespace strata::hardening
