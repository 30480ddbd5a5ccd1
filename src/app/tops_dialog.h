#pragma once
// The formation tops kept for the open well, listed by name and depth, with what the user may do
// about them: read them anew from a file, clear them, or keep them as they are.

#include <QDialog>
#include <string_view>
#include <vector>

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

    QTableWidget* table = nullptr;  // one row a top, in the order kept
    QPushButton* read_file_button = nullptr;
    QPushButton* clear_button = nullptr;
    QPushButton* close_button = nullptr;

  private:
    Choice choice_ = Choice::Keep;
};

}  // namespace strata
