#include "app/pattern_choices.h"

#include "common/user_error.h"
#include "config/fill_patterns.h"

namespace strata {

QStringList pattern_choices(const QString& none_text) {
    PatternLibrary library;
    try {
        library = installed_pattern_library();
    } catch (const UserError&) {
        library = shipped_pattern_library();
    }
    QStringList choices{none_text};
    for (const PatternDefinition& pattern : library.patterns) {
        choices.push_back(QString::fromStdString(pattern.key));
    }
    return choices;
}

}  // namespace strata
