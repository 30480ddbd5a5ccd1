#pragma once
// The files a Plot is about to replace, kept aside so that a cancelled Plot can put them back:
// each existing file gets a second name (a hard link, or a copy where links are refused) beside
// it. restore() gives every file its earlier content back and removes a file the Plot made new;
// the kept names are removed either way when the keeper goes.

#include <filesystem>
#include <vector>

namespace strata {

class PreviousOutputs {
  public:
    // Keeps aside each of `files` that exists (links followed). Throws UserError "Could not keep
    // the previous file {file}: {reason}." when one cannot be kept.
    explicit PreviousOutputs(const std::vector<std::filesystem::path>& files);
    ~PreviousOutputs();
    PreviousOutputs(const PreviousOutputs&) = delete;
    PreviousOutputs& operator=(const PreviousOutputs&) = delete;

    // Every file as it was when kept; a file that did not exist then is removed.
    void restore();

  private:
    struct Kept {
        std::filesystem::path file;  // the file itself, at the end of its links
        std::filesystem::path kept;  // its second name; empty when it did not exist
    };
    std::vector<Kept> files_;
};

}  // namespace strata
