#pragma once
// The formation tops kept for the open well, listed by name and depth, with what the user may do
// about them: read them anew from a file, clear them, or keep them as they are; and, while it is
// open, new tops picked on the preview's log, each under a name the user edits in the list.

#include <QDialog>
#include <functional>
#include <string_view>
#include <vector>

#include "config/depth_units.h"
#include "config/plot_request.h"

class QPushButton;
class QTableWidget;

namespace strata {

class TopsDialog : public QDialog {
  public:
    enum class Choice { Keep, ReadFile, Clear };

    // `depth_unit` as the form shows it ("ft", "m"), in the depth column's heading.
    TopsDialog(const std::vector<FormationTop>& tops, std::string_view depth_unit,
               QWidget* parent = nullptr);

    // What the user pressed; Keep when the dialog was closed any other way.
    Choice choice() const { return choice_; }

    // Adds a top at `depth` (rounded to the unit's step) under a name "Top {depth}", placed
    // before the first deeper top, and starts the edit of its name.
    void add_top(double depth, DepthUnit unit);
    // The tops as listed, with the names given to the new ones; and whether any was added.
    const std::vector<FormationTop>& tops() const { return tops_; }
    bool added() const { return added_; }
    // Told when a top was added or a new top renamed.
    std::function<void()> changed;

    QTableWidget* table = nullptr;  // one row a top, in the order kept
    QPushButton* read_file_button = nullptr;
    QPushButton* clear_button = nullptr;
    QPushButton* close_button = nullptr;

  private:
    void rename_new_top(int row);

    Choice choice_ = Choice::Keep;
    std::vector<FormationTop> tops_;
    bool added_ = false;
};

}  // namespace strata
