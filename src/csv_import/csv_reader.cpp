#include "csv_import/csv_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/user_error.h"
#include "common/utf8.h"

namespace strata {

namespace {

[[noreturn]] void fail_to_read(const std::filesystem::path& path, int error_number) {
    throw UserError("Could not read " + path.string() + ": " + std::strerror(error_number) + ".");
}

}  // namespace

CsvReader::CsvReader(const std::filesystem::path& path, std::size_t chunk_size, char separator)
    : path_(path), chunk_(std::max<std::size_t>(chunk_size, 4)), separator_(separator) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        fail_to_read(path_, errno);
    }
    skip_byte_order_mark();
}

CsvReader::~CsvReader() {
    close();
}

void CsvReader::close() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // An empty range and at_end_ set make a later fill() return false without touching the closed
    // descriptor.
    begin_ = end_ = 0;
    at_end_ = true;
}

bool CsvReader::fill() {
    // Whatever was in the chunk is overwritten, so callers come here only with begin_ == end_.
    begin_ = end_ = 0;
    if (at_end_) {
        return false;
    }
    // Fill the whole chunk where the file allows, so that a short first read cannot split the
    // byte-order mark.
    while (end_ < chunk_.size()) {
        const ssize_t n = ::read(fd_, chunk_.data() + end_, chunk_.size() - end_);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // errno is saved first because close() may change it. Closing here also covers a
            // failure during construction, when the destructor does not run.
            const int error_number = errno;
            close();
            fail_to_read(path_, error_number);
        }
        if (n == 0) {
            at_end_ = true;
            break;
        }
        end_ += static_cast<std::size_t>(n);
    }
    // True even when this call reached the end of the file: the bytes just read are still to be
    // parsed, and the following call returns false.
    return end_ > 0;
}

void CsvReader::skip_byte_order_mark() {
    if (!fill()) {
        return;
    }
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    if (end_ >= 3 && std::memcmp(chunk_.data(), kMark, 3) == 0) {
        begin_ = 3;
    }
}

// The reference holds until the next call, which may grow the vector and move its strings.
std::string& CsvReader::start_field(CsvRecord& record) {
    if (record.fields.size() <= record.size) {
        record.fields.emplace_back();
    }
    std::string& field = record.fields[record.size++];
    field.clear();
    return field;
}

bool CsvReader::next(CsvRecord& record) {
    record.size = 0;
    const char separator = separator_;  // a local: the scans below keep it in a register
    // A CR ending the previous record may be the first half of CR LF.
    if (begin_ == end_ && !fill()) {
        return false;
    }
    if (after_cr_) {
        after_cr_ = false;
        if (chunk_[begin_] == '\n') {
            ++begin_;
            if (begin_ == end_ && !fill()) {
                return false;
            }
        }
    }
    ++row_;

    enum class State { kRecordStart, kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };
    State state = State::kRecordStart;
    std::string* field = nullptr;
    bool record_done = false;

    while (!record_done) {
        if (begin_ == end_ && !fill()) {
            if (state == State::kQuoted) {
                throw UserError("CSV row " + std::to_string(row_) +
                                " has a quoted field that is never closed.");
            }
            if (state == State::kFieldStart) {
                start_field(record);  // "a," at the end of the file ends with an empty field
            }
            break;
        }
        const char* const data = chunk_.data();
        std::size_t i = begin_;
        const std::size_t end = end_;
        while (i < end && !record_done) {
            switch (state) {
                case State::kRecordStart:
                case State::kFieldStart: {
                    const char c = data[i];
                    if (c == '\n' || c == '\r') {
                        if (state == State::kFieldStart) {
                            start_field(record);
                        }
                        after_cr_ = c == '\r';
                        ++i;
                        record_done = true;
                    } else if (c == '"') {
                        field = &start_field(record);
                        state = State::kQuoted;
                        ++i;
                    } else if (c == separator) {
                        start_field(record);
                        state = State::kFieldStart;
                        ++i;
                    } else {
                        field = &start_field(record);
                        state = State::kUnquoted;
                    }
                    break;
                }
                case State::kUnquoted: {
                    // A quote inside an unquoted field is an ordinary character.
                    std::size_t j = i;
                    while (j < end && data[j] != separator && data[j] != '\n' && data[j] != '\r') {
                        ++j;
                    }
                    field->append(data + i, j - i);
                    i = j;
                    if (i < end) {
                        const char c = data[i++];
                        if (c == separator) {
                            state = State::kFieldStart;
                        } else {
                            after_cr_ = c == '\r';
                            record_done = true;
                        }
                    }
                    break;
                }
                case State::kQuoted: {
                    const void* quote = std::memchr(data + i, '"', end - i);
                    const std::size_t j =
                        quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - data)
                              : end;
                    field->append(data + i, j - i);
                    i = j;
                    if (i < end) {
                        ++i;
                        state = State::kQuoteInQuoted;
                    }
                    break;
                }
                case State::kQuoteInQuoted: {
                    const char c = data[i++];
                    if (c == '"') {
                        field->push_back('"');
                        state = State::kQuoted;
                    } else if (c == separator) {
                        state = State::kFieldStart;
                    } else if (c == '\n' || c == '\r') {
                        after_cr_ = c == '\r';
                        record_done = true;
                    } else {
                        // Text after the closing quote joins the field, as spreadsheets read it.
                        field->push_back(c);
                        state = State::kUnquoted;
                    }
                    break;
                }
            }
        }
        begin_ = i;
    }

    for (std::size_t k = 0; k < record.size; ++k) {
        if (!is_valid_utf8(record.fields[k])) {
            throw UserError("CSV row " + std::to_string(row_) + " is not valid UTF-8 text.");
        }
    }
    return true;
}

}  // namespace strata
