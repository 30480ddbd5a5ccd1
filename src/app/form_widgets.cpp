#include "app/form_widgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWheelEvent>

namespace strata {

namespace {

// A drop-down list that a wheel turning over it while the user reads or scrolls past leaves
// alone: it takes the wheel only once it has the focus (a click or Tab), and the wheel gives it
// none.
class ChoiceList : public QComboBox {
  public:
    ChoiceList() { setFocusPolicy(Qt::StrongFocus); }

  protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!hasFocus()) {
            event->ignore();
            return;
        }
        QComboBox::wheelEvent(event);
    }
};

int zero_advance(const QWidget& widget) {
    return QFontMetrics(widget.font()).horizontalAdvance(QLatin1Char('0'));
}

}  // namespace

int character_width(const QLabel& label) {
    return zero_advance(label);
}

void set_width_in_characters(QLabel& label, int characters) {
    label.setFixedWidth(characters * zero_advance(label));
}

// With 16 characters and a zero 7 pixels wide, the text part is 16 * 7 + 2 * 2 = 116 pixels plus
// the margins; the style then adds its frame.
void set_width_in_characters(QLineEdit& entry, int characters) {
    // QLineEdit's own size hint: text width plus its inner margins, then the style's frame.
    constexpr int inner_margin = 2;
    const QFontMetrics metrics(entry.font());
    const QMargins text_margins = entry.textMargins() + entry.contentsMargins();
    QStyleOptionFrame option;
    option.initFrom(&entry);
    option.rect = entry.contentsRect();
    option.lineWidth =
        entry.hasFrame() ? entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &entry)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize text(characters * zero_advance(entry) + 2 * inner_margin + text_margins.left() +
                         text_margins.right(),
                     metrics.height());
    const QSize full = entry.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &entry);
    entry.setFixedWidth(full.width());
}

// The style adds the arrow and the frame around the text size, so the width follows the platform's
// look.
void set_width_in_characters(QComboBox& list, int characters) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QSize text(characters * zero_advance(list), QFontMetrics(list.font()).height());
    const QSize full = list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list);
    list.setFixedWidth(full.width());
}

QComboBox* make_choice_list(const QStringList& choices, const QString& value, int characters) {
    auto* list = new ChoiceList;
    list->setEditable(false);
    // A value outside the choices is shown through the placeholder; draw it as ordinary text.
    QPalette palette = list->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    list->setPalette(palette);
    set_list_choices(*list, choices);
    set_list_value(*list, value);
    set_width_in_characters(*list, characters);
    return list;
}

QString list_value(const QComboBox& list) {
    return list.currentIndex() >= 0 ? list.currentText() : list.placeholderText();
}

// Among "linear" and "log", the value "log" selects index 1. "Log" matches neither, so it becomes
// the placeholder with index -1, and list_value still returns "Log".
void set_list_value(QComboBox& list, const QString& value) {
    const int index = list.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        list.setPlaceholderText(QString());
        list.setCurrentIndex(index);
    } else {
        list.setPlaceholderText(value);
        list.setCurrentIndex(-1);
    }
}

void set_list_choices(QComboBox& list, const QStringList& choices) {
    // Read before clear(), which drops the selected choice and its text with it. Setting the value
    // again afterwards also undoes any selection addItems made, and moves the value between choice
    // and placeholder as the new choices require.
    const QString value = list_value(list);
    list.clear();
    list.addItems(choices);
    set_list_value(list, value);
}

QStringList list_choices(const QComboBox& list) {
    QStringList choices;
    for (int i = 0; i < list.count(); ++i) {
        choices << list.itemText(i);
    }
    return choices;
}

}  // namespace strata
