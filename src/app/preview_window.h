#pragma once
// The preview window: the open well's log drawn on screen as the form says, from the same
// prepared log and track panels as the PDF, continuous, with the PDF's page boundaries marked.
// It reads the form again and again and redraws when it changes; nothing is written. A well
// opened by its path is read in the background while the window says so and keeps answering.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/background_job.h"
#include "config/las_inspection.h"
#include "las/las_dataset.h"
#include "workflow/log_preview.h"
#include "workflow/plot_form.h"

class QLabel;
class QTimer;

namespace strata {

class LogView;

// The well as read once for the preview, kept while the window is open.
struct PreviewWell {
    std::filesystem::path las_path;
    std::shared_ptr<const LasDataSet> data;
    LasInspection inspection;
};

class PreviewWindow final : public QWidget {
  public:
    using FormSource = std::function<PlotForm()>;
    // `form` gives the main window's form as the Plot reads it.
    PreviewWindow(PreviewWell well, FormSource form, QWidget* parent = nullptr);
    // Reads the well at `las_path` in the background, showing "Reading WELL.las…" until it is
    // read (or the sentence of its failure), then draws.
    PreviewWindow(const std::filesystem::path& las_path, FormSource form,
                  QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // While the well is being read.
    bool reading() const { return read_.running(); }
    // Closes the window; one closed while its well is read goes when the read returns, and its
    // result is dropped.
    void discard();
    bool discarded() const { return discarded_; }

    // Reads the form and, when it draws another log than the one shown, draws that one (the
    // window does this by itself every FORM_POLL_MS).
    void follow_form();
    static constexpr int FORM_POLL_MS = 40;

    // For the tests and the readout: the log shown (none while the form does not validate), the
    // sentence shown in its place, the count of PDF pages as shown, and the readout text at a
    // depth, as the pointer shows it.
    const std::optional<LogPreview>& shown_log() const { return log_; }
    QString failure_text() const;
    QString page_count_text() const;
    QString readout_text(double depth) const;
    // The status line's first words: the count of PDF pages, or "Reading WELL.las…".
    QString status_text() const;
    // The vertical scale the log is shown at, as the status shows it.
    QString scale_text() const;
    // Told the depth of a click on the log.
    std::function<void(double depth)> depth_picked;
    // How many times a log has been drawn anew from the form.
    int redraw_count() const { return redraws_; }
    const PreviewWell& well() const { return well_; }
    LogView* view() const { return view_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void show_readout(std::optional<double> depth);

    PreviewWell well_;
    FormSource form_;
    std::optional<PlotForm> last_form_;
    std::optional<LogPreview> log_;
    int redraws_ = 0;
    LogView* view_ = nullptr;
    QLabel* pages_ = nullptr;
    QLabel* scale_ = nullptr;
    QLabel* failure_ = nullptr;
    QLabel* readout_ = nullptr;
    QTimer* poll_ = nullptr;
    bool discarded_ = false;
    BackgroundJob read_;  // last: its work ends before the members above go
};

// Reads the well at `las_path` for a preview. Throws as read_las does.
PreviewWell read_preview_well(const std::filesystem::path& las_path);

}  // namespace strata
