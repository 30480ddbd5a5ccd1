// What a batch of plots tells the user on standard error and standard output: notes, written
// files and errors, each naming its well, and what --quiet keeps.

#include "cli/progress_board.h"

#include <gtest/gtest.h>

#include <sstream>

namespace strata::cli {
namespace {

const Notes TWO_NOTES = {{"GR", "-9999 read as missing at 12 stations."},
                         {"deep resistivity", "no candidate curve in this well."}};

TEST(ProgressBoard, NotesGoToStandardErrorOneLineEachNamingTheWellInTheOrderGiven) {
    std::ostringstream out;
    std::ostringstream err;
    {
        ProgressBoard board({"a.las", "wells/b.las"}, out, err, false, false);
        board.started(1);
        board.noted(1, TWO_NOTES);
        board.noted(1, {{"", "A note without a subject."}});
        board.output_line(1, "Depth 1000\u20131100 ft");
        board.wrote(1, "out/b.pdf");
        board.finished(1);
    }
    EXPECT_EQ(err.str(),
              "wells/b.las: note: GR: -9999 read as missing at 12 stations.\n"
              "wells/b.las: note: deep resistivity: no candidate curve in this well.\n"
              "wells/b.las: note: A note without a subject.\n"
              "wells/b.las: wrote out/b.pdf\n");
    // Standard output keeps the trim summary alone; a script reading it sees no notes.
    EXPECT_EQ(out.str(), "");
}

TEST(ProgressBoard, QuietKeepsErrorsAndStandardOutputButNoNotes) {
    std::ostringstream out;
    std::ostringstream err;
    {
        ProgressBoard board({"a.las"}, out, err, true, true);
        board.started(0);
        board.noted(0, TWO_NOTES);
        board.output_line(0, "Depth 1000\u20131100 ft");
        board.failed(0, "The HTML page could not be written.");
        board.finished(0);
    }
    EXPECT_EQ(err.str(), "a.las: The HTML page could not be written.\n");
    EXPECT_EQ(out.str(), "Depth 1000\u20131100 ft\n");
}

TEST(ProgressBoard, OnATerminalNotesStayAboveTheBars) {
    std::ostringstream out;
    std::ostringstream err;
    {
        ProgressBoard board({"a.las"}, out, err, true, false, 60);
        board.started(0);
        board.noted(0, {TWO_NOTES.front()});
        board.progress(0, Stage::Pdf, 1, 2);
        board.finished(0);
    }
    const std::string text = err.str();
    const std::size_t note = text.find("a.las: note: GR: -9999 read as missing at 12 stations.\n");
    ASSERT_NE(note, std::string::npos) << text;
    // The bar drawn before the note was erased first and drawn again after it.
    EXPECT_NE(text.rfind("\x1b[1A\r\x1b[J", note), std::string::npos);
    EXPECT_NE(text.find(" PDF  [", note), std::string::npos);
}

}  // namespace
}  // namespace strata::cli
