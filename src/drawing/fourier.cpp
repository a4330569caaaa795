#include "fourier.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tv {

namespace {

// The plain product: std::complex's own operator also sorts out infinities and NaNs, which makes
// it several times slower, and none arise here.
std::complex<double> Times(const std::complex<double>& a, const std::complex<double>& b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

FourierTransform::FourierTransform(size_t size) : size_(size), roots_(size / 2) {
    // Each root from its own angle: a running product would gather rounding errors over a long
    // transform.
    for (size_t k = 0; k < roots_.size(); ++k) {
        const double angle =
            -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        roots_[k] = {std::cos(angle), std::sin(angle)};
    }
}

void FourierTransform::Forward(std::span<std::complex<double>> data) const {
    const size_t n = size_;
    // Into bit-reversed order, then butterflies of growing length.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const size_t half = length / 2, stride = n / length;
        for (size_t start = 0; start < n; start += length) {
            for (size_t k = 0; k < half; ++k) {
                const std::complex<double> odd = Times(data[start + k + half], roots_[k * stride]);
                data[start + k + half] = data[start + k] - odd;
                data[start + k] += odd;
            }
        }
    }
}

void FourierTransform::Inverse(std::span<std::complex<double>> data) const {
    for (std::complex<double>& value : data) value = std::conj(value);
    Forward(data);
    const double scale = 1.0 / static_cast<double>(size_);
    for (std::complex<double>& value : data) value = std::conj(value) * scale;
}

}  // namespace tv
