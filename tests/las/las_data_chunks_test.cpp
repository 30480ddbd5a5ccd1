// The chunked reading of a long data section: chunks cut at line ends, their lines and rows
// counted as the row reader walks them, placed one after another, and the first fault reported.
#include "las/las_data_chunks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace strata::las_data {
namespace {

TEST(LasDataChunks, ChunksAreCutAtLineEndsAndJoinToTheText) {
    const std::string text = "1 2\n10 20\r\n100 200\r1000 2000\n" + std::string(30, '7') + "\n9 9";
    for (const std::size_t chunk_bytes : {1U, 5U, 12U, 1000U}) {
        const std::vector<Chunk> chunks = cut_into_chunks(text, chunk_bytes);
        std::string joined;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const std::string_view piece = chunks[i].text;
            joined += piece;
            if (i + 1 < chunks.size()) {
                const char last = piece.back();
                EXPECT_TRUE(last == '\n' || last == '\r') << "chunks of " << chunk_bytes;
                EXPECT_FALSE(last == '\r' && chunks[i + 1].text.front() == '\n')
                    << "a CR LF is cut in two (chunks of " << chunk_bytes << ")";
            }
        }
        EXPECT_EQ(joined, text) << "chunks of " << chunk_bytes;
    }
    EXPECT_EQ(cut_into_chunks(text, 1000).size(), 1U);
    EXPECT_TRUE(cut_into_chunks("", 10).empty());
}

struct SurveyCase {
    const char* text;
    std::size_t lines;
    std::size_t rows;
    bool section_ends;
    std::size_t section_offset;
};

TEST(LasDataChunks, TheSurveyCountsLinesAndRowsUpToTheNextSection) {
    const std::vector<SurveyCase> cases = {
        {"1 2\n3 4\n", 2, 2, false, 0},
        {"1 2\r\n\r\n# comment\r\n3 4", 4, 2, false, 0},
        // A lone CR ends a line as LF does, even where other lines end in CR LF.
        {"1 2\r3 4\r\n5 6\n", 3, 3, false, 0},
        {"1 2\n   \t\n3 4\n  ~Other\n5 6\n", 3, 2, true, 13},
        {"~Parameter\n1 2\n", 0, 0, true, 0},
    };
    for (const SurveyCase& c : cases) {
        Chunk chunk;
        chunk.text = c.text;
        survey(chunk);
        EXPECT_EQ(chunk.lines, c.lines) << c.text;
        EXPECT_EQ(chunk.rows, c.rows) << c.text;
        EXPECT_EQ(chunk.section_ends, c.section_ends) << c.text;
        if (c.section_ends) {
            EXPECT_EQ(chunk.section_offset, c.section_offset) << c.text;
            EXPECT_EQ(chunk.section_line, c.lines) << c.text;
        }
    }
}

std::vector<LasCurve> two_curves() {
    return {LasCurve{.mnemonic = "DEPT"}, LasCurve{.mnemonic = "GR"}};
}

TEST(LasDataChunks, ChunksArePlacedAfterOneAnotherUpToTheNextSection) {
    const std::string text = "1 2\n3 4\n# note\n5 6\n7 8\n~Other\n9 9\n";
    std::vector<LasCurve> curves = two_curves();
    std::vector<std::size_t> first_lines;
    const SplitSection split = read_in_chunks(
        text, 40, 1, 8, 3, curves, [&](const Chunk& chunk, const std::vector<double*>& columns) {
            // Each chunk writes its first line number at its first station.
            if (chunk.rows > 0) {
                columns[0][chunk.first_station] = static_cast<double>(chunk.first_line);
                columns[1][chunk.first_station] = static_cast<double>(chunk.rows);
            }
        });
    EXPECT_EQ(split.stations, 5U);  // one before the text, four in it
    EXPECT_EQ(split.end_offset, text.find('~'));
    EXPECT_EQ(split.end_line, 45U);
    ASSERT_EQ(curves[0].samples.size(), 5U);
    EXPECT_EQ(curves[0].samples[1], 40.0);
    EXPECT_EQ(curves[1].samples[1], 2.0);
    // The first chunk runs to the line end after its 8 bytes, the comment line with it: a line,
    // not a row.
    EXPECT_EQ(curves[0].samples[3], 43.0);
    EXPECT_EQ(curves[1].samples[3], 2.0);
}

TEST(LasDataChunks, TheFirstFailingChunkIsTheOneReported) {
    std::string text;
    for (int row = 0; row < 64; ++row) {
        text += std::to_string(row) + " 1\n";
    }
    for (const unsigned threads : {1U, 2U, 8U}) {
        std::vector<LasCurve> curves = two_curves();
        try {
            read_in_chunks(text, 1, 0, 16, threads, curves,
                           [](const Chunk& chunk, const std::vector<double*>&) {
                               if (chunk.first_line >= 20) {
                                   throw std::runtime_error(std::to_string(chunk.first_line));
                               }
                           });
            ADD_FAILURE() << "no fault reported on " << threads << " threads";
        } catch (const std::runtime_error& error) {
            const std::size_t line = std::stoul(error.what());
            EXPECT_GE(line, 20U);
            EXPECT_LT(line, 24U) << "a later chunk's fault won on " << threads << " threads";
        }
    }
}

}  // namespace
}  // namespace strata::las_data
