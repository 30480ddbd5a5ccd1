#include "cli/section_command.h"

#include <ctime>
#include <iostream>

#include "cli/offscreen_qt.h"
#include "cli/section_arguments.h"
#include "cli/usage_error.h"
#include "common/user_error.h"
#include "config/template_files.h"
#include "render/section_html.h"
#include "render/section_pdf.h"
#include "section/section_file.h"
#include "workflow/app_identity.h"

namespace strata::cli {

namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void print_notes(const Notes& notes) {
    for (const Note& note : notes) {
        std::cerr << (note.subject.empty() ? std::string{} : note.subject + ": ")
                  << "note: " << note.sentence << std::endl;
    }
}

int draw_section(const SectionOptions& options) {
    const auto application = start_offscreen_qt();

    std::optional<LogTemplate> log_template;
    if (!options.request.log_template.empty()) {
        log_template = load_log_template(options.request.log_template, template_folders());
    }
    const PreparedSection section = prepare_section(options.request, log_template);
    print_notes(section.model.notes);
    const std::filesystem::path pdf = options.out_dir / (section.model.name + ".pdf");
    const SectionTitle title{today()};
    write_section_pdf(section, options.request.paper, title, pdf, std::string(APP_TITLE));
    std::cout << pdf.string() << std::endl;
    const std::filesystem::path html = options.out_dir / (section.model.name + ".html");
    write_section_html(section, title, html, std::string(APP_TITLE));
    std::cout << html.string() << std::endl;
    if (options.save) {
        save_section_file(*options.save, options.request);
        std::cout << options.save->string() << std::endl;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int run_section_command(const std::vector<std::string>& args) {
    SectionOptions options;
    try {
        options = parse_section_arguments(args);
    } catch (const UsageError& error) {
        std::cerr << "stratareel-cli section: " << error.what() << "\n" << section_usage_text();
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILED;
    }
    try {
        return draw_section(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILED;
    }
}

}  // namespace strata::cli
