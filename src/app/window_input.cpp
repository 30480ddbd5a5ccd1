// The window's keyboard shortcuts and file drops. Each does what its button does, through the same
// command, so that a shortcut or a drop can neither skip a check nor start a second job.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QObject>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>

#include "app/handler_guard.h"
#include "app/log_plot_app.h"

namespace strata {

namespace {

std::string lower_case(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The local files a drag carries; empty when it carries anything else as well (a web address).
std::vector<std::filesystem::path> local_files(const QMimeData* data) {
    std::vector<std::filesystem::path> files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            return {};
        }
        files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}

// Takes drags of local files onto the top-level window (its child widgets pass them up unless
// they take drops themselves, as the depth entries take text).
class DropFilter : public QObject {
  public:
    DropFilter(QObject* parent, std::function<bool()> accepting,
               std::function<void(const std::filesystem::path&)> open)
        : QObject(parent), accepting_(std::move(accepting)), open_(std::move(open)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDragMoveEvent*>(event);
                if (accepting_() && local_files(drag->mimeData()).size() == 1) {
                    drag->acceptProposedAction();
                } else {
                    drag->ignore();
                }
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const auto files = local_files(drop->mimeData());
                if (!accepting_() || files.size() != 1) {
                    drop->ignore();
                    return true;
                }
                drop->acceptProposedAction();
                const std::filesystem::path& file = files.front();
                run_guarded([&] { open_(file); });
                return true;
            }
            default:
                return QObject::eventFilter(watched, event);
        }
    }

  private:
    std::function<bool()> accepting_;
    std::function<void(const std::filesystem::path&)> open_;
};

void add_shortcut(QWidget* window, const QKeySequence& keys, std::function<void()> command) {
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [command = std::move(command)] { run_guarded(command); });
}

}  // namespace

void LogPlotApp::bind_window_input() {
    // Plot is the default button: Return or Enter anywhere in the window plots.
    add_shortcut(root, QKeySequence(Qt::Key_Return), [this] { plot_if_enabled(); });
    add_shortcut(root, QKeySequence(Qt::Key_Enter), [this] { plot_if_enabled(); });
    add_shortcut(root, QKeySequence(Qt::CTRL | Qt::Key_P), [this] { plot_if_enabled(); });
    add_shortcut(root, QKeySequence(Qt::CTRL | Qt::Key_O), [this] { choose_las(); });
    add_shortcut(root, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { show_preview(); });
    // As the Quit button, which stays usable while a job runs (the job still finishes its files).
    add_shortcut(root, QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { root->close(); });

    root->setAcceptDrops(true);
    root->installEventFilter(new DropFilter(
        root, [this] { return !busy(); },
        [this](const std::filesystem::path& file) { open_dropped_file(file); }));
}

void LogPlotApp::plot_if_enabled() {
    if (!busy() && widgets_.plot_button->isEnabled()) {
        make_plot();
    }
}

void LogPlotApp::open_dropped_file(const std::filesystem::path& path) {
    if (busy()) {
        return;
    }
    const std::string extension = lower_case(path.extension().string());
    if (extension == ".las") {
        open_las_file(path);
    } else if (extension == ".csv") {
        open_csv_file(path);
    } else {
        set_message("Cannot open " + path.filename().string() +
                    ": drop a LAS (.las) or CSV (.csv) file on the window.");
    }
}

}  // namespace strata
