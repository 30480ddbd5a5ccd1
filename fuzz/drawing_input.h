#pragma once
// Turns fuzz bytes into a small well and a plot request for it. Every choice takes one byte from
// the front (zero once the bytes run out, so any input, the empty one too, gives a well), which
// keeps hand-written seeds readable: the well's unit, stations, depths and curve values first,
// then the request's interval, scale, tracks, overlays, fills, tops and well header.

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/las_inspection.h"
#include "config/plot_request.h"

namespace strata::fuzz {

class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A choice among `count` (> 0) alternatives.
    std::size_t pick(std::size_t count) { return byte() % count; }
    bool flag() { return (byte() & 1U) != 0; }
    // 0 to 1 in 255 steps.
    double fraction() { return byte() / 255.0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The text of a LAS 2.0 file of one to five curves over one to 48 stations: regular, decreasing,
// repeated, jumping and missing depths; curve values smooth, constant, missing, sentinel-like,
// huge, tiny and subnormal; a ~Well section whose identity items hold short texts. No text of the
// well spells "nan" or "inf", so that either in a drawing is always a number.
std::string random_well_las(ByteReader& bytes);

// Inches of log at most in a request's interval, so that a drawing has a few pages and segments.
inline constexpr double MAX_LOG_INCHES = 30.0;

// A request over `well` as a user could build it: the well's unit, one of its scales, an interval
// within (or just at) its depth range, one to six tracks with presets, limits (reversed,
// extreme, tiny and equal ones among them), colours, dashes, up to three overlays, fills of every
// side kind, tops inside and outside the interval, and the well header.
PlotRequest random_request(ByteReader& bytes, const LasInspection& well);

// The request in a few lines ("track 1: GR log res limits 0.2..2000 +ILD fill GR>left"), to
// show the case a finding drew.
std::string request_text(const PlotRequest& request);

}  // namespace strata::fuzz
