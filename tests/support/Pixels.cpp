/*
 * Compares red, green and blue at each pixel of a with the same place in b, ignoring alpha, so b
 * must be at least as large.
 */
#include "support/Pixels.h"

#include <algorithm>
#include <cstdlib>

namespace kk::test {

int largestDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

} // namespace kk::test
