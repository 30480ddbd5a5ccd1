#pragma once
// The form's widgets as bound values: a label's text, an entry's text and a drop-down list whose
// shown value may be any text (also one that is not among its choices, such as a curve name
// stored in another letter case). Widths are given in characters of the widget's font.

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

namespace strata {

// Width of one average character: the advance of the digit zero in the widget's font.
int character_width(const QLabel& label);

// Fixes the width of a label, an entry or a drop-down list to `characters` characters of text
// (the entry and the list also get their frame and arrow around that text).
void set_width_in_characters(QLabel& label, int characters);
void set_width_in_characters(QLineEdit& entry, int characters);
void set_width_in_characters(QComboBox& list, int characters);

// A read-only drop-down list with the given choices and value. It takes the mouse wheel only
// while it has the focus, so that a wheel over a closed list never changes its value.
QComboBox* make_choice_list(const QStringList& choices, const QString& value, int characters);

// The text the list shows.
QString list_value(const QComboBox& list);
// Shows `value`: the matching choice when there is one (exact match), otherwise the text itself
// with no choice selected. Fires no selection event.
void set_list_value(QComboBox& list, const QString& value);
// Replaces the choices, keeping the shown value. Fires no selection event.
void set_list_choices(QComboBox& list, const QStringList& choices);
QStringList list_choices(const QComboBox& list);

}  // namespace strata
