#include "workflow/plot_workflow.h"

#include "config/companion_config.h"
#include "config/request_validation.h"
#include "config/template_files.h"
#include "las/las_reader.h"
#include "render/log_tail.h"
#include "workflow/form_texts.h"
#include "workflow/plot_survey.h"

namespace strata {

PlotOutcome plot_well(const std::filesystem::path& las_path, const FormOfWell& form_of_well,
                      const PlotOutputs& outputs, const PlotEvents& events,
                      const std::string& app_title) {
    // The lambda takes two arguments, so this call selects the FormOfWellData overload instead of
    // calling itself. Capturing by reference is enough, because the call ends before form_of_well
    // goes out of scope.
    return plot_well(
        las_path, [&](const LasDataSet&, const LasInspection& well) { return form_of_well(well); },
        outputs, events, app_title);
}

PlotOutcome plot_well(const std::filesystem::path& las_path, const PlotForm& form,
                      const PlotOutputs& outputs, const PlotEvents& events,
                      const std::string& app_title) {
    check_form_texts(form);
    return plot_well(
        las_path, [&](const LasInspection&) { return form; }, outputs, events, app_title);
}

PlotOutcome plot_well(const std::filesystem::path& las_path, const FormOfWellData& form_of_well,
                      const PlotOutputs& outputs, const PlotEvents& events,
                      const std::string& app_title) {
    // The well is read once: its inspection, validation and both logs use this reading.
    const LasDataSet data = read_las(las_path);
    const LasInspection well = inspect_las(data);
    // The request forces each track's scale by its preset; the form keeps what it shows.
    const PlotForm form = form_of_well(data, well);
    const PlotRequest request = request_from_form(las_path, well, form);
    validate_request(request, well);

    // Prepared once for both logs, in the wording of the first log written.
    PreparedLog log = prepare_log(
        data, request, outputs.write_pdf ? VerticalScaleWording::Pdf : VerticalScaleWording::Html);
    add_plot_survey(log, data, las_path, request);

    PlotOutcome outcome;
    outcome.notes = data.notes;
    outcome.notes.insert(outcome.notes.end(), form.notes.begin(), form.notes.end());
    const Notes drawing = log_notes(data, log);
    outcome.notes.insert(outcome.notes.end(), drawing.begin(), drawing.end());
    if (request.tail) {
        const Notes tail = log_tail_notes(data, load_template_heading_fields(template_folders()));
        outcome.notes.insert(outcome.notes.end(), tail.begin(), tail.end());
    }
    if (events.noted) {
        events.noted(outcome.notes);
    }

    const std::filesystem::path folder = outputs.output_folder();
    const std::string stem = las_path.stem().string();
    const auto wrote = [&](const std::filesystem::path& file) {
        if (events.wrote) {
            events.wrote(file);
        }
    };

    outcome.trim_summary =
        trim_summary_text(log.requested.start, log.requested.end, log.effective.start,
                          log.effective.end, depth_unit_text(well.depth_unit));
    if (events.trimmed) {
        events.trimmed(outcome.trim_summary);
    }

    if (outputs.write_pdf) {
        outcome.pdf_file = write_pdf_log(data, log, request, folder / (stem + ".pdf"), app_title,
                                         outputs.watermark_logo, events.pdf_progress);
        wrote(outcome.pdf_file);
        // The companion file records a plot whose PDF exists; it is written only after it.
        if (outputs.save_companion) {
            outcome.companion_file = save_companion(las_path, request);
            wrote(outcome.companion_file);
        }
    }
    if (outputs.write_html) {
        try {
            outcome.html_file =
                write_html_log(data, log, request, folder / (stem + ".html"), app_title,
                               events.html_progress, outputs.segment_inches, outputs.header_logo);
        } catch (const PlotCancelled&) {
            throw;
        } catch (...) {
            outcome.html_failure = std::current_exception();
            return outcome;
        }
        wrote(outcome.html_file);
    }
    return outcome;
}

}  // namespace strata
