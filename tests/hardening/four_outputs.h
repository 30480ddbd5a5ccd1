#pragma once
// The four files a well gives (PDF log, HTML log, companion file, converted LAS), each as a target
// and a call that writes it, for the tests of what every output must do alike.

#include <functional>
#include <string>
#include <vector>

#include "config/companion_config.h"
#include "csv_import/csv_to_las.h"
#include "hardening_support.h"
#include "las/las_reader.h"
#include "render/log_plot.h"
#include "test_well.h"

namespace strata::hardening {

// One output of a well: where it goes and how it is written.
struct Output {
    std::string name;
    fs::path target;
    std::function<void()> write;
};

// A test well `{stem}.las` and its CSV source `{stem}.csv` in `folder`.
struct OutputsWell {
    OutputsWell(const fs::path& folder, const std::string& stem,
                const std::vector<TestCurve>& curves)
        : stem(stem),
          las(folder / fs::u8path(stem + ".las")),
          csv(folder / fs::u8path(stem + ".csv")) {
        fs::create_directories(folder);
        write_test_well(las, curves);
        write_file(csv, "DEPTH,GR\nft,API\n1000,50\n1000.5,60\n1001,70\n");
        settings = test_settings(las, curves);
    }

    // The four outputs aimed at `out` (the companion file always goes beside the LAS file, the
    // converted LAS into `out`), each named after the well.
    std::vector<Output> outputs(const fs::path& out) const {
        const fs::path pdf = out / fs::u8path(stem + ".pdf");
        const fs::path html = out / fs::u8path(stem + ".html");
        const fs::path converted = out / fs::u8path(stem + ".las");
        return {
            {"PDF log", pdf,
             [=, this] { write_pdf_log(read_las(las), settings, pdf, "strataReel"); }},
            {"HTML log", html,
             [=, this] { write_html_log(read_las(las), settings, html, "strataReel"); }},
            {"companion file", companion_path(las), [this] { save_companion(las, settings); }},
            {"converted LAS", converted, [=, this] { convert_csv_to_las(csv, converted); }},
        };
    }

    std::string stem;
    fs::path las;
    fs::path csv;
    PlotRequest settings;
};

}  // namespace strata::hardening
