#include "cli/batch_plot.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "cli/lithology_option.h"
#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/companion_json.h"
#include "config/companion_request.h"
#include "config/template_files.h"
#include "csv_import/survey_csv.h"
#include "csv_import/tops_csv.h"
#include "workflow/app_identity.h"
#include "workflow/form_template.h"
#include "workflow/plot_workflow.h"

namespace strata::cli {

namespace fs = std::filesystem;

namespace {

// The survey of --survey, read once here so that a faulty file is refused before any well is
// drawn; the record names it relative to the LAS file, and TVD labels join MD unless chosen.
void apply_survey_file(const std::filesystem::path& survey, const std::filesystem::path& las_path,
                       DepthUnit well_unit, PlotForm& form) {
    (void)read_survey_csv(survey, well_unit);
    const std::filesystem::path folder = std::filesystem::absolute(las_path).parent_path();
    form.survey = SurveySource{
        std::filesystem::absolute(survey).lexically_relative(folder).generic_string(), "", ""};
    if (form.depth_labels.empty()) {
        form.depth_labels = {DepthLabel::Md, DepthLabel::Tvd};
    }
}

// The well's file as the window holds it: absolute, symbolic links followed, so that its name,
// its companion file and its output stem are those of the real file.
fs::path resolved_well(const fs::path& given) {
    return fs::weakly_canonical(fs::absolute(given));
}

std::string read_config_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in) {
        bytes << in.rdbuf();
    }
    if (!in || in.bad()) {
        const int error_number = errno;
        throw UserError("The configuration file " + path.string() +
                        " could not be read: " + std::strerror(error_number) + ".");
    }
    return bytes.str();
}

// The request the form would show on opening the well: its companion file (or the defaults), or
// the file given with --config, validated against the well in both cases.
PlotRequest opening_request(const PlotOptions& options, const fs::path& las_path,
                            const LasInspection& well) {
    if (!options.config_file) {
        return load_companion(las_path, well).request;
    }
    return request_from_json(
        parse_companion_json(read_config_file(*options.config_file), *options.config_file),
        las_path, well);
}

// The --fill options put into the form's rows: the fills of a track named by any of them are
// replaced by those naming it, in the order given.
void apply_fills(const std::vector<TrackFill>& fills, PlotForm& form) {
    std::vector<bool> replaced(form.rows.size(), false);
    for (const TrackFill& fill : fills) {
        if (fill.track > static_cast<std::size_t>(std::max(form.track_count, 0)) ||
            fill.track > form.rows.size()) {
            throw UserError("--fill names track " + std::to_string(fill.track) +
                            ", but the plot has " + std::to_string(form.track_count) +
                            (form.track_count == 1 ? " track." : " tracks."));
        }
        TrackRequest& row = form.rows[fill.track - 1];
        if (!replaced[fill.track - 1]) {
            row.fills.clear();
            replaced[fill.track - 1] = true;
        }
        row.fills.push_back(fill.fill);
    }
}

// Wells of one run whose outputs would land on the same names (the same stem, or the same file
// given twice): only the first of each is plotted, as a run in parallel could otherwise leave
// either well's files behind. Returns, per well, the earlier well it collides with, if any.
std::vector<std::optional<std::size_t>> colliding_wells(const PlotOptions& options) {
    std::vector<std::optional<std::size_t>> collisions(options.wells.size());
    std::map<std::string, std::size_t> first_by_stem;
    for (std::size_t i = 0; i < options.wells.size(); ++i) {
        std::error_code error;
        fs::path resolved = fs::absolute(options.wells[i], error);
        if (!error) {
            resolved = fs::weakly_canonical(resolved, error);
        }
        if (error) {
            resolved = options.wells[i];
        }
        const auto [it, inserted] = first_by_stem.emplace(resolved.stem().string(), i);
        if (!inserted) {
            collisions[i] = it->second;
        }
    }
    return collisions;
}

}  // namespace

