#include "app/tops_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/number_format.h"
#include "workflow/log_preview_scale.h"

namespace strata {

namespace {

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTableWidgetItem* read_only_item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

TopsDialog::TopsDialog(const std::vector<FormationTop>& tops, std::string_view depth_unit,
                       QWidget* parent)
    : QDialog(parent), tops_(tops) {
    setWindowTitle(QStringLiteral("Formation tops"));
    // Modal to the main window alone, so that the preview beside it takes clicks for new tops.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("%1 kept for the open well:")
                       .arg(tops.size() == 1 ? QStringLiteral("1 top")
                                             : QStringLiteral("%1 tops").arg(tops.size()))));

    table = new QTableWidget(static_cast<int>(tops.size()), 2);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Depth (%1)").arg(qt_text(depth_unit))});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const int row = static_cast<int>(i);
        table->setItem(row, 0, read_only_item(qt_text(tops[i].name)));
        table->setItem(row, 1, read_only_item(qt_text(format_depth(tops[i].depth))));
    }
    table->resizeColumnToContents(0);
    layout->addWidget(table);

    auto* buttons = new QDialogButtonBox;
    read_file_button =
        buttons->addButton(QStringLiteral("Read file\u2026"), QDialogButtonBox::ActionRole);
    clear_button = buttons->addButton(QStringLiteral("Clear tops"), QDialogButtonBox::ResetRole);
    close_button = buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);

    const auto choose = [this](Choice choice) {
        choice_ = choice;
        accept();
    };
    connect(read_file_button, &QPushButton::clicked, this, [choose] { choose(Choice::ReadFile); });
    connect(clear_button, &QPushButton::clicked, this, [choose] { choose(Choice::Clear); });
    connect(close_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0) {
            rename_new_top(item->row());
        }
    });
}

void TopsDialog::add_top(double depth, DepthUnit unit) {
    const double picked = picked_top_depth(unit, depth);
    const auto deeper = std::find_if(tops_.begin(), tops_.end(), [picked](const FormationTop& top) {
        return top.depth > picked;
    });
    const int row = static_cast<int>(deeper - tops_.begin());
    const FormationTop top{"Top " + format_depth(picked), picked};
    tops_.insert(deeper, top);
    added_ = true;
    {
        const QSignalBlocker quiet(table);
        table->insertRow(row);
        auto* name = new QTableWidgetItem(qt_text(top.name));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        table->setItem(row, 0, name);
        table->setItem(row, 1, read_only_item(qt_text(format_depth(top.depth))));
    }
    table->setCurrentCell(row, 0);
    table->editItem(table->item(row, 0));
    if (changed) {
        changed();
    }
}

void TopsDialog::rename_new_top(int row) {
    if (row < 0 || row >= static_cast<int>(tops_.size())) {
        return;
    }
    const QString name = table->item(row, 0)->text().trimmed();
    if (name.isEmpty()) {
        return;
    }
    tops_[static_cast<std::size_t>(row)].name = name.toStdString();
    if (changed) {
        changed();
    }
}

}  // namespace strata
