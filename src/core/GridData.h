#pragma once
// A grid of cells stored as content data (rows, columns and the cells).

#include <vector>

namespace Vek::Utils {

template <class T>
struct GridData {
    int rows = 0;
    int columns = 0;
    std::vector<T> cells;
};

} // namespace Vek::Utils
