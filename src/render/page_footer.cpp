#include "render/page_footer.h"

#include <utility>

#include "common/number_format.h"

namespace strata {

namespace {

constexpr double FOOTER_SIZE_PT = 6.0;

}  // namespace

std::string page_footer_text(std::string_view well_name, const PageRange& page, int page_count,
                             DepthUnit unit, bool in_tvd) {
    const auto depth = [in_tvd](double value) {
        return in_tvd ? format_fixed(value, 1) : format_depth(value);
    };
    std::string text(well_name);
    text += " \u00b7 page " + std::to_string(page.page + 1) + " of " + std::to_string(page_count);
    text += " \u00b7 " + depth(page.page_start) + "\u2013" + depth(page.page_end);
    text += " ";
    text += depth_unit_text(unit);
    if (in_tvd) {
        text += " TVD";
    }
    return text;
}

void add_page_footer(plot::Figure& figure, const Sheet& sheet, std::string text) {
    plot::FigureText footer;
    footer.x = 0.5;
    // Centred in the bottom margin: clear of the plot area's lower edge and of the paper's.
    footer.y = (sheet.bottom_in / 2.0) / figure.height_in;
    footer.text = std::move(text);
    footer.font = {FOOTER_SIZE_PT, false};
    footer.halign = plot::HAlign::Center;
    footer.valign = plot::VAlign::Center;
    figure.texts.push_back(std::move(footer));
}

}  // namespace strata
