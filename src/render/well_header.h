#pragma once
// The well's identity at the head of a log: on the first PDF page, two small columns in the top
// margin left and right of the centred title and file name, fitted (smaller type, then a cut
// value ending in "…") so that they never reach the title, the scale caption or the track
// titles; in the HTML page's header, one line of the same items. Where the full heading stands on
// the first page its boxes hold these items, and the columns and the line are left out.

#include <span>
#include <string>
#include <string_view>

#include "config/sheet.h"
#include "las/las_well_identity.h"
#include "plot/figure.h"

namespace strata {

// One line of the header: "{label}: {value}".
std::string well_identity_line(const WellIdentityItem& item);

// Adds the header texts to the first page's figure on `sheet` (nothing for no items), above the
// sheet's header_bottom_in, which no track title or curve header row reaches. `app_title` and
// `las_name` are the centred header texts the columns keep clear of.
void add_well_header(plot::Figure& figure, const Sheet& sheet,
                     std::span<const WellIdentityItem> items, std::string_view app_title,
                     std::string_view las_name);

// The items as one escaped line of the HTML header ("<div class="meta">Well: … · …</div>"),
// or an empty text for no items.
std::string well_identity_html(std::span<const WellIdentityItem> items);

}  // namespace strata
