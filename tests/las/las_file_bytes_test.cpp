// A file's bytes as the reader takes them: whole and in order, however they are read.
#include "las/las_file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

class FileBytesTest : public ::testing::Test {
  protected:
    // Bytes that differ from stretch to stretch, so that any out-of-order piece shows.
    static std::string pattern(std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>((i * 2654435761u >> 13) ^ (i >> 20));
        }
        return bytes;
    }

    test_support::TempFolder temp_;
    const fs::path folder_ = temp_.path();
};

TEST_F(FileBytesTest, LargeAndSmallFilesReadWholeAndInOrder) {
    // Sizes around the stretches a large file is read in (some megabytes), and small ones.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{9} << 20,
          (std::size_t{16} << 20) - 1, std::size_t{16} << 20, (std::size_t{37} << 20) + 123}) {
        const std::string bytes = pattern(size);
        const fs::path path = folder_ / "file.bin";
        test_support::write_file(path, bytes);
        const FileBytes read(path);
        EXPECT_TRUE(read.view() == bytes) << size << " bytes";
    }
}

TEST_F(FileBytesTest, APipeWithoutASizeReadsWhole) {
    const fs::path path = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const std::string bytes = pattern((std::size_t{3} << 20) + 17);
    std::jthread writer([&] {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
    const FileBytes read(path);
    EXPECT_TRUE(read.view() == bytes);
}

TEST(HugePageCapacity, RoomForColumnsFillsWholeHugePagesAndStaysBelowTwiceTheDoubles) {
    constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
    constexpr std::size_t PER_PAGE = HUGE_PAGE / sizeof(double);
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{1}, PER_PAGE - 4, PER_PAGE - 3, PER_PAGE, std::size_t{507325},
          std::size_t{1000001}, 4 * PER_PAGE - 3, 4 * PER_PAGE - 2, std::size_t{123456789}}) {
        const std::size_t room = huge_page_capacity(count);
        EXPECT_GE(room, count) << count;
        if (count < PER_PAGE - 3) {
            EXPECT_EQ(room, count) << count;  // a small column is left as it is
            continue;
        }
        // The block with glibc's 24 bytes of header and request rounding fills whole huge pages.
        EXPECT_EQ((room * sizeof(double) + 24) % HUGE_PAGE, 0u) << count;
        EXPECT_LT(room - count, PER_PAGE) << count;
        EXPECT_LT(room, 2 * count) << count;
    }
}

}  // namespace
}  // namespace strata
