/*
 * Redraws one line through a carriage return, only when its text changed, and ends it with a
 * single newline.
 */
#include "data/ProgressPrinter.h"

#include <unistd.h>

namespace Vek::Core {

// A null stream counts as no terminal, so Show returns before using it.
ProgressPrinter::ProgressPrinter(std::FILE* out)
    : out_(out), terminal_(out && ::isatty(::fileno(out)) == 1) {}

void ProgressPrinter::Show(const UpdateProgress& progress) {
    if (!terminal_) return;
    std::string line = FormatProgressBar(progress);
    if (line != last_) {
        std::fprintf(out_, "\r%s", line.c_str());
        std::fflush(out_);
        last_ = line;
        open_ = true;
    }
    if (open_ && !progress.updating) {
        std::fputc('\n', out_);
        std::fflush(out_);
        open_ = false;
    }
}

} // namespace Vek::Core