void plot_well(const PlotOptions& options, std::size_t index, ProgressBoard& board) {
    const fs::path las_path = resolved_well(options.wells[index]);
    // The form the window would show on opening the well, with the options put into it.
    const FormOfWellData form_of_well = [&](const LasDataSet& data, const LasInspection& well) {
        PlotForm form = form_from_request(well, opening_request(options, las_path, well));
        if (options.depth_start) {
            form.depth_start = *options.depth_start;
        }
        if (options.depth_end) {
            form.depth_end = *options.depth_end;
        }
        if (options.vertical_scale) {
            form.vertical_scale = *options.vertical_scale;
        }
        if (!options.tracks.empty()) {
            form.rows = options.tracks;
            form.track_count = static_cast<int>(options.tracks.size());
        }
        if (options.log_template) {
            form = form_with_template(std::move(form),
                                      load_log_template(*options.log_template, template_folders()),
                                      data, las_path, well);
        }
        apply_fills(options.fills, form);
        if (options.tops_file) {
            form.tops = read_tops_csv(*options.tops_file);
        }
        if (options.lithology_file) {
            apply_lithology_table(*options.lithology_file, las_path, form);
        }
        if (options.well_header) {
            form.well_header = true;
        }
        if (options.survey_file) {
            apply_survey_file(*options.survey_file, las_path, well.depth_unit, form);
        }
        if (options.depth_axis) {
            form.depth_axis = *options.depth_axis;
        }
        if (options.paper) {
            form.paper = *options.paper;
        }
        if (options.scale_ruler) {
            form.scale_ruler = true;
        }
        if (options.page_headers) {
            form.page_headers = true;
        }
        if (options.tail) {
            form.tail = true;
        }
        if (options.heading) {
            form.heading = *options.heading;
        }
        form.depth_track = options.depth_track.value_or(form.depth_track);
        form.grid = options.grid.value_or(form.grid);
        return form;
    };

    PlotOutputs outputs;
    outputs.output_folder = [&] {
        fs::create_directories(options.out_dir);
        return options.out_dir;
    };
    outputs.write_pdf = options.write_pdf;
    outputs.write_html = options.write_html;
    outputs.save_companion = options.save_config;
    outputs.watermark_logo = options.logo;
    outputs.header_logo = options.header_logo;
    outputs.segment_inches = options.segment_inches;
    PlotEvents events;
    events.noted = [&](const Notes& notes) { board.noted(index, notes); };
    events.trimmed = [&](const std::string& trim_summary) {
        board.output_line(index, trim_summary);
    };
    events.pdf_progress = [&](int completed, int total) {
        board.progress(index, Stage::Pdf, completed, total);
    };
    events.html_progress = [&](int completed, int total) {
        board.progress(index, Stage::Html, completed, total);
    };
    events.wrote = [&](const fs::path& file) { board.wrote(index, file); };

    const PlotOutcome outcome =
        strata::plot_well(las_path, form_of_well, outputs, events, std::string(APP_TITLE));
    // The PDF and the companion file stay; the well still counts as failed.
    if (outcome.html_failure) {
        std::rethrow_exception(outcome.html_failure);
    }
}

int plot_wells(const PlotOptions& options, ProgressBoard& board) {
    const auto collisions = colliding_wells(options);
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};

    const auto work = [&] {
        for (std::size_t i = next++; i < options.wells.size(); i = next++) {
            if (collisions[i]) {
                const fs::path& other = options.wells[*collisions[i]];
                board.failed(i, "Not plotted: " + other.string() +
                                    " in the same run writes output files of the same name.");
                board.finished(i);
                ++failures;
                continue;
            }
            board.started(i);
            try {
                plot_well(options, i, board);
            } catch (const std::exception& error) {
                board.failed(i, error.what());
                ++failures;
            } catch (...) {
                board.failed(i, "Unknown error.");
                ++failures;
            }
            board.finished(i);
        }
    };

    const auto threads = static_cast<std::size_t>(std::max(options.jobs, 1));
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < std::min(threads, options.wells.size()); ++t) {
        helpers.emplace_back(work);
    }
    work();           // the calling thread plots too; with -j 1 it plots alone
    helpers.clear();  // joins
    return failures.load();
}

}  // namespace strata::cli
