#pragma once
// The fill patterns a track dialog offers, apart from the dialog so that the pattern library's
// JSON stays out of it.

#include <QStringList>

namespace strata {

// "(none)" and the key of every installed pattern; the shipped ones alone when a user's pattern
// file is in error, which the plot then reports in its own sentence.
QStringList pattern_choices(const QString& none_text);

}  // namespace strata
