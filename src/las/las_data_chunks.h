#pragma once
// A long data section shared among threads: cut at line ends into chunks, each surveyed (its
// lines, its data rows, where a next section starts in it), placed (its first line and station)
// and then read by a row reader into its place in columns sized once for every station.

#include <cstddef>
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

#include "las/las_dataset.h"

namespace strata::las_data {

struct Chunk {
    std::string_view text;
    std::size_t lines = 0;
    std::size_t rows = 0;  // before the next section, when one starts in it
    bool section_ends = false;
    std::size_t section_offset = 0;  // in text: the start of the line beginning with '~'
    std::size_t section_line = 0;    // that line, counted from the chunk's first (0)
    std::size_t first_line = 0;
    std::size_t first_station = 0;
    std::exception_ptr error;
};

// The rows from `text` to the next section or the end, read into the columns on several threads.
struct SplitSection {
    std::size_t end_offset = 0;  // in text: the start of the line beginning with '~', or its size
    std::size_t end_line = 0;    // that line's number
    std::size_t stations = 0;    // the count read before and in this text
};

// `read_chunk(chunk, columns)` reads the whole rows of one chunk, writing its stations from
// chunk.first_station into `columns` (one per curve). `text` begins at a line start numbered
// `first_line`, after `first_station` stations. The curves' samples are resized to every station
// before the chunks are read. When several chunks fail, the first one's exception is rethrown.
using ChunkReader = std::function<void(const Chunk&, const std::vector<double*>&)>;
SplitSection read_in_chunks(std::string_view text, std::size_t first_line,
                            std::size_t first_station, std::size_t chunk_bytes, unsigned threads,
                            std::vector<LasCurve>& curves, const ChunkReader& read_chunk);

// Cuts `text` at line ends into pieces of about `chunk_bytes` (at least one line each).
std::vector<Chunk> cut_into_chunks(std::string_view text, std::size_t chunk_bytes);

// Counts the chunk's lines and data rows (no blank line, no `#` comment) up to a line starting
// with `~`, which sets section_ends, section_offset and section_line.
void survey(Chunk& chunk);

}  // namespace strata::las_data
