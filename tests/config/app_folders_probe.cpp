// A small program for the application-folder tests: prints what app_folders finds when it is the
// running executable (possibly copied elsewhere or started through a link).
//   app_folders_probe app|input|output
#include <iostream>
#include <string_view>

#include "config/app_folders.h"

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "app";
    try {
        if (what == "input") {
            std::cout << strata::input_directory().string() << '\n';
        } else if (what == "output") {
            std::cout << strata::output_directory().string() << '\n';
        } else {
            std::cout << strata::app_directory().string() << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
