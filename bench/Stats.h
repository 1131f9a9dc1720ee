#pragma once
// Order statistics of a set of samples (nearest rank: the p-quantile is a sample that was measured).

#include <algorithm>
#include <cmath>
#include <vector>

namespace kk::bench {

inline double quantile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const double rank = std::ceil(p * static_cast<double>(v.size()));
    const auto i = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return v[std::min(i, v.size() - 1)];
}

// The middle sample, or the mean of the two middle ones.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace kk::bench
