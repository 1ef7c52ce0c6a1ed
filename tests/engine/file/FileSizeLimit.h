#pragma once
// A full disk for the length of a scope, without privileges: no file of this process can
// grow past a small size (RLIMIT_FSIZE), and with SIGXFSZ ignored meanwhile, a write past
// it fails with EFBIG the way a write to a full disk fails with ENOSPC (a part of the
// bytes is written, then the write fails). The limit and the signal's handling are
// restored when the scope ends.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <cstddef>

namespace Vek::Engine::Testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous_), 0);
        rlimit limited = previous_;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0) << "the file-size limit cannot be set";
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

} // namespace Vek::Engine::Testing
