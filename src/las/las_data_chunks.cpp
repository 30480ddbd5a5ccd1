#include "las/las_data_chunks.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "las/las_data_tokens.h"
#include "las/las_file_bytes.h"
#include "las/las_threads.h"

namespace strata::las_data {

namespace {

// Counts the lines and data rows of a chunk as the reader's loop walks them. `line_end` finds
// the end of a line from a point in it; `next_line` steps over that end.
template <class LineEnd, class NextLine>
void survey_lines(Chunk& chunk, const LineEnd& line_end, const NextLine& next_line) {
    const char* p = chunk.text.data();
    const char* const end = p + chunk.text.size();
    while (p < end) {
        const char* q = p;
        while (q < end && is_blank(*q)) {
            ++q;
        }
        if (q < end && *q == '~') {
            chunk.section_ends = true;
            chunk.section_offset = static_cast<std::size_t>(p - chunk.text.data());
            chunk.section_line = chunk.lines;
            return;
        }
        if (q < end && !is_eol(*q) && *q != '#') {
            ++chunk.rows;
        }
        ++chunk.lines;
        p = next_line(line_end(q, end), end);
    }
}

}  // namespace

void survey(Chunk& chunk) {
    // Lines end at LF, or at CR LF (one end), in nearly every file: memchr finds those fastest.
    // Only when a CR stands alone somewhere are both characters looked for on every line.
    const auto newline = [](const char* q, const char* end) {
        const void* found = std::memchr(q, '\n', static_cast<std::size_t>(end - q));
        return found == nullptr ? end : static_cast<const char*>(found);
    };
    std::size_t cr_lf = 0;
    const auto past_newline = [&cr_lf, &chunk](const char* q, const char* end) {
        cr_lf += q != end && q != chunk.text.data() && q[-1] == '\r' ? 1 : 0;
        return q == end ? end : q + 1;
    };
    Chunk by_newlines = chunk;
    survey_lines(by_newlines, newline, past_newline);
    const std::string_view surveyed = chunk.text.substr(
        0, by_newlines.section_ends ? by_newlines.section_offset : std::string_view::npos);
    // The count by newlines holds when every CR is the first half of a CR LF.
    std::size_t crs = 0;
    const char* q = surveyed.data();
    const char* const stop = q + surveyed.size();
    while ((q = static_cast<const char*>(
                std::memchr(q, '\r', static_cast<std::size_t>(stop - q)))) != nullptr) {
        ++crs;
        ++q;
    }
    if (crs == cr_lf) {
        chunk = by_newlines;
        return;
    }
    survey_lines(chunk, find_line_end, after_line_end);
}

std::vector<Chunk> cut_into_chunks(std::string_view text, std::size_t chunk_bytes) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::vector<Chunk> chunks;
    while (p < end) {
        const char* stop = end;
        if (static_cast<std::size_t>(end - p) > chunk_bytes) {
            stop = after_line_end(find_line_end(p + chunk_bytes, end), end);
        }
        Chunk chunk;
        chunk.text = std::string_view(p, static_cast<std::size_t>(stop - p));
        chunks.push_back(chunk);
        p = stop;
    }
    return chunks;
}

SplitSection read_in_chunks(std::string_view text, std::size_t first_line,
                            std::size_t first_station, std::size_t chunk_bytes, unsigned threads,
                            std::vector<LasCurve>& curves, const ChunkReader& read_chunk) {
    std::vector<Chunk> chunks = cut_into_chunks(text, chunk_bytes);
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, chunks.size()));

    std::atomic<std::size_t> next_survey{0};
    run_on_threads(threads, [&](unsigned) {
        for (std::size_t i = next_survey++; i < chunks.size(); i = next_survey++) {
            survey(chunks[i]);
        }
    });

    // Each chunk's first line and station; the section ends in the first chunk that says so.
    SplitSection result;
    result.end_offset = text.size();
    std::size_t line = first_line;
    std::size_t station = first_station;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        Chunk& chunk = chunks[i];
        chunk.first_line = line;
        chunk.first_station = station;
        station += chunk.rows;
        if (chunk.section_ends) {
            result.end_offset =
                static_cast<std::size_t>(chunk.text.data() - text.data()) + chunk.section_offset;
            line += chunk.section_line;
            chunk.text = chunk.text.substr(0, chunk.section_offset);
            chunks.resize(i + 1);
            break;
        }
        line += chunk.lines;
    }
    result.end_line = line;
    result.stations = station;

    // Every column at its full length at once, in huge pages; the columns shared among the
    // threads, since first touching fresh pages costs more than writing them.
    std::vector<double*> columns(curves.size());
    std::atomic<std::size_t> next_column{0};
    run_on_threads(threads, [&](unsigned) {
        for (std::size_t c = next_column++; c < curves.size(); c = next_column++) {
            std::vector<double>& samples = curves[c].samples;
            samples.reserve(huge_page_capacity(station));
            advise_huge_pages(samples.data(), samples.capacity() * sizeof(double));
            samples.resize(station);
            columns[c] = samples.data();
        }
    });

    // A chunk after one that failed need not be read: the earlier fault is the one reported.
    std::atomic<std::size_t> next_read{0};
    std::atomic<std::size_t> first_failed{chunks.size()};
    run_on_threads(threads, [&](unsigned) {
        for (std::size_t i = next_read++; i < chunks.size(); i = next_read++) {
            if (i > first_failed.load()) {
                continue;
            }
            try {
                read_chunk(chunks[i], columns);
            } catch (...) {
                chunks[i].error = std::current_exception();
                std::size_t failed = first_failed.load();
                while (i < failed && !first_failed.compare_exchange_weak(failed, i)) {
                }
            }
        }
    });
    for (const Chunk& chunk : chunks) {
        if (chunk.error) {
            std::rethrow_exception(chunk.error);
        }
    }
    return result;
}

}  // namespace strata::las_data
