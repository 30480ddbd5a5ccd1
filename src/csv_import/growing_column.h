#pragma once
// A column of samples collected row by row. It grows in fixed blocks, so that collecting a long
// file never holds spare capacity or a second copy while growing; take() joins the blocks into
// one vector of exact size, freeing each block as it is copied.

#include <cstddef>
#include <utility>
#include <vector>

namespace strata {

class GrowingColumn {
  public:
    static constexpr std::size_t kBlockSize = 1 << 15;  // samples per block (256 KiB)

    void push_back(double value) {
        if (blocks_.empty() || blocks_.back().size() == kBlockSize) {
            blocks_.emplace_back().reserve(kBlockSize);
        }
        blocks_.back().push_back(value);
        ++size_;
    }

    std::size_t size() const { return size_; }

    // The samples in order; the column is empty afterwards.
    std::vector<double> take() {
        std::vector<double> samples;
        samples.reserve(size_);
        for (auto& block : blocks_) {
            samples.insert(samples.end(), block.begin(), block.end());
            std::vector<double>().swap(block);
        }
        blocks_.clear();
        size_ = 0;
        return samples;
    }

  private:
    std::vector<std::vector<double>> blocks_;
    std::size_t size_ = 0;
};

}  // namespace strata
