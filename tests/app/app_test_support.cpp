#include "app_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "app/form_widgets.h"
#include "app/preview_window.h"
#include "support/qt_app_environment.h"

namespace strata::testing {

namespace {

// The one QApplication of the test program, for the widgets.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new test_support::QtAppEnvironment<QApplication>);

}  // namespace

void write_text(const std::filesystem::path& path, const std::string& text) {
    test_support::write_file(path, text);
}

std::string read_text(const std::filesystem::path& path) {
    return test_support::read_file(path);
}

WindowServices ScriptedDesktop::services() {
    WindowServices services;
    services.open_file = [this](const std::string& title, const std::filesystem::path& folder,
                                const std::vector<FileFilter>& filters) {
        open_file_calls.push_back({title, folder, filters});
        std::optional<std::filesystem::path> answer;
        if (!file_answers.empty()) {
            answer = file_answers.front();
            file_answers.pop_front();
        }
        return answer;
    };
    services.open_files = [this](const std::string& title, const std::filesystem::path& folder,
                                 const std::vector<FileFilter>& filters) {
        open_file_calls.push_back({title, folder, filters});
        std::vector<std::filesystem::path> answer;
        if (!files_answers.empty()) {
            answer = files_answers.front();
            files_answers.pop_front();
        }
        return answer;
    };
    services.save_file = [this](const std::string& title, const std::filesystem::path& suggested,
                                const std::vector<FileFilter>& filters) {
        save_file_calls.push_back({title, suggested, filters});
        std::optional<std::filesystem::path> answer;
        if (!save_answers.empty()) {
            answer = save_answers.front();
            save_answers.pop_front();
        }
        return answer;
    };
    services.ask_yes_no = [this](const std::string& title, const std::string& message) {
        questions.push_back({title, message});
        bool answer = false;
        if (!yes_no_answers.empty()) {
            answer = yes_no_answers.front();
            yes_no_answers.pop_front();
        }
        return answer;
    };
    services.show_error = [this](const std::string& title, const std::string& message) {
        errors.push_back({title, message});
    };
    services.show_warning = [this](const std::string& title, const std::string& message) {
        warnings.push_back({title, message});
    };
    services.show_notes = [this](const std::string& title, const Notes& notes) {
        notes_lists.push_back({title, notes});
    };
    services.open_url = [this](const std::string& uri) {
        opened_uris.push_back(uri);
        return browser(uri);
    };
    services.progress_shown = [this] {
        if (window != nullptr) {
            progress_messages.push_back(window->status_text());
            progress_bars.push_back(bar_state(*window));
        }
    };
    services.run_dialog = [this](QDialog& dialog) {
        dialog_titles.push_back(dialog.windowTitle().toStdString());
        if (dialog_steps.empty()) {
            dialog.reject();
            return;
        }
        const auto step = std::move(dialog_steps.front());
        dialog_steps.pop_front();
        step(dialog);
    };
    services.pick_color = [this](const std::string& title, std::optional<RgbColor>) {
        color_titles.push_back(title);
        std::optional<RgbColor> answer;
        if (!color_answers.empty()) {
            answer = color_answers.front();
            color_answers.pop_front();
        }
        return answer;
    };
    services.ask_print = [this](QPrinter& printer, int page_count) {
        print_page_counts.push_back(page_count);
        if (print_steps.empty()) {
            return false;
        }
        const auto step = std::move(print_steps.front());
        print_steps.pop_front();
        return step(printer);
    };
    return services;
}

WindowUnderTest::WindowUnderTest(std::filesystem::path folder)
    : root(std::make_unique<QWidget>()), app_folder(std::move(folder)) {
    // Built in the body, not in the initialiser list: app_folder is declared after app and would
    // not be set yet at that point. desktop and root are declared before app, so they outlive it.
    app = std::make_unique<LogPlotApp>(root.get(), desktop.services(), app_folder);
    desktop.window = app.get();
}

std::string WindowUnderTest::status() const {
    return app->status_text();
}

std::optional<std::filesystem::path> open_las_path(const LogPlotApp& app) {
    return app.well() ? std::optional(app.well()->las_path) : std::nullopt;
}

std::vector<std::string> open_curves(const LogPlotApp& app) {
    return app.well() ? app.well()->inspection.curves : std::vector<std::string>{};
}

std::optional<std::pair<double, double>> open_depth_limits(const LogPlotApp& app) {
    if (!app.well()) {
        return std::nullopt;
    }
    return std::pair{app.well()->inspection.depth_min, app.well()->inspection.depth_max};
}

DepthUnit open_depth_unit(const LogPlotApp& app) {
    return app.well() ? app.well()->inspection.depth_unit : DepthUnit::Feet;
}

BarState bar_state(const LogPlotApp& app) {
    const QProgressBar& bar = *app.widgets().progress_bar;
    return {bar.isVisibleTo(app.root), bar.value(), bar.maximum()};
}

OpenWellTest::OpenWellTest(GammaRay gamma_ray) : gamma_ray_(std::move(gamma_ray)) {}

void OpenWellTest::SetUp() {
    std::filesystem::create_directories(las.parent_path());
    const auto depths = depth_stations(1000, 3000, 0.5);
    std::vector<double> gr;
    for (const double depth : depths) {
        gr.push_back(gamma_ray_(depth));
    }
    write_las(las, "FT", depths,
              {{"GR", "GAPI", gr}, {"ILD", "OHMM", std::vector<double>(depths.size(), 20.0)}});
    window.root->show();
    app.load_las(las);
    wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
}

void wait_until(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

PreviewWindow& open_preview(LogPlotApp& app) {
    app.show_preview();
    auto* preview = dynamic_cast<PreviewWindow*>(app.preview_window());
    EXPECT_NE(preview, nullptr);
    // The well is read in the background first.
    wait_until([preview] { return !preview->reading(); });
    return *preview;
}

void let_preview_follow() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3 * PreviewWindow::FORM_POLL_MS) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void wait_until_idle(const LogPlotApp& app) {
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    QTimer clock;  // wakes the wait now and then to look at the deadline
    clock.start(100);
    while (app.busy() && !deadline.hasExpired()) {
        // Sleeps until an event comes: the job's updates and its end arrive as events.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // ASSERT_FALSE returns from this helper only: after a timeout the failure is recorded and the
    // calling test goes on.
    ASSERT_FALSE(app.busy()) << "the window's job did not end within a minute";
}

void user_picks(QComboBox& list, const QString& text) {
    const int index = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A missing entry throws, so a misspelt pick cannot pass for a pick that changed nothing.
    if (index < 0) {
        throw std::runtime_error("no choice " + text.toStdString());
    }
    list.showPopup();
    QAbstractItemView* view = list.view();
    // This only moves the highlight in the open popup; the Return key then makes the choice as a
    // user would. QComboBox reports no activation when its current index is merely set from code.
    view->setCurrentIndex(list.model()->index(index, list.modelColumn(), list.rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
    list.hidePopup();
}

std::vector<std::string> row_values(const LogPlotApp& app, int row) {
    const TrackLists& lists = app.widgets().track_lists.at(static_cast<std::size_t>(row));
    return {list_value(*lists.curve).toStdString(),
            list_value(*lists.horizontal_scale).toStdString(),
            list_value(*lists.preset).toStdString()};
}

bool row_shown(const LogPlotApp& app, int row) {
    const TrackCells& cells = app.widgets().track_cells.at(static_cast<std::size_t>(row));
    return is_in_grid(*app.widgets().body_grid, cells.label) &&
           is_in_grid(*app.widgets().body_grid, cells.curve) &&
           is_in_grid(*app.widgets().body_grid, cells.horizontal_scale) &&
           is_in_grid(*app.widgets().body_grid, cells.preset) &&
           is_in_grid(*app.widgets().body_grid, cells.options);
}

bool row_hidden(const LogPlotApp& app, int row) {
    const TrackCells& cells = app.widgets().track_cells.at(static_cast<std::size_t>(row));
    return !is_in_grid(*app.widgets().body_grid, cells.label) &&
           !is_in_grid(*app.widgets().body_grid, cells.curve) &&
           !is_in_grid(*app.widgets().body_grid, cells.horizontal_scale) &&
           !is_in_grid(*app.widgets().body_grid, cells.preset) &&
           !is_in_grid(*app.widgets().body_grid, cells.options);
}

}  // namespace strata::testing
