// Writes the sample wells of examples/ and the two logos of assets/.
//
//   generate_examples <examples folder> <assets folder>
//
// The wells are synthetic but behave like real logs through a layered sequence of shale, sand,
// limestone, coal and anhydrite beds: gamma ray 0-200 API, deep resistivity 0.2-2000 ohm.m
// (log-normal scatter about each bed's value), bulk density 1.95-2.95 g/cc and neutron porosity
// 0-0.45 v/v, smoothed over a tool's vertical resolution, with stretches of missing values where a
// tool was not yet logging or a section was lost. Every number comes from a fixed seed, so the
// files are the same on every run.
//
// Output:
//   quillmere_demo_7-12_ft.las  a well in feet, 1000-2500 ft every 0.5 ft
//   quillmere_demo_3-40_m.las   a well in metres, 450-1100 m every 0.1 m
//   east_flank_2_curves.csv     a CSV file of curves in feet (names row, units row, data rows)
//   assets/quillmere-logo.png   the window logo and PDF watermark
//   assets/cvn-logo.png         the HTML header logo

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double NULL_VALUE = -999.25;
constexpr double PI = 3.14159265358979323846;

// Deterministic normal numbers (Box-Muller on mt19937_64, whose sequence the standard fixes).
class Noise {
  public:
    explicit Noise(unsigned long long seed) : engine_(seed) {}
    double uniform() { return (static_cast<double>(engine_() >> 11) + 0.5) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    double normal() {
        const double u1 = uniform();
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * PI * u2);
    }

  private:
    std::mt19937_64 engine_;
};

struct Lithology {
    const char* name;
    double gamma_low, gamma_high;              // API
    double resistivity_low, resistivity_high;  // ohm.m, drawn log-uniformly per bed
    double density_low, density_high;          // g/cc
    double neutron_low, neutron_high;          // v/v
    double thickness_low, thickness_high;      // ft
};

constexpr std::array<Lithology, 6> LITHOLOGIES{{
    {"shale", 95, 150, 1.5, 8, 2.42, 2.60, 0.28, 0.40, 6, 40},
    {"water sand", 25, 55, 0.6, 4, 2.18, 2.36, 0.14, 0.26, 4, 25},
    {"oil sand", 20, 50, 20, 250, 2.15, 2.33, 0.12, 0.22, 3, 18},
    {"limestone", 10, 30, 80, 1500, 2.58, 2.71, 0.02, 0.10, 5, 30},
    {"coal", 15, 45, 300, 2000, 1.95, 2.05, 0.40, 0.45, 1, 4},
    {"anhydrite", 5, 15, 800, 2000, 2.88, 2.95, 0.00, 0.02, 2, 10},
}};
// Relative frequency of each lithology in the sequence.
constexpr std::array<double, 6> LITHOLOGY_WEIGHTS{0.42, 0.18, 0.1, 0.18, 0.06, 0.06};

struct Bed {
    double top;
    double gamma, resistivity, density, neutron;
};

struct Well {
    std::vector<double> depth;
    std::vector<double> gamma, resistivity, density, neutron, caliper;
};

std::vector<Bed> bed_sequence(Noise& noise, double top, double bottom, double thickness_scale) {
    std::vector<Bed> beds;
    double depth = top;
    while (depth < bottom) {
        // A discrete choice from the uniform numbers, so that the sequence does not depend on
        // the library's distribution algorithms.
        double roll = noise.uniform();
        std::size_t kind = 0;
        while (kind + 1 < LITHOLOGY_WEIGHTS.size() && roll >= LITHOLOGY_WEIGHTS[kind]) {
            roll -= LITHOLOGY_WEIGHTS[kind];
            ++kind;
        }
        const Lithology& rock = LITHOLOGIES[kind];
        Bed bed{depth, noise.uniform(rock.gamma_low, rock.gamma_high),
                std::exp(
                    noise.uniform(std::log(rock.resistivity_low), std::log(rock.resistivity_high))),
                noise.uniform(rock.density_low, rock.density_high),
                noise.uniform(rock.neutron_low, rock.neutron_high)};
        beds.push_back(bed);
        depth += thickness_scale * noise.uniform(rock.thickness_low, rock.thickness_high);
    }
    return beds;
}

