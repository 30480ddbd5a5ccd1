#include "app/curve_list.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QVariant>
#include <algorithm>

namespace strata {

namespace {

constexpr int UNIT_ROLE = Qt::UserRole + 41;
constexpr int DESCRIPTION_ROLE = Qt::UserRole + 42;
const char* const FILTER_PROPERTY = "curveListFilter";

QString qt_text(const std::string& text) {
    return QString::fromStdString(text);
}

// Draws an entry of the open list with its entry text; the model keeps the mnemonic as the text.
class CurveEntryDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = curve_entry_text({index.data(Qt::DisplayRole).toString().toStdString(),
                                         index.data(UNIT_ROLE).toString().toStdString(),
                                         index.data(DESCRIPTION_ROLE).toString().toStdString()});
    }
};

CurveDescription entry_curve(const QComboBox& list, int row) {
    return {list.itemText(row).toStdString(),
            list.itemData(row, UNIT_ROLE).toString().toStdString(),
            list.itemData(row, DESCRIPTION_ROLE).toString().toStdString()};
}

// Types into the open list's filter; the list's own keys (arrows, Return, Escape) pass on.
class CurveListSearch : public QObject {
  public:
    explicit CurveListSearch(QComboBox& list) : QObject(&list), list_(list) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == list_.view()->parentWidget()) {
            set_curve_list_filter(list_, QString());
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        QString filter = curve_list_filter(list_);
        if (key->key() == Qt::Key_Backspace) {
            filter.chop(1);
        } else if (!key->text().isEmpty() && key->text().front().isPrint() &&
                   (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            filter += key->text();
        } else {
            return false;
        }
        set_curve_list_filter(list_, filter);
        return true;
    }

  private:
    QComboBox& list_;
};

QLabel* filter_label(const QComboBox& list) {
    return list.findChild<QLabel*>(QStringLiteral("curveListFilterLabel"));
}

}  // namespace

QString curve_entry_text(const CurveDescription& curve) {
    QStringList parts;
    for (const std::string* part : {&curve.mnemonic, &curve.unit, &curve.description}) {
        if (!part->empty()) {
            parts << qt_text(*part);
        }
    }
    return parts.join(QStringLiteral("  "));
}

bool curve_matches_filter(const CurveDescription& curve, const QString& filter) {
    const QString searched = qt_text(curve.mnemonic) + QLatin1Char('\n') + qt_text(curve.unit) +
                             QLatin1Char('\n') + qt_text(curve.description);
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        return searched.contains(word, Qt::CaseInsensitive);
    });
}

void describe_curves(QComboBox& list, const std::vector<CurveDescription>& curves) {
    for (int row = 0; row < list.count(); ++row) {
        const std::string mnemonic = list.itemText(row).toStdString();
        const auto found = std::find_if(curves.begin(), curves.end(), [&](const auto& curve) {
            return curve.mnemonic == mnemonic;
        });
        const CurveDescription shown =
            found != curves.end() ? *found : CurveDescription{mnemonic, {}, {}};
        list.setItemData(row, qt_text(shown.unit), UNIT_ROLE);
        list.setItemData(row, qt_text(shown.description), DESCRIPTION_ROLE);
        list.setItemData(row, curve_entry_text(shown), Qt::ToolTipRole);
    }
}

void make_curve_list_searchable(QComboBox& list) {
    list.setItemDelegate(new CurveEntryDelegate(&list));
    QAbstractItemView* view = list.view();
    QWidget* popup = view->parentWidget();
    auto* shown_filter = new QLabel(popup);
    shown_filter->setObjectName(QStringLiteral("curveListFilterLabel"));
    shown_filter->setContentsMargins(4, 2, 4, 2);
    shown_filter->hide();
    if (auto* layout = qobject_cast<QBoxLayout*>(popup->layout())) {
        layout->insertWidget(0, shown_filter);
    }
    auto* search = new CurveListSearch(list);
    view->installEventFilter(search);
    popup->installEventFilter(search);
}

QString curve_list_filter(const QComboBox& list) {
    return list.property(FILTER_PROPERTY).toString();
}

void set_curve_list_filter(QComboBox& list, const QString& filter) {
    list.setProperty(FILTER_PROPERTY, filter);
    auto* view = qobject_cast<QListView*>(list.view());
    int first_shown = -1;
    for (int row = 0; row < list.count(); ++row) {
        const bool shown = curve_matches_filter(entry_curve(list, row), filter);
        if (view != nullptr) {
            view->setRowHidden(row, !shown);
        }
        if (shown && first_shown < 0) {
            first_shown = row;
        }
    }
    if (QLabel* label = filter_label(list)) {
        label->setText(first_shown < 0
                           ? QStringLiteral("No curve matches \u201c%1\u201d").arg(filter)
                           : QStringLiteral("Curves matching \u201c%1\u201d").arg(filter));
        label->setVisible(!filter.isEmpty());
    }
    if (view != nullptr && first_shown >= 0 && !filter.isEmpty()) {
        view->setCurrentIndex(list.model()->index(first_shown, list.modelColumn()));
    }
}

}  // namespace strata
