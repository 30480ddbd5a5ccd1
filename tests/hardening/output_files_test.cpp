// Where and how the four outputs of a well (PDF log, HTML log, companion file, converted LAS) land:
// a well name as long as the file system allows, a target that is a symbolic link or a file with
// its own permission bits, and a temporary file that cannot be removed after a failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "four_outputs.h"

namespace strata::hardening {
namespace {

const std::vector<TestCurve> CURVES = {{"GR", "API"}, {"ILD", "OHMM"}};

// The permission bits of `path` in octal, as ls -l and chmod speak of them: "640".
std::string permission_bits(const fs::path& path) {
    char text[8];
    std::snprintf(text, sizeof text, "%o",
                  static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask));
    return text;
}

std::string error_of(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(OutputFiles, AWellNamedUpToTheFileSystemsLimitGivesEveryOutput) {
    const TempFolder folder;
    // The longest output names are the HTML page's and the companion file's: stem and 5 more.
    const long name_max = ::pathconf(folder.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(name_max, 5);
    const std::string stem(static_cast<std::size_t>(name_max) - 5, 'W');
    const OutputsWell well(folder / "wells", stem, CURVES);
    const fs::path out = folder / "out";
    for (const Output& output : well.outputs(out)) {
        EXPECT_EQ(error_of(output.write), "") << output.name;
        EXPECT_TRUE(fs::is_regular_file(output.target)) << output.name;
    }
    EXPECT_EQ(folder_names(out),
              (std::vector<std::string>{stem + ".html", stem + ".las", stem + ".pdf"}));
    EXPECT_EQ(folder_names(folder / "wells"),
              (std::vector<std::string>{stem + ".csv", stem + ".json", stem + ".las"}));
    const std::string check = run_tool({"qpdf", "--check", (out / (stem + ".pdf")).string()});
    EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
}

// How the target of an output stands before it is written.
enum class TargetForm { plain_file, absolute_link, relative_link, chain_of_links, dangling_link };

struct FormCase {
    TargetForm form;
    const char* what;
};

const FormCase FORMS[] = {
    {TargetForm::plain_file, "a plain file"},
    {TargetForm::absolute_link, "an absolute link"},
    {TargetForm::relative_link, "a relative link"},
    {TargetForm::chain_of_links, "a link to a link"},
    {TargetForm::dangling_link, "a link to a file not there yet"},
};

// Lays out `target` in `form`; returns the file that writing it must change. An existing file
// holds "earlier" with permission bits 0640, as a file shared with a group is.
fs::path lay_out(const fs::path& target, TargetForm form, const fs::path& real_folder) {
    const fs::path real = form == TargetForm::plain_file
                              ? target
                              : real_folder / ("real-" + target.filename().string());
    if (form != TargetForm::dangling_link) {
        write_file(real, "earlier");
        fs::permissions(real,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    switch (form) {
        case TargetForm::plain_file:
            break;
        case TargetForm::absolute_link:
        case TargetForm::dangling_link:
            fs::create_symlink(real, target);
            break;
        case TargetForm::relative_link:
            fs::create_symlink(fs::relative(real, target.parent_path()), target);
            break;
        case TargetForm::chain_of_links: {
            const fs::path hop = target.parent_path() / ("hop-" + target.filename().string());
            fs::create_symlink(real, hop);
            fs::create_symlink(hop.filename(), target);
            break;
        }
    }
    return real;
}

TEST(OutputFiles, ATargetIsWrittenThroughItsLinksAndKeepsItsPermissionBits) {
    const TempFolder folder;
    const mode_t umask_bits = ::umask(0);
    ::umask(umask_bits);
    char new_file_bits[8];
    std::snprintf(new_file_bits, sizeof new_file_bits, "%o", 0666U & ~umask_bits);
    for (const FormCase& form : FORMS) {
        const fs::path base = folder / ("case-" + std::to_string(static_cast<int>(form.form)));
        const OutputsWell well(base / "wells", "well", CURVES);
        const fs::path out = base / "out";
        const fs::path real_folder = base / "real";
        fs::create_directories(out);
        fs::create_directories(real_folder);
        for (const Output& output : well.outputs(out)) {
            const std::string what = output.name + " as " + form.what;
            const fs::path real = lay_out(output.target, form.form, real_folder);
            const std::optional<fs::path> link =
                fs::is_symlink(output.target)
                    ? std::optional<fs::path>(fs::read_symlink(output.target))
                    : std::nullopt;

            EXPECT_EQ(error_of(output.write), "") << what;
            if (link) {
                EXPECT_TRUE(fs::is_symlink(output.target)) << what << ": the link was replaced";
                if (!fs::is_symlink(output.target)) continue;
                EXPECT_EQ(fs::read_symlink(output.target), *link) << what;
            }
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real))) << what;
            const std::string content = read_file(real);
            EXPECT_NE(content, "earlier") << what;
            EXPECT_GT(content.size(), 100u) << what;
            EXPECT_EQ(permission_bits(real),
                      form.form == TargetForm::dangling_link ? new_file_bits : "640")
                << what;
        }
        // Nothing else is left beside the targets or the files behind them.
        std::set<std::string> real_names;
        for (const Output& output : well.outputs(out)) {
            if (form.form != TargetForm::plain_file) {
                real_names.insert("real-" + output.target.filename().string());
            }
        }
        const std::vector<std::string> in_real = folder_names(real_folder);
        EXPECT_EQ(std::set<std::string>(in_real.begin(), in_real.end()), real_names) << form.what;
        const std::size_t per_target = form.form == TargetForm::chain_of_links ? 2 : 1;
        EXPECT_EQ(folder_names(out).size(), 3 * per_target) << form.what;
        EXPECT_EQ(folder_names(base / "wells").size(), 2 + per_target) << form.what;
    }
}

TEST(OutputFiles, ATemporaryFileThatCannotBeRemovedAfterAFailureIsReported) {
    const TempFolder folder;
    const OutputsWell well(folder / "wells", "well", CURVES);
    const fs::path out = folder / "out";
    struct Case {
        std::string name;
        fs::path target;
        std::function<void(const ProgressCallback&)> write;
    };
    const std::vector<Case> cases = {
        {"PDF log", out / "well.pdf",
         [&](const ProgressCallback& progress) {
             write_pdf_log(read_las(well.las), well.settings, out / "well.pdf", "strataReel",
                           std::nullopt, progress);
         }},
        {"HTML log", out / "well.html",
         [&](const ProgressCallback& progress) {
             write_html_log(read_las(well.las), well.settings, out / "well.html", "strataReel",
                            progress);
         }},
    };
    for (const Case& c : cases) {
        fs::create_directories(out);
        // Part-way, the temporary file (the one file in the folder) is moved away and a folder
        // with content takes its name, which no removal of a file can take away; then the write
        // fails.
        fs::path temp;
        const ProgressCallback progress = [&](int done, int) {
            if (done != 1) return;
            const std::vector<std::string> names = folder_names(out);
            ASSERT_EQ(names.size(), 1u);
            temp = out / names.front();
            fs::rename(temp, folder / ("moved-" + c.name));
            fs::create_directories(temp / "content");
            throw UserError("Stopped part-way.");
        };
        const std::string message = error_of([&] { c.write(progress); });
        EXPECT_EQ(message,
                  "Could not remove the temporary file " + temp.string() + ": Is a directory.")
            << c.name;
        EXPECT_FALSE(fs::exists(c.target)) << c.name;
        fs::remove_all(out);
    }
}

}  // namespace
}  // namespace strata::hardening
