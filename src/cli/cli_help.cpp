#include "cli/cli_help.h"

namespace strata::cli {

std::string usage_text() {
    return "usage: stratareel-cli inspect WELL.las\n"
           "       stratareel-cli convert DATA.csv [-o OUT.las] [--force]\n"
           "       stratareel-cli plot WELL.las [WELL.las ...] [options]\n"
           "Try 'stratareel-cli --help' for the options.\n";
}

std::string help_text() {
    return R"(usage: stratareel-cli COMMAND ...

Plots well logs without the window, with the same settings, checks and output files.

Commands:
  inspect WELL.las         print the well's plottable curves, depth range and depth unit
                           as one JSON object
  convert DATA.csv         convert a CSV file of curves into a LAS 2.0 file and print its path
      -o, --out OUT.las    the LAS file to write (default: DATA.las beside the CSV file)
      --force              replace an existing LAS file
  plot WELL.las ...        write WELL.pdf and WELL.html for each well, from its companion
                           WELL.json (or the defaults) with the options below applied
      -o, --out-dir DIR    output folder, created when missing (default: the current folder)
      --start D, --end D   the depth interval
      --scale N            vertical scale: 1, 2, 5, 10, 20 (in / 100 ft) for a well in feet,
                           1000, 500, 200, 100, 50 (1:N) for a well in metres
      --track CURVE[:linear|log][:auto|res|gamma|LEFT..RIGHT]
                           a track (repeat for up to six; replaces all tracks); the preset
                           res forces log and gamma forces linear; LEFT..RIGHT are the
                           values at the track's edges (reversed when LEFT > RIGHT). Up to
                           three more curves joined by + are drawn over the first, each
                           with its own scale and limits (no preset):
                           'NPHI:linear:0.45..-0.15+RHOB:linear:1.95..2.95'.
                           A repeated mnemonic is named as inspect lists it: GR:2
      --template NAME|FILE.json
                           the tracks of a log template, its curves picked from each
                           well's own (instead of --track); the shipped templates are
                           triple-combo, gr-resistivity and porosity
      --fill N:FROM:TO[:#rrggbb]
                           shade track N where FROM lies left of TO; each side is a curve
                           of the track, a number, left or right (the edges); black at 40%
                           when no colour is given. The fills given for a track replace
                           its saved ones
      --tops FILE.csv      formation tops: rows of name and depth in the well's unit, an
                           optional header row first (replaces the saved tops)
      --well-header        show the well's name, company, field and the like from its
                           ~Well section on the first page and in the HTML head
      --paper SIZE         the paper of the PDF pages, portrait: letter (the default), a4,
                           legal, tabloid (11 x 17 in), a3, or roll:W for a roll W inches
                           wide (8.5 to 44) with pages up to 200 in long
      --scale-ruler        a ruler in the first page's margin, in inches or centimetres and
                           in depth at the plot's scale, to check that a print is at 100 %
      --config FILE.json   take the settings from this file instead of the companion file
      --pdf-only           write only the PDF
      --html-only          write only the HTML page
      --segment-inches X   height of one HTML segment, 0.5 to 20 (default 8)
      --logo PNG           faint watermark on every PDF page (default: none)
      --header-logo PNG    logo in the HTML header (default: none)
      --save-config        write the settings to the companion file after the PDF
      -j, --jobs N         plot N wells at a time (default: the number of cores)
      -q, --quiet          no progress and no lines for finished files on standard error

Standard output receives the trim summary line of each well's PDF, in the order of the wells.
Standard error receives progress (bars on a terminal, a line per written file otherwise) and
every error as "FILE: message".

Exit status: 0 when every well succeeded, 1 when any failed (the others are still
written), 2 for a usage error.

Other options:
  -h, --help               this text
  -V, --version            the program's version
)";
}

}  // namespace strata::cli
