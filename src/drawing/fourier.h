// The discrete Fourier transform of complex sequences whose length is a power of two, computed
// fast (radix 2, in place): what makes the width measure's correlations cost O(n log n).
#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace tv {

class FourierTransform {
  public:
    // For sequences of size values; size is a power of two.
    explicit FourierTransform(size_t size);

    size_t Size() const { return size_; }

    // data[k] becomes the sum over n of data[n] * exp(-2 pi i n k / size).
    void Forward(std::span<std::complex<double>> data) const;
    // Undoes Forward: data[n] becomes the sum over k of data[k] * exp(2 pi i n k / size), divided
    // by size.
    void Inverse(std::span<std::complex<double>> data) const;

  private:
    size_t size_;
    std::vector<std::complex<double>> roots_;  // exp(-2 pi i k / size) for k < size / 2
};

}  // namespace tv
