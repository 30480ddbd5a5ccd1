/*
 * Settings for the whole process: Qt's hash seed and C's number format.
 */
#include "plot/qt_startup.h"

#include <QHashSeed>
#include <clocale>

namespace strata::plot {

void fix_qt_hash_seed() {
    QHashSeed::setDeterministicGlobalSeed();
}

void use_c_number_locale() {
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace strata::plot
