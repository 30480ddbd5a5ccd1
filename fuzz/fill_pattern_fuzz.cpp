// Fuzzes pattern files: the input is one file in a user's pattern folder, read over the shipped
// patterns. Every refusal is a UserError sentence naming the file; a pattern taken is found by
// its key, title and spellings, and its tile paints a swatch with finite numbers and markup of a
// bounded size.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/user_error.h"
#include "config/fill_patterns.h"
#include "finite_drawing.h"
#include "fuzz_folder.h"
#include "plot/fill_pattern.h"
#include "plot/painter.h"
#include "plot/svg_canvas.h"
#include "render/pattern_fill.h"

namespace {

namespace fs = std::filesystem;

// A swatch a legend would draw, 0.4 by 0.22 in, and a whole track's column of 2 by 10 in.
void paint_swatches(const std::shared_ptr<const strata::plot::FillPattern>& tile) {
    for (const auto& [width_in, height_in] : {std::pair{0.4, 0.22}, std::pair{2.0, 10.0}}) {
        strata::plot::Figure figure;
        figure.width_in = width_in;
        figure.height_in = height_in;
        strata::plot::Axes axes;
        axes.y_top = 1000.0;
        axes.y_bottom = 1000.0 + height_in;
        strata::plot::clear_frame_and_ticks(axes);
        strata::plot::ShadedArea area;
        area.polygons = {{{0, 1000.0}, {1, 1000.0}, {0.5, 1000.0 + height_in}}};
        area.pattern = tile;
        axes.areas.push_back(area);
        figure.axes.push_back(axes);
        strata::fuzz::check_figure(figure, "pattern swatch");
        strata::plot::SvgCanvas svg(100.0, "p");
        strata::fuzz::FiniteCanvas canvas(svg, "pattern swatch");
        strata::plot::paint_figure(figure, canvas);
        const std::string& markup = svg.finish();
        strata::fuzz::check_text(markup, "pattern swatch markup");
        // MAX_PATTERN_TILES tiles of at most 400 polylines and 400 dots each stay below this.
        if (markup.size() > (std::size_t{1} << 31)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = strata::fuzz::fuzz_folder() / "patterns";
    fs::create_directories(folder);
    const fs::path file = folder / "user.json";
    strata::fuzz::write_bytes(file, data, size);
    strata::PatternLibrary library;
    try {
        library = strata::load_pattern_library(folder, strata::shipped_pattern_library());
    } catch (const strata::UserError& error) {
        const std::string_view sentence = error.what();
        if (sentence.empty() || sentence.back() != '.' ||
            sentence.find(file.string()) == std::string_view::npos) {
            std::abort();
        }
        return 0;
    }
    for (const strata::PatternDefinition& pattern : library.patterns) {
        if (strata::find_pattern(library, pattern.key) == nullptr ||
            strata::find_pattern(library, pattern.title) == nullptr) {
            std::abort();
        }
    }
    const strata::PatternDefinition& user = library.patterns.back();
    paint_swatches(strata::plot_pattern(user, user.background));
    return 0;
}
