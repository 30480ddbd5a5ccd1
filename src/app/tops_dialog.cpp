#include "app/tops_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/number_format.h"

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
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Formation tops"));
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
}

}  // namespace strata