// A running mean over `half_width` stations on each side: the tool's vertical resolution.
std::vector<double> smoothed(const std::vector<double>& values, int half_width) {
    std::vector<double> result(values.size());
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        double sum = 0.0;
        int used = 0;
        for (int j = std::max(0, i - half_width); j <= std::min(count - 1, i + half_width); ++j) {
            sum += values[j];
            ++used;
        }
        result[i] = sum / used;
    }
    return result;
}

double clamp(double value, double low, double high) {
    return std::min(high, std::max(low, value));
}

Well make_well(unsigned long long seed, double top, double bottom, double step,
               double thickness_scale) {
    Noise noise(seed);
    const std::vector<Bed> beds = bed_sequence(noise, top, bottom, thickness_scale);
    const int stations = static_cast<int>(std::llround((bottom - top) / step)) + 1;
    Well well;
    std::vector<double> gamma, log_resistivity, density, neutron, washout;
    std::size_t bed = 0;
    for (int i = 0; i < stations; ++i) {
        const double depth = top + i * step;
        while (bed + 1 < beds.size() && beds[bed + 1].top <= depth) {
            ++bed;
        }
        const Bed& b = beds[bed];
        well.depth.push_back(depth);
        gamma.push_back(b.gamma);
        log_resistivity.push_back(std::log(b.resistivity));
        density.push_back(b.density);
        neutron.push_back(b.neutron);
        // Shales wash out a little, coals more.
        washout.push_back(b.gamma > 90 ? 0.6 : (b.density < 2.1 ? 1.2 : 0.0));
    }
    const int resolution = std::max(1, static_cast<int>(std::lround(1.0 / step)));
    gamma = smoothed(gamma, resolution);
    log_resistivity = smoothed(log_resistivity, 2 * resolution);
    density = smoothed(density, resolution);
    neutron = smoothed(neutron, resolution);
    washout = smoothed(washout, resolution);
    for (int i = 0; i < stations; ++i) {
        well.gamma.push_back(clamp(gamma[i] + 3.0 * noise.normal(), 0.0, 200.0));
        well.resistivity.push_back(
            clamp(std::exp(log_resistivity[i] + 0.08 * noise.normal()), 0.2, 2000.0));
        well.density.push_back(clamp(density[i] + 0.012 * noise.normal(), 1.95, 2.95));
        well.neutron.push_back(clamp(neutron[i] + 0.008 * noise.normal(), 0.0, 0.45));
        well.caliper.push_back(8.5 + washout[i] + 0.05 * noise.normal());
    }
    return well;
}

