/*
 * Connects the stream-based LAS writer to an atomically replaced file. write_las prints into an
 * ostream whose buffer, AtomicFileBuffer, passes its 64 KiB block on to AtomicFile::write when it
 * is full, and the final flush passes on the rest. An ostream can turn an exception from its
 * buffer into a mere bad state, so the buffer stores the failure and write_las_file rethrows it.
 */
#include "csv_import/las_file_output.h"

#include <array>
#include <exception>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "las/las_writer.h"

namespace strata {

namespace {

namespace fs = std::filesystem;

// Hands the writer's text to an AtomicFile in blocks. A failure of the file is kept and raised
// after the writer returns, with the file system's own sentence.
class AtomicFileBuffer : public std::streambuf {
  public:
    explicit AtomicFileBuffer(AtomicFile& file) : file_(file) { reset(); }

    void raise_failure() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

  protected:
    // Called with the block full; once drained there is room for ch. An eof argument means there
    // is no character to store.
    int_type overflow(int_type ch) override {
        if (!drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override { return drain() ? 0 : -1; }

  private:
    void reset() { setp(block_.data(), block_.data() + block_.size()); }

    bool drain() {
        // After one failure nothing more is written, so the file never gets a later block behind a
        // missing one.
        if (failure_) {
            return false;
        }
        try {
            file_.write(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
        } catch (...) {
            failure_ = std::current_exception();
            return false;
        }
        reset();
        return true;
    }

    AtomicFile& file_;
    std::array<char, 1 << 16> block_{};
    std::exception_ptr failure_;
};

}  // namespace

void write_las_file(const fs::path& destination, const LasDataSet& data) {
    create_parent_folder(destination);
    write_atomically(destination, "the LAS file", [&](AtomicFile& file) {
        AtomicFileBuffer buffer(file);
        std::ostream out(&buffer);
        try {
            write_las(out, data);
        } catch (...) {
            buffer.raise_failure();  // the file's own failure explains the writer's
            throw;
        }
        out.flush();
        // Only after the flush, since the last partial block may be the one that fails.
        buffer.raise_failure();
        if (!out) {
            throw UserError("Could not write the LAS file " + destination.string() + ".");
        }
    });
}

}  // namespace strata
