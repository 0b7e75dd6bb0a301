#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vevizir {

// What may stand in the place of a saved file, put there by hand: none is a regular file of a size that a program
// writes.
enum class OddFile {
    folder,
    pipe,    // named, with nothing writing to it: an open without O_NONBLOCK waits for a writer
    endless, // a link to /dev/zero
    huge,    // 2 GB, sparse, so that it takes no room on the disk
};

// What an odd file is by its own name, a link rather than what it links to: a program that leaves it as it is leaves
// this type there.
inline std::filesystem::file_type typeOf(OddFile odd) {
    switch (odd) {
    case OddFile::folder: return std::filesystem::file_type::directory;
    case OddFile::pipe: return std::filesystem::file_type::fifo;
    case OddFile::endless: return std::filesystem::file_type::symlink;
    case OddFile::huge: return std::filesystem::file_type::regular;
    }
    return std::filesystem::file_type::unknown;
}

// Replaces the file, if there is one, with the odd file given.
inline void putInPlace(const std::filesystem::path& file, OddFile odd) {
    std::filesystem::remove(file);
    switch (odd) {
    case OddFile::folder: std::filesystem::create_directory(file); break;
    case OddFile::pipe: ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); break;
    case OddFile::endless: std::filesystem::create_symlink("/dev/zero", file); break;
    case OddFile::huge:
        std::ofstream{file};
        std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
        break;
    }
}

// Runs the work on a thread of its own, and fails when it has not ended within seconds. A reader that waits for a
// writer on one of the files, a pipe, is then let go on, to an empty file: the pipe is opened for writing and closed.
// A writer that waits for a reader is let go on as well: the pipe is opened for reading until the work has ended.
inline void endsSoon(const std::function<void()>& work, const std::vector<std::filesystem::path>& files) {
    auto ended = std::async(std::launch::async, work);
    std::vector<int> readers;
    if (ended.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "still at work after 10 s";
        for (const auto& file : files) {
            // Without a reader, this open fails rather than wait for one.
            const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) ::close(writer);
            // An open for reading never waits, and the writer's writes find this reader until it is closed.
            const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader >= 0) readers.push_back(reader);
        }
    }
    ended.get();
    for (const int reader : readers) ::close(reader);
}

} // namespace vevizir
