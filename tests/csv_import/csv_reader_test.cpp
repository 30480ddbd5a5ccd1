/*
 * Writes small CSV files into a temporary folder and checks what CsvReader makes of them: the
 * fields of each record, the row numbers, and the error sentences for broken text. The table tests
 * read each file once per chunk size, so a result may not depend on where the reader's buffer
 * ends. Rows are counted as records from 1, and the same count appears in the messages.
 */
#include "csv_import/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/user_error.h"
#include "csv_test_files.h"

namespace strata {
namespace {

using Records = std::vector<std::vector<std::string>>;
using testing::TempFolder;
using testing::write_file;

// Every record of the file, read with the given chunk size.
Records read_all_records(const std::filesystem::path& path, std::size_t chunk_size) {
    // One CsvRecord is handed to every next() call. Only its first record.size fields belong to
    // the current record, so the copy stops there instead of at fields.end().
    CsvReader reader(path, chunk_size);
    CsvRecord record;
    Records records;
    while (reader.next(record)) {
        records.emplace_back(record.fields.begin(),
                             record.fields.begin() + static_cast<std::ptrdiff_t>(record.size));
        // row() is the number of the record just returned: 1 after the first successful next().
        EXPECT_EQ(reader.row(), records.size());
    }
    return records;
}

// Small chunks split line ends, quotes, multi-byte characters and the byte-order mark.
constexpr std::size_t kChunkSizes[] = {4, 5, 7, 1 << 20};

TEST(CsvReader, ReadsRecordsAsSpreadsheetsWriteThem) {
    struct Case {
        const char* what;
        std::string text;
        Records records;
    };
    // With chunks of 4 bytes, "a\r\n\r\nb\r\n" splits between the second CR and its LF. The reader
    // has to remember that CR, or the LF would count as one more empty record.
    const Case cases[] = {
        {"plain rows", "MD,GR\n1,2\n", {{"MD", "GR"}, {"1", "2"}}},
        {"no line end after the last row", "MD,GR\n1,2", {{"MD", "GR"}, {"1", "2"}}},
        {"CR LF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"CR line ends", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}},
        {"mixed line ends", "a\r\nb\rc\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"an empty line is a record without fields", "a\n\nb\n", {{"a"}, {}, {"b"}}},
        {"an empty CR LF line", "a\r\n\r\nb\r\n", {{"a"}, {}, {"b"}}},
        {"a lone line end", "\n", {{}}},
        {"trailing comma gives an empty last field",
         "a,\n1,2,,\n",
         {{"a", ""}, {"1", "2", "", ""}}},
        {"only a comma", ",", {{"", ""}}},
        {"spaces are kept", " a , b \n", {{" a ", " b "}}},
        {"comma inside quotes", "\"12,5\",x\n", {{"12,5", "x"}}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        {"line breaks inside quotes",
         "\"a\nb\",c\r\n\"x\r\ny\"\n\"p\rq\"",
         {{"a\nb", "c"}, {"x\r\ny"}, {"p\rq"}}},
        {"empty quoted field", "\"\",\"\"\n", {{"", ""}}},
        {"quote inside an unquoted field is a character", "ab\"c,d\n", {{"ab\"c", "d"}}},
        {"text after a closing quote joins the field", "\"12\"5,x\n", {{"125", "x"}}},
        {"quote after leading space is a character", " \"a,b\"", {{" \"a", "b\""}}},
        {"byte-order mark skipped", "\xEF\xBB\xBFMD,GR\nft,api", {{"MD", "GR"}, {"ft", "api"}}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"empty file", "", {}},
        {"UTF-8 text",
         "Gamma \xCE\xB3,\xC2\xB5s/ft,\xF0\x9F\x98\x80\n",
         {{"Gamma \xCE\xB3", "\xC2\xB5s/ft", "\xF0\x9F\x98\x80"}}},
        {"a mark later in the file is text",
         "a\n\xEF\xBB\xBF"
         "b",
         {{"a"},
          {"\xEF\xBB\xBF"
           "b"}}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        write_file(folder / "in.csv", c.text);
        // The largest chunk holds any of these files whole, which gives the unsplit reading to
        // compare the small chunks with.
        for (const std::size_t chunk : kChunkSizes) {
            EXPECT_EQ(read_all_records(folder / "in.csv", chunk), c.records)
                << c.what << " (chunk " << chunk << ")";
        }
    }
}

TEST(CsvReader, CountsRecordsNotLinesWhenQuotesHoldLineBreaks) {
    TempFolder folder;
    // The file has six lines but four records: a, the quoted field over three lines, the empty
    // line, and b. So b is row 4, not 6.
    write_file(folder / "in.csv", "a\n\"x\ny\nz\"\n\nb\n");
    CsvReader reader(folder / "in.csv");
    CsvRecord record;
    std::vector<std::size_t> rows;
    while (reader.next(record)) {
        rows.push_back(reader.row());
    }
    EXPECT_EQ(rows, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST(CsvReader, RefusesBrokenTextWithTheRowNumber) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // The row named is that of the record holding the fault. In "a\n\"x\n\xFF\"" the bad byte
    // stands on the third line, but inside the quoted field that began record 2.
    const Case cases[] = {
        {"quote never closed", "a\nb\n\"abc,d\n1,2\n",
         "CSV row 3 has a quoted field that is never closed."},
        {"quote opened in the last field", "a\n1,\"",
         "CSV row 2 has a quoted field that is never closed."},
        {"Latin-1 byte", "MD,GR\nft,api\n\n1,caf\xE9\n", "CSV row 4 is not valid UTF-8 text."},
        {"overlong form", "\xC0\xAF,x", "CSV row 1 is not valid UTF-8 text."},
        {"surrogate", "a\n\xED\xA0\x80", "CSV row 2 is not valid UTF-8 text."},
        {"truncated sequence at the end", "a\nb,\xE2\x82", "CSV row 2 is not valid UTF-8 text."},
        {"truncated sequence before a comma", "\xE2\x82,b", "CSV row 1 is not valid UTF-8 text."},
        {"invalid byte inside quotes", "a\n\"x\n\xFF\"", "CSV row 2 is not valid UTF-8 text."},
        {"half a byte-order mark",
         "\xEF\xBB"
         "a",
         "CSV row 1 is not valid UTF-8 text."},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        write_file(folder / "in.csv", c.text);
        for (const std::size_t chunk : kChunkSizes) {
            try {
                // Good records may come before the broken one, so the helper reads on until next()
                // throws; its row checks run on those too.
                read_all_records(folder / "in.csv", chunk);
                ADD_FAILURE() << c.what << ": no error";
            } catch (const UserError& error) {
                EXPECT_EQ(error.what(), c.message) << c.what << " (chunk " << chunk << ")";
            }
        }
    }
}

TEST(CsvReader, AFileThatCannotBeOpenedIsASentenceNamingIt) {
    TempFolder folder;
    try {
        // The constructor itself must throw; next() is not called here.
        CsvReader reader(folder / "missing.csv");
        FAIL() << "expected an error";
    } catch (const UserError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("missing.csv"), std::string::npos) << text;
        EXPECT_EQ(text.back(), '.');
    }
}

}  // namespace
}  // namespace strata
