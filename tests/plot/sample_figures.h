#pragma once
// Figures shaped like the logs' own: track panels side by side with curves, depth grids and
// labels, for the SVG and PDF tests.

#include <cmath>
#include <string>
#include <vector>

#include "plot/figure.h"

namespace strata::plot {

inline std::vector<double> multiples(double start, double end, double step) {
    std::vector<double> out;
    for (double k = std::ceil((start - 1e-9) / step); k <= std::floor((end + 1e-9) / step); ++k) {
        out.push_back(k * step);
    }
    return out;
}

// `tracks` panels over depths d0..d1 sampled every 0.5 depth units; a figure `height_in` high
// whose panels fill it (as a continuous-log segment) with the depth labels on the first panel.
inline Figure segment_figure(int tracks, double d0, double d1, double height_in, double major) {
    static const char* kPalette[] = {"blue", "orange", "green", "red", "purple", "brown"};
    Figure figure;
    figure.height_in = height_in;
    const double gap = tracks <= 4 ? 0.12 : 0.085;
    const double width = (7.35 - (tracks - 1) * gap) / tracks;
    for (int i = 0; i < tracks; ++i) {
        Axes a;
        a.left = (0.9 + i * (width + gap)) / 8.5;
        a.width = width / 8.5;
        a.bottom = 0;
        a.height = 1;
        a.xmin = 0;
        a.xmax = 150;
        a.y_top = d0;
        a.y_bottom = d1;
        a.xaxis.major_sides = TickSides{false, false, false, false};
        a.xaxis.minor_sides = TickSides{false, false, false, false};
        a.xaxis.major_grid = GridStyle{Color::parse("0.84"), 0.4};
        a.yaxis.major.positions = multiples(d0, d1, major);
        a.yaxis.minor.positions = multiples(d0, d1, major / 5);
        a.yaxis.major_length_pt = 3;
        a.yaxis.minor_length_pt = 1;
        a.yaxis.label_size_pt = 8;
        a.yaxis.major_grid = GridStyle{Color::parse("0.55"), 0.55};
        a.yaxis.minor_grid = GridStyle{Color::parse("0.83"), 0.3};
        a.yaxis.major_sides = TickSides{i == 0, i == 0, false, false};
        a.yaxis.minor_sides = TickSides{i == 0, false, false, false};
        a.spines.top = false;
        a.spines.bottom = false;
        LineSeries line;
        line.color = Color::parse(kPalette[i % 6]);
        line.width_pt = 0.8;
        for (double d = d0 - 0.5; d <= d1 + 0.5; d += 0.5) {
            line.y.push_back(d);
            line.x.push_back(75 + 60 * std::sin(d * 0.05 + i) + 10 * std::sin(d * 1.3));
        }
        a.lines.push_back(line);
        figure.axes.push_back(a);
    }
    return figure;
}

}  // namespace strata::plot
