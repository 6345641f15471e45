/*
 * Keeps the terms as the leaves of a flat binary tree of sums, and answers a run sum by climbing
 * from both ends of the run toward the root.
 */
#include "core/processing/RangeSums.h"

namespace qor {

RangeSums::RangeSums(const std::vector<double> &terms)
    : size_(terms.size()), nodes_(2 * terms.size(), 0.0) {
    for (std::size_t i = 0; i < size_; ++i)
        nodes_[size_ + i] = terms[i];
    for (std::size_t i = size_; i-- > 1;)
        nodes_[i] = nodes_[2 * i] + nodes_[2 * i + 1];
}

double RangeSums::Sum(std::size_t first, std::size_t end) const {
    double sum = 0.0;
    // With 4 terms the leaves are nodes 4 to 7; Sum(1, 3) starts at low 5 and high 7, adds node 5
    // and node 6, then meets at 3 and stops.
    for (std::size_t low = first + size_, high = end + size_; low < high; low /= 2, high /= 2) {
        if (low % 2 == 1)
            sum += nodes_[low++];
        if (high % 2 == 1)
            sum += nodes_[--high];
    }
    return sum;
}

} // namespace qor
