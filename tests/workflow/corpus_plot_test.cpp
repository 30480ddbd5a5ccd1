// Every LAS file of the shared corpus of public wells (when it is present beside the checkout),
// plotted with every shipped template through the Plot workflow over a stretch in the middle of
// its data: each plot writes its PDF and HTML log with notes that are sentences, or is refused with
// one sentence; none crashes or fails another way. The counts and the refusals are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/template_files.h"
#include "support/temp_folder.h"
#include "workflow/form_template.h"
#include "workflow/plot_workflow.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);
const std::vector<fs::path> SHIPPED{fs::path(STRATA_SOURCE_DIR) / "templates"};

// The stretch plotted: a few pages of every template's tracks, short enough for the whole corpus
// to plot in seconds.
constexpr double kFeetPlotted = 300.0;
constexpr double kMetresPlotted = 90.0;

std::vector<fs::path> corpus_wells() {
    std::vector<fs::path> wells;
    for (const char* folder : {"wild", "wells", "lasio-examples"}) {
        if (!fs::is_directory(CORPUS / folder)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(CORPUS / folder)) {
            if (entry.is_regular_file() &&
                ascii_equal_ignoring_case(entry.path().extension().string(), ".las")) {
                wells.push_back(entry.path());
            }
        }
    }
    std::sort(wells.begin(), wells.end());
    return wells;
}

// The depths of the shallowest and the deepest station at which a curve other than the index has
// a value; the well's depth range when none has.
std::pair<double, double> data_range(const LasDataSet& data, const LasInspection& well) {
    double first = std::numeric_limits<double>::infinity();
    double last = -std::numeric_limits<double>::infinity();
    const std::vector<double>& depth = data.index();
    for (std::size_t station = 0; station < depth.size(); ++station) {
        if (!std::isfinite(depth[station]) || (depth[station] >= first && depth[station] <= last)) {
            continue;
        }
        for (std::size_t c = 1; c < data.curves.size(); ++c) {
            if (std::isfinite(data.curves[c].samples[station])) {
                first = std::min(first, depth[station]);
                last = std::max(last, depth[station]);
                break;
            }
        }
    }
    return first <= last ? std::pair{first, last} : std::pair{well.depth_min, well.depth_max};
}

// The form the window shows on opening the well, over a stretch in the middle of its data (where
// a template's curves most often all have values), filled by the template as the window's
// template list and --template fill it.
PlotForm middle_stretch_form(const LasDataSet& data, const LasInspection& well, const fs::path& las,
                             const LogTemplate& log_template) {
    PlotForm form = form_from_request(well, default_request(las, well));
    const auto [first, last] = data_range(data, well);
    const double span = well.depth_unit == DepthUnit::Metres ? kMetresPlotted : kFeetPlotted;
    const double start = std::max(first, (first + last - span) / 2);
    form.depth_start = format_exact_depth(start);
    form.depth_end = format_exact_depth(std::min(start + span, last));
    return form_with_template(std::move(form), log_template, data, las, well);
}

// What one plot of one well with one template came to.
struct CorpusPlot {
    fs::path las;
    std::string template_name;
    enum class Result { Plotted, Refused, Failed } result = Result::Failed;
    std::string sentence;  // the refusal, or what failed
    PlotOutcome outcome;
    // Looked at before the output folder is removed: the PDF's header and the HTML page's end.
    bool pdf_whole = false;
    bool html_whole = false;
};

std::string file_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CorpusPlot plot_with_template(const fs::path& las, const std::string& template_name,
                              const LogTemplate& log_template, const fs::path& out) {
    CorpusPlot plot{las, template_name};
    PlotOutputs outputs;
    outputs.output_folder = [out] {
        fs::create_directories(out);
        return out;
    };
    outputs.save_companion = false;  // the corpus is read-only, and stays as it is
    const FormOfWellData form_of_well = [&](const LasDataSet& data, const LasInspection& well) {
        return middle_stretch_form(data, well, las, log_template);
    };
    try {
        plot.outcome = plot_well(las, form_of_well, outputs, {}, "strataReel corpus test");
        if (plot.outcome.html_failure) {
            std::rethrow_exception(plot.outcome.html_failure);
        }
        plot.result = CorpusPlot::Result::Plotted;
        plot.pdf_whole = file_bytes(plot.outcome.pdf_file).starts_with("%PDF-");
        plot.html_whole = file_bytes(plot.outcome.html_file).ends_with("</html>\n");
    } catch (const UserError& error) {
        plot.result = plot.outcome.pdf_file.empty() ? CorpusPlot::Result::Refused
                                                    : CorpusPlot::Result::Failed;
        plot.sentence = error.what();
    } catch (const std::exception& error) {
        plot.sentence = std::string("not a UserError: ") + error.what();
    } catch (...) {
        plot.sentence = "an exception of unknown type";
    }
    return plot;
}

