#pragma once
// The curves table of the open well: mnemonic, unit, description, least and greatest value and
// the share of missing values over the form's interval, sortable by any column. A double click
// on a row hands its mnemonic to `curve_chosen`; the dialog stays open.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "config/curve_statistics.h"

class QLabel;
class QTableWidget;

namespace strata {

class CurvesTable : public QDialog {
  public:
    // `interval` names the depths the statistics cover ("1000 – 1004 ft").
    CurvesTable(const std::vector<CurveStatistics>& curves, const QString& interval,
                QWidget* parent = nullptr);

    QTableWidget* table = nullptr;
    QLabel* caption = nullptr;
    std::function<void(const std::string& mnemonic)> curve_chosen;
};

}  // namespace strata
