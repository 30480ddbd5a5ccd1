#pragma once
// A streaming reader of CSV records: comma-separated fields (or another separator given),
// double-quote quoting (commas, line breaks and doubled quotes inside quotes), records ending at CR
// LF, LF or CR, an empty line being a record without fields. UTF-8 with an optional byte-order
// mark; the file is read in chunks and never held whole. Faults (unreadable file, text that is not
// UTF-8, a quote never closed) throw UserError with a sentence naming the row.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace strata {

// One record: `fields[0 .. size)` are its fields, untrimmed. The vector keeps spare strings from
// earlier records so that reading a long file does not allocate for every row.
struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t size = 0;
};

class CsvReader {
  public:
    // Opens `path` for reading; throws UserError naming the file when it cannot be opened.
    // `separator` parts the fields (a semicolon or tab in place of the comma).
    explicit CsvReader(const std::filesystem::path& path, std::size_t chunk_size = 1 << 20,
                       char separator = ',');
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Reads the next record into `record`; false (and `record.size` 0) at the end of the file.
    bool next(CsvRecord& record);
    // The number of the last record read, counting from 1 and counting every record.
    std::size_t row() const { return row_; }
    // Closes the file early; next() then reports the end of the file.
    void close() noexcept;

  private:
    bool fill();  // reads the next chunk; false at the end of the file
    void skip_byte_order_mark();
    std::string& start_field(CsvRecord& record);

    std::filesystem::path path_;
    int fd_ = -1;
    std::vector<char> chunk_;
    std::size_t begin_ = 0;  // next unread byte in chunk_
    std::size_t end_ = 0;    // bytes of chunk_ filled
    bool at_end_ = false;
    bool after_cr_ = false;  // the last record ended at CR: a following LF belongs to it
    std::size_t row_ = 0;
    char separator_ = ',';
};

}  // namespace strata
