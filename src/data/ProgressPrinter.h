#pragma once
// The headless client's update progress line: redrawn in place on a terminal, silent
// when the output is a file or a pipe (logs stay clean).

#include "data/AssetManager.h"

#include <cstdio>

namespace Vek::Core {

class ProgressPrinter {
public:
    explicit ProgressPrinter(std::FILE* out = stdout);
    bool IsTerminal() const { return terminal_; }
    // Redraws the line when the progress changed; ends it once the download is over.
    void Show(const UpdateProgress& progress);

private:
    std::FILE* out_;
    bool terminal_;
    std::string last_;
    bool open_ = false;
};

} // namespace Vek::Core
