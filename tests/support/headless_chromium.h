#pragma once
// Debian's Chromium run headless on a page with its own empty profile and without any network or
// background service, for tests that look at an HTML page as a reader's browser draws it.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace strata::test_support {

// The chromium (or chromium-browser) program on PATH, when there is one.
inline std::optional<std::filesystem::path> find_chromium() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    const std::string folders = path;
    for (const char* name : {"chromium", "chromium-browser"}) {
        std::size_t start = 0;
        while (start <= folders.size()) {
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            const std::filesystem::path candidate =
                std::filesystem::path(folders.substr(start, end - start)) / name;
            std::error_code error;
            if (!candidate.parent_path().empty() &&
                std::filesystem::is_regular_file(candidate, error)) {
                return candidate;
            }
            start = end + 1;
        }
    }
    return std::nullopt;
}

// `path` in single quotes for a shell command line.
inline std::string quote(const std::filesystem::path& path) {
    std::string quoted = path.string();
    quoted.insert(quoted.begin(), '\'');
    quoted.push_back('\'');
    return quoted;
}

// Runs `chromium` on `page` with `action` (--dump-dom, --screenshot=...) in a window
// `window_width` by `window_height`, its standard error in `log`; returns its standard output.
inline std::string run_chromium(const std::filesystem::path& chromium,
                                const std::filesystem::path& profile,
                                const std::filesystem::path& page, const std::string& action,
                                const std::filesystem::path& log, int window_height = 1200,
                                int window_width = 1000) {
    const std::string command =
        "timeout 60 " + quote(chromium) +
        " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
        " --disable-component-update --disable-sync --disable-quic --hide-scrollbars"
        " --user-data-dir=" +
        quote(profile) + " --window-size=" + std::to_string(window_width) + "," +
        std::to_string(window_height) + " " + action + " " + quote("file://" + page.string()) +
        " 2>" + quote(log);
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 65536> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), n);
    }
    ::pclose(pipe);
    return output;
}

// An attribute value of a dumped DOM with its character references read back.
inline std::string unescape_attribute(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, ch] : {std::pair{"&quot;", '"'}, std::pair{"&amp;", '&'},
                                             std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'}}) {
                const std::string name = entity;
                if (text.compare(i, name.size(), name) == 0) {
                    out += ch;
                    i += name.size() - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i];
    }
    return out;
}

}  // namespace strata::test_support