// Marks the stations from `from` to `to` (depths, inclusive) of one curve as missing.
void null_stretch(const Well& well, std::vector<double>& curve, double from, double to) {
    for (std::size_t i = 0; i < well.depth.size(); ++i) {
        if (well.depth[i] >= from - 1e-9 && well.depth[i] <= to + 1e-9) {
            curve[i] = NULL_VALUE;
        }
    }
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

struct CurveColumn {
    const char* mnemonic;
    const char* unit;
    const char* description;
    const std::vector<double>* values;
    int decimals;
};

struct WellHeader {
    std::string well_name;
    std::string field;
    std::string location;
    std::string uwi;
    std::string depth_unit;  // "FT" or "M"
};

void write_las(const std::filesystem::path& path, const WellHeader& header, const Well& well,
               const std::vector<CurveColumn>& curves) {
    std::ofstream out(path);
    const auto item = [&](const std::string& mnemonic, const std::string& unit,
                          const std::string& value, const std::string& description) {
        out << ' ' << padded(mnemonic + '.' + unit, 12) << ' ' << padded(value, 30) << ": "
            << description << '\n';
    };
    const double step = well.depth[1] - well.depth[0];
    out << "~Version Information\n";
    item("VERS", "", "2.0", "CWLS LOG ASCII STANDARD - VERSION 2.0");
    item("WRAP", "", "NO", "ONE LINE PER DEPTH STEP");
    out << "~Well Information\n";
    out << "#MNEM.UNIT    DATA                          : DESCRIPTION\n";
    item("STRT", header.depth_unit, fixed(well.depth.front(), 4), "START DEPTH");
    item("STOP", header.depth_unit, fixed(well.depth.back(), 4), "STOP DEPTH");
    item("STEP", header.depth_unit, fixed(step, 4), "STEP");
    item("NULL", "", fixed(NULL_VALUE, 4), "NULL VALUE");
    item("COMP", "", "Quillmere Consulting LLC", "COMPANY");
    item("WELL", "", header.well_name, "WELL");
    item("FLD", "", header.field, "FIELD");
    item("LOC", "", header.location, "LOCATION");
    item("CTRY", "", "CA", "COUNTRY");
    item("SRVC", "", "Synthetic demonstration data", "SERVICE COMPANY");
    item("DATE", "", "2024-05-14", "LOG DATE");
    item("UWI", "", header.uwi, "UNIQUE WELL ID");
    out << "~Curve Information\n";
    item("DEPT", header.depth_unit, "", "MEASURED DEPTH");
    for (const CurveColumn& curve : curves) {
        item(curve.mnemonic, curve.unit, "", curve.description);
    }
    out << "~Parameter Information\n";
    item("BHT", "DEGC", "61.0", "BOTTOM HOLE TEMPERATURE");
    item("BS", "IN", "8.5000", "BIT SIZE");
    out << "~Other Information\n";
    out << "Synthetic well for trying strataReel; not from any real borehole.\n";
    out << "~ASCII\n";
    for (std::size_t i = 0; i < well.depth.size(); ++i) {
        out << right(fixed(well.depth[i], 4), 10);
        for (const CurveColumn& curve : curves) {
            const double value = (*curve.values)[i];
            out << ' '
                << right(value == NULL_VALUE ? fixed(NULL_VALUE, 4) : fixed(value, curve.decimals),
                         10);
        }
        out << '\n';
    }
    if (!out) {
        throw std::runtime_error("Could not write " + path.string());
    }
}

void write_feet_well(const std::filesystem::path& folder) {
    Well well = make_well(7012, 1000.0, 2500.0, 0.5, 1.0);
    // Density and neutron start below the casing shoe; a lost section of resistivity; the gamma
    // ray tool stops short of the bottom.
    null_stretch(well, well.density, 1000.0, 1034.5);
    null_stretch(well, well.neutron, 1000.0, 1034.5);
    null_stretch(well, well.resistivity, 1712.0, 1726.5);
    null_stretch(well, well.gamma, 2492.0, 2500.0);
    write_las(folder / "quillmere_demo_7-12_ft.las",
              {"QUILLMERE DEMO 7-12", "NORTH RIDGE", "07-12-041-05W5", "100071204105W500", "FT"},
              well,
              {{"GR", "GAPI", "GAMMA RAY", &well.gamma, 2},
               {"ILD", "OHMM", "DEEP INDUCTION RESISTIVITY", &well.resistivity, 3},
               {"RHOB", "G/CC", "BULK DENSITY", &well.density, 3},
               {"NPHI", "V/V", "NEUTRON POROSITY", &well.neutron, 4},
               {"CALI", "IN", "CALIPER", &well.caliper, 2}});
}

void write_metre_well(const std::filesystem::path& folder) {
    Well well = make_well(3040, 450.0, 1100.0, 0.1, 0.3048);
    null_stretch(well, well.neutron, 450.0, 461.9);
    null_stretch(well, well.density, 450.0, 458.0);
    null_stretch(well, well.resistivity, 803.2, 807.5);
    null_stretch(well, well.caliper, 1096.0, 1100.0);
    write_las(folder / "quillmere_demo_3-40_m.las",
              {"QUILLMERE DEMO 3-40", "SOUTH BASIN", "03-40-022-11W4", "100034002211W400", "M"},
              well,
              {{"GR", "GAPI", "GAMMA RAY", &well.gamma, 2},
               {"RT", "OHMM", "TRUE RESISTIVITY", &well.resistivity, 3},
               {"RHOB", "G/CC", "BULK DENSITY", &well.density, 3},
               {"NPHI", "V/V", "NEUTRON POROSITY", &well.neutron, 4},
               {"CALI", "IN", "CALIPER", &well.caliper, 2}});
}

void write_csv_well(const std::filesystem::path& folder) {
    Well well = make_well(2002, 3000.0, 3400.0, 0.5, 1.0);
    null_stretch(well, well.resistivity, 3000.0, 3011.5);
    null_stretch(well, well.neutron, 3230.0, 3236.0);
    const std::filesystem::path path = folder / "east_flank_2_curves.csv";
    std::ofstream out(path);
    out << "MD,GR,ILD,RHOB,NPHI\n";
    out << "ft,API,ohm.m,g/cc,v/v\n";
    // A missing value is an empty cell, as spreadsheets write it.
    const auto cell = [](double value, int decimals) {
        return value == NULL_VALUE ? std::string() : fixed(value, decimals);
    };
    for (std::size_t i = 0; i < well.depth.size(); ++i) {
        out << fixed(well.depth[i], 1) << ',' << cell(well.gamma[i], 2) << ','
            << cell(well.resistivity[i], 3) << ',' << cell(well.density[i], 3) << ','
            << cell(well.neutron[i], 4) << '\n';
    }
    if (!out) {
        throw std::runtime_error("Could not write " + path.string());
    }
}

// Wavy strata bands cut by a quill: the Quillmere mark. Large, because the window shows it at a
// twelfth of its size and the PDF scales it down for the watermark.
void write_quillmere_logo(const std::filesystem::path& path) {
    QImage image(1200, 480, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::array<QColor, 5> bands{QColor("#c9a66b"), QColor("#8c6d46"), QColor("#5f7f99"),
                                      QColor("#3d5a73"), QColor("#22384d")};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const double top = 60.0 + 76.0 * static_cast<double>(i);
        QPainterPath band;
        band.moveTo(40, top);
        for (int x = 40; x <= 1160; x += 20) {
            band.lineTo(x, top + 14.0 * std::sin((x + 90.0 * i) / 130.0));
        }
        for (int x = 1160; x >= 40; x -= 20) {
            band.lineTo(x, top + 70.0 + 14.0 * std::sin((x + 90.0 * (i + 1)) / 130.0));
        }
        band.closeSubpath();
        painter.fillPath(band, bands[i]);
    }
    QPainterPath quill;
    quill.moveTo(930, 20);
    quill.cubicTo(1080, 120, 1010, 300, 700, 460);
    quill.cubicTo(860, 280, 860, 140, 930, 20);
    painter.fillPath(quill, QColor("#f4f1ea"));
    painter.setPen(QPen(QColor("#1b1b1b"), 10));
    painter.drawLine(QPointF(928, 30), QPointF(700, 460));
    painter.end();
    if (!image.save(QString::fromStdString(path.string()), "PNG")) {
        throw std::runtime_error("Could not write " + path.string());
    }
}

// Three beds in a ring beside a depth track: the header mark of the HTML log.
void write_cvn_logo(const std::filesystem::path& path) {
    QImage image(480, 160, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(16, 16, 128, 128);
    QPainterPath clip;
    clip.addEllipse(ring);
    painter.setClipPath(clip);
    painter.fillRect(QRectF(16, 16, 128, 44), QColor("#c9a66b"));
    painter.fillRect(QRectF(16, 60, 128, 40), QColor("#5f7f99"));
    painter.fillRect(QRectF(16, 100, 128, 44), QColor("#22384d"));
    painter.setClipping(false);
    painter.setPen(QPen(QColor("#1b1b1b"), 6));
    painter.drawEllipse(ring);
    // A gamma-ray-like trace running down a track.
    painter.setPen(QPen(QColor("#2e7d32"), 5));
    QPainterPath trace;
    trace.moveTo(200, 148);
    for (int x = 200; x <= 460; x += 10) {
        trace.lineTo(x, 80 - 50 * std::sin(x / 23.0) * std::cos(x / 61.0));
    }
    painter.drawPath(trace);
    painter.setPen(QPen(QColor("#1b1b1b"), 3));
    painter.drawLine(QPointF(190, 20), QPointF(190, 150));
    painter.drawLine(QPointF(470, 20), QPointF(470, 150));
    painter.end();
    if (!image.save(QString::fromStdString(path.string()), "PNG")) {
        throw std::runtime_error("Could not write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_examples <examples folder> <assets folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path examples = argv[1];
        const std::filesystem::path assets = argv[2];
        std::filesystem::create_directories(examples);
        std::filesystem::create_directories(assets);
        write_feet_well(examples);
        write_metre_well(examples);
        write_csv_well(examples);
        write_quillmere_logo(assets / "quillmere-logo.png");
        write_cvn_logo(assets / "cvn-logo.png");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
