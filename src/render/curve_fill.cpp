#include "render/curve_fill.h"

#include <algorithm>
#include <cmath>

namespace strata {

namespace {

// The polygon being built: its `from` corners in depth order and its `to` corners likewise.
class OpenStretch {
  public:
    bool open() const { return open_; }

    void start(plot::AreaPoint from, plot::AreaPoint to) {
        from_ = {from};
        to_ = {to};
        open_ = true;
    }
    // A corner where both sides meet starts the polygon once.
    void start_at(plot::AreaPoint meeting) {
        from_ = {meeting};
        to_.clear();
        open_ = true;
    }
    void add(plot::AreaPoint from, plot::AreaPoint to) {
        from_.push_back(from);
        to_.push_back(to);
    }
    // Ends the polygon, on a corner where both sides meet when one is given.
    void finish(std::vector<std::vector<plot::AreaPoint>>& polygons,
                const plot::AreaPoint* meeting = nullptr) {
        if (!open_) {
            return;
        }
        open_ = false;
        std::vector<plot::AreaPoint> polygon = std::move(from_);
        from_.clear();  // a moved-from vector is only valid; the next stretch starts it afresh
        if (meeting) {
            polygon.push_back(*meeting);
        }
        polygon.insert(polygon.end(), to_.rbegin(), to_.rend());
        if (polygon.size() >= 3) {
            polygons.push_back(std::move(polygon));
        }
    }

  private:
    bool open_ = false;
    std::vector<plot::AreaPoint> from_;
    std::vector<plot::AreaPoint> to_;
};

}  // namespace

std::vector<std::vector<plot::AreaPoint>> fill_polygons(std::span<const double> from,
                                                        std::span<const double> to,
                                                        std::span<const double> depth) {
    std::vector<std::vector<plot::AreaPoint>> polygons;
    const std::size_t n = std::min({from.size(), to.size(), depth.size()});
    auto valid = [&](std::size_t i) {
        return std::isfinite(from[i]) && std::isfinite(to[i]) && std::isfinite(depth[i]);
    };
    OpenStretch stretch;
    for (std::size_t i = 0; i < n; ++i) {
        if (!valid(i)) {
            stretch.finish(polygons);
            continue;
        }
        const double width = to[i] - from[i];  // > 0 where shaded
        const plot::AreaPoint f{from[i], depth[i]};
        const plot::AreaPoint t{to[i], depth[i]};
        if (i == 0 || !valid(i - 1)) {
            if (width > 0) {
                stretch.start(f, t);
            }
            continue;
        }
        const double before = to[i - 1] - from[i - 1];
        if (before > 0 && width > 0) {
            stretch.add(f, t);
            continue;
        }
        if (!(before > 0) && !(width > 0)) {
            continue;
        }
        // The sides cross (or touch) between the two stations: on the straight lines drawn
        // between them, where their difference, linear along the step, is zero.
        const double s = before / (before - width);
        const plot::AreaPoint meeting{from[i - 1] + s * (from[i] - from[i - 1]),
                                      depth[i - 1] + s * (depth[i] - depth[i - 1])};
        if (before > 0) {
            stretch.finish(polygons, &meeting);
        } else {
            stretch.start_at(meeting);
            stretch.add(f, t);
        }
    }
    stretch.finish(polygons);
    return polygons;
}

}  // namespace strata
