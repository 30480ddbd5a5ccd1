#include "cli/cli_help.h"

namespace strata::cli {

std::string usage_text() {
    return "usage: stratareel-cli inspect WELL.las\n"
           "       stratareel-cli convert DATA.csv [-o OUT.las] [--force]\n"
           "       stratareel-cli plot WELL.las [WELL.las ...] [options]\n"
           "       stratareel-cli section WELL.las WELL.las ... --datum TOP|elevation|depth "
           "-o DIR [options]\n"
           "       stratareel-cli section SECTION.json [-o DIR]\n"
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
      --fill N:FROM:TO[:#rrggbb][:PATTERN]
                           shade track N where FROM lies left of TO; each side is a curve
                           of the track, a number, left or right (the edges); black at 40%
                           when no colour is given; PATTERN (sandstone, shale, 607, ...) draws
                           a lithology pattern over the colour. The fills given for a track
                           replace its saved ones
      --tops FILE.csv      formation tops: rows of name and depth in the well's unit, an
                           optional header row first (replaces the saved tops)
      --lithology FILE.csv lithology intervals: a header row naming Top, Base, Lithology
                           (a name such as sandstone or an FGDC number such as 607) and
                           optionally Description; drawn in the column placed by
                           --track lithology, else in a column after the tracks
      --well-header        show the well's name, company, field and the like from its
                           ~Well section on the first page and in the HTML head
      --paper SIZE         the paper of the PDF pages, portrait: letter (the default), a4,
                           legal, tabloid (11 x 17 in), a3, or roll:W for a roll W inches
                           wide (8.5 to 44) with pages up to 200 in long
      --scale-ruler        a ruler in the first page's margin, in inches or centimetres and
                           in depth at the plot's scale, to check that a print is at 100 %
      --survey FILE.csv    the well's deviation survey: columns MD, INC and AZI (degrees)
                           named in a header row; TVD is labelled beside MD
      --page-headers       a line per curve of names and edge values atop every later page
      --tail               the track headers repeated after the last station, with the depth
                           where the data ends (TD when the file states it)
      --heading full|none  full: a service-company heading of the well, elevations, run,
                           mud and remarks from the ~Well and ~Parameter sections before
                           the log (replaces the saved choice)
      --depth-track after_first
                           the depth labels in a narrow column of their own between the
                           first and the second track (left_of_first, the default: left
                           of the first track)
      --grid decimal       rule linear tracks of fixed limits in ten divisions and log
                           tracks at 1 to 9 of every decade (ticks, the default: the
                           grid of the labelled ticks)
      --depth-axis md|tvd  draw the log in measured depth (the default) or in true vertical
                           depth from the survey, MD labelled beside TVD
      --config FILE.json   take the settings from this file instead of the companion file
      --pdf-only           write only the PDF
      --html-only          write only the HTML page
      --segment-inches X   height of one HTML segment, 0.5 to 20 (default 8)
      --logo PNG           faint watermark on every PDF page (default: none)
      --header-logo PNG    logo in the HTML header (default: none)
      --save-config        write the settings to the companion file after the PDF
      -j, --jobs N         plot N wells at a time (default: the number of cores)
      -q, --quiet          no progress and no lines for finished files on standard error
  section WELL.las ...     write NAME.pdf and NAME.html of a correlation section: 2 to 20
                           wells side by side, left to right, at one true vertical scale
      --datum TOP|elevation|depth
                           hang the wells on a named top (flattened), on sea level by
                           their reference elevation (structural) or on their own depths
      --above D, --below D the window shown above and below the datum, in the section's
                           unit (default: every well's data)
      --unit ft|m          the section's depth unit (default: the first well's)
      --scale N            the vertical scale, as for plot, in the section's unit
      --template NAME|FILE.json
                           the tracks of every column (default: each well's companion tracks)
      --tops TABLE.csv     one tops table for all wells: well, top and depth in the well's
                           own unit, matched by UWI or API, well name or file stem
      --aliases FILE.csv   rows of alias and name merging spellings of one top
      --gap IN             the gap between columns (default 1 in)
      --spacing proportional
                           gaps in proportion to the distance between the wells
      --zone TOP:BASE[:#rrggbb]
                           shade the zone between two tops across the gaps
      --paper tabloid|a3|roll[:W]
                           one Tabloid or A3 page in landscape when the section fits, or
                           a roll W inches wide (8.5 to 44; default: as wide as the
                           section) with pages up to 200 in long joined exactly
      --tiles letter|a4    Letter or A4 tiles to tape together: they overlap by 0.5 in,
                           carry registration crosses in the overlaps and a label (B3:
                           row B, column 3)
      --max-pages N        refuse a section that needs more pages or tiles (default 50)
      --leave-out          leave out wells lacking the datum top or an elevation, with a
                           note each, instead of failing
      --survey WELL.las=FILE.csv
                           the deviation survey of one well (repeatable; over the one its
                           companion file names): a well with a survey hangs by TVD, on
                           elevation by TVDSS
      --save SECTION.json  save the section's settings; 'section SECTION.json' draws it
                           again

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
