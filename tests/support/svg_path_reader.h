#pragma once
// SVG path data read back as a browser reads it: the straight-line commands (M m L l H h V v and
// Z z) with implicit repetition and the compact number grammar ("1.5.5" is 1.5 then .5, "3-2" is
// 3 then -2), turned into absolute positions. Anything else is an error, so that a writer's slip
// shows instead of being skipped.

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace strata::test_support {

struct PathPoint {
    double x = 0.0;
    double y = 0.0;
};

// One subpath: its start and every point a line runs to, in order.
using Subpath = std::vector<PathPoint>;

inline std::vector<Subpath> read_svg_path(std::string_view d) {
    std::vector<Subpath> subpaths;
    std::size_t i = 0;
    auto skip_separators = [&] {
        while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) {
            ++i;
        }
    };
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(what + " at " + std::to_string(i) + " in path data \"" +
                                 std::string(d) + "\"");
    };
    auto at_number = [&] {
        skip_separators();
        return i < d.size() && (std::isdigit(static_cast<unsigned char>(d[i])) || d[i] == '-' ||
                                d[i] == '+' || d[i] == '.');
    };
    // The longest text that is a number: sign, digits, at most one point, an optional exponent.
    auto number = [&] {
        if (!at_number()) fail("a number is missing");
        const std::size_t start = i;
        if (d[i] == '-' || d[i] == '+') ++i;
        bool digits = false;
        while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i]))) ++i, digits = true;
        if (i < d.size() && d[i] == '.') {
            ++i;
            while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i]))) {
                ++i, digits = true;
            }
        }
        if (!digits) fail("a malformed number");
        if (i < d.size() && (d[i] == 'e' || d[i] == 'E')) {
            ++i;
            if (i < d.size() && (d[i] == '-' || d[i] == '+')) ++i;
            while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i]))) ++i;
        }
        return std::strtod(std::string(d.substr(start, i - start)).c_str(), nullptr);
    };

    double x = 0.0, y = 0.0;
    char command = 0;
    skip_separators();
    while (i < d.size()) {
        if (std::isalpha(static_cast<unsigned char>(d[i]))) {
            command = d[i++];
        } else if (command == 0) {
            fail("path data must start with a command");
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        if (command != 'M' && command != 'm' && subpaths.empty()) fail("a line before a move");
        switch (command) {
            case 'M':
            case 'm': {
                const double nx = number();
                const double ny = number();
                x = relative ? x + nx : nx;
                y = relative ? y + ny : ny;
                subpaths.push_back({{x, y}});
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            }
            case 'L':
            case 'l': {
                const double nx = number();
                const double ny = number();
                x = relative ? x + nx : nx;
                y = relative ? y + ny : ny;
                subpaths.back().push_back({x, y});
                break;
            }
            case 'H':
            case 'h': {
                const double n = number();
                x = relative ? x + n : n;
                subpaths.back().push_back({x, y});
                break;
            }
            case 'V':
            case 'v': {
                const double n = number();
                y = relative ? y + n : n;
                subpaths.back().push_back({x, y});
                break;
            }
            case 'Z':
            case 'z':
                x = subpaths.back().front().x;
                y = subpaths.back().front().y;
                subpaths.back().push_back({x, y});
                command = 0;  // a command letter must follow
                break;
            default:
                fail(std::string("unexpected command '") + command + "'");
        }
        skip_separators();
    }
    return subpaths;
}

}  // namespace strata::test_support
