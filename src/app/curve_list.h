#pragma once
// A track row's curve list as the user reads it: each entry of the open list shows the curve's
// mnemonic, unit and description ("ILD  ohm.m  Deep induction resistivity"), and typing while the
// list is open narrows it to the curves whose mnemonic, unit or description hold every word typed.
// The list's value stays the mnemonic (list_value), the closed list shows only the mnemonic.

#include <QString>
#include <vector>

#include "config/las_inspection.h"

class QComboBox;

namespace strata {

// "ILD  ohm.m  Deep induction resistivity": the parts that are not empty, two spaces apart.
QString curve_entry_text(const CurveDescription& curve);

// True when every blank-separated word of `filter` is found, letter case aside, in the curve's
// mnemonic, unit or description; an empty filter matches every curve.
bool curve_matches_filter(const CurveDescription& curve, const QString& filter);

// Gives the list's entries their descriptions (entries without one show the mnemonic alone) and
// their entry text as tooltip. Call again after the choices are replaced.
void describe_curves(QComboBox& list, const std::vector<CurveDescription>& curves);

// Makes the open list filter as the user types (Backspace takes a letter back, Escape closes it
// as usual); the filter is shown above the entries and forgotten when the list closes.
void make_curve_list_searchable(QComboBox& list);

// The filter the open list applies now, and the same filter set directly (hides the entries that
// do not match).
QString curve_list_filter(const QComboBox& list);
void set_curve_list_filter(QComboBox& list, const QString& filter);

}  // namespace strata
