#include "app/dialog_parts.h"

#include <QBoxLayout>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace strata {

QLabel* make_problem_label(int wrap_pixels) {
    auto* problem = new QLabel;
    problem->setWordWrap(true);
    problem->setMaximumWidth(wrap_pixels);
    QPalette palette = problem->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("darkred")));
    problem->setPalette(palette);
    return problem;
}

DialogButtons add_ok_cancel_buttons(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout.addWidget(buttons);
    // accept() is virtual: a dialog that checks its fields before closing gets its own.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return {buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel)};
}

}  // namespace strata
