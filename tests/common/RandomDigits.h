#pragma once
// Random digits for the tests that compare a short way of rendering numbers with the general one:
// a third of them are 5, 9 or 0, so that ties, carries and zeros come often.
#include <cstdint>
#include <random>
#include <string>

namespace qortest {

class RandomDigits {
  public:
    explicit RandomDigits(std::uint32_t seed) : random_(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    std::string Digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i)
            digits +=
                Uniform(0, 2) == 0 ? "590"[Uniform(0, 2)] : static_cast<char>('0' + Uniform(0, 9));
        return digits;
    }

  private:
    std::mt19937 random_;
};

} // namespace qortest
