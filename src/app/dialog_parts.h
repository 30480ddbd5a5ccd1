#pragma once
// The parts the window's options dialogs share: the dark-red line that says why OK kept a dialog
// open, and the OK and Cancel buttons at its foot wired to accept() and reject().

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;

namespace strata {

// An empty, word-wrapped label in dark red, no wider than `wrap_pixels`.
QLabel* make_problem_label(int wrap_pixels);

struct DialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Adds OK and Cancel to the end of `layout`: OK calls the dialog's accept() (an override of it
// included), Cancel its reject().
DialogButtons add_ok_cancel_buttons(QDialog& dialog, QBoxLayout& layout);

}  // namespace strata
