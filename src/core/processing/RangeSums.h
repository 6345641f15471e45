#pragma once
// Sums over runs of a fixed list of numbers, each in O(log n), added in a balanced tree: no
// running total that a large part would swamp, and no subtraction of totals.
#include <cstddef>
#include <vector>

namespace qor {

class RangeSums {
  public:
    explicit RangeSums(const std::vector<double> &terms);

    // The sum of the terms from `first` up to but not including `end`; 0 for an empty run.
    double Sum(std::size_t first, std::size_t end) const;

  private:
    std::size_t size_;
    std::vector<double> nodes_; // the leaves from size_ on, each node the sum of its two children
};

} // namespace qor
