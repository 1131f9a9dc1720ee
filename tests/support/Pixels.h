#pragma once
// Comparing what was painted.

#include <QImage>

namespace kk::test {

// The largest difference of one colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b);

} // namespace kk::test