// Every well with every template, spread over a few threads as the command line plots a batch.
std::vector<CorpusPlot> plot_corpus(const std::vector<fs::path>& wells, const fs::path& out) {
    std::vector<std::pair<std::string, LogTemplate>> templates;
    for (const std::string& name : template_names(SHIPPED)) {
        templates.emplace_back(name, load_log_template(name, SHIPPED));
    }
    const std::size_t total = wells.size() * templates.size();
    std::vector<CorpusPlot> plots(total);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t job = next++; job < total; job = next++) {
            const auto& [name, log_template] = templates[job % templates.size()];
            const fs::path& las = wells[job / templates.size()];
            plots[job] = plot_with_template(las, name, log_template, out / std::to_string(job));
            fs::remove_all(out / std::to_string(job));
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        helpers.emplace_back(work);
    }
    work();
    return plots;
}

std::string plot_name(const CorpusPlot& plot) {
    return fs::relative(plot.las, CORPUS).string() + " with " + plot.template_name;
}

bool is_sentence(const std::string& text) {
    return !text.empty() && text.back() == '.' && text.find('\n') == std::string::npos;
}

// A plotted well wrote both logs whole (checked while the files stood) and said every note as a
// sentence about something named.
void check_plotted(const CorpusPlot& plot) {
    EXPECT_TRUE(plot.pdf_whole) << plot_name(plot) << ": " << plot.outcome.pdf_file;
    EXPECT_TRUE(plot.html_whole) << plot_name(plot) << ": " << plot.outcome.html_file;
    for (const Note& note : plot.outcome.notes) {
        EXPECT_TRUE(is_sentence(note.sentence)) << plot_name(plot) << ": " << note_text(note);
    }
}

// A refused well is refused with one sentence and no file.
void check_refused(const CorpusPlot& plot) {
    EXPECT_TRUE(is_sentence(plot.sentence)) << plot_name(plot) << ": " << plot.sentence;
    EXPECT_TRUE(plot.outcome.pdf_file.empty() && plot.outcome.html_file.empty()) << plot_name(plot);
}

void print_counts(const std::vector<fs::path>& wells, const std::vector<CorpusPlot>& plots) {
    std::map<std::string, int> refusals;
    int plotted = 0;
    std::size_t notes = 0;
    for (const CorpusPlot& plot : plots) {
        if (plot.result == CorpusPlot::Result::Plotted) {
            ++plotted;
            notes += plot.outcome.notes.size();
        } else if (plot.result == CorpusPlot::Result::Refused) {
            ++refusals[plot.sentence];
        }
    }
    std::cout << wells.size() << " wells, " << plots.size() << " plots: " << plotted
              << " plotted with " << notes << " notes, " << plots.size() - plotted
              << " not plotted\n";
    std::vector<std::pair<int, std::string>> grouped;
    grouped.reserve(refusals.size());
    for (const auto& [sentence, count] : refusals) {
        grouped.emplace_back(count, sentence);
    }
    std::sort(grouped.rbegin(), grouped.rend());
    for (const auto& [count, sentence] : grouped) {
        std::cout << "  refused " << count << " x: " << sentence << "\n";
    }
}

TEST(CorpusPlot, EveryWellPlotsWithEveryShippedTemplateOrIsRefusedWithASentence) {
    const std::vector<fs::path> wells = corpus_wells();
    if (wells.empty()) {
        GTEST_SKIP() << "The corpus of public wells is not beside the checkout: " << CORPUS;
    }
    test_support::TempFolder folder;
    const std::vector<CorpusPlot> plots = plot_corpus(wells, folder.path());
    for (const CorpusPlot& plot : plots) {
        switch (plot.result) {
            case CorpusPlot::Result::Plotted:
                check_plotted(plot);
                break;
            case CorpusPlot::Result::Refused:
                check_refused(plot);
                break;
            case CorpusPlot::Result::Failed:
                ADD_FAILURE() << plot_name(plot) << " failed: " << plot.sentence;
                break;
        }
    }
    print_counts(wells, plots);
}

}  // namespace
}  // namespace strata
