#include "text/float_text_shortest.hpp"

#include "numeric/float_bits.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tervol::float_text {

namespace {

__extension__ typedef unsigned __int128 Wide;

// Decimal digits without the point and the power of ten of the first one:
// 79.6164 is {"796164", 6, 1}.
struct Digits {
    char digits[10] = {};
    int count = 0;
    int exponent = 0;
};

// Magnitudes from 2^-100 (about 7.9e-31) up to FLT_MAX have their digits
// found by exact comparisons: their powers of ten lie within 10^-40 to
// 10^40, whose 5^40 (93 bits) times the numbers compared (31 bits at most)
// fits in 128 bits.
constexpr std::uint32_t smallest_exact_biased_exponent = 27;
constexpr int largest_power = 40;

constexpr auto powers_of_five = [] {
    std::array<Wide, largest_power + 1> powers{};
    Wide power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

// Close to the powers of ten, not exact beyond 10^22: only for first
// guesses, which the exact comparisons then correct.
constexpr auto powers_of_ten = [] {
    std::array<double, largest_power + 1> powers{};
    double power = 1.0;
    for (auto& p : powers) {
        p = power;
        power *= 10.0;
    }
    return powers;
}();

constexpr std::uint32_t tens[] = {1,      10,      100,      1000,      10000,
                                  100000, 1000000, 10000000, 100000000, 1000000000};

// The sign of d·10^q − n·2^f (|q| at most 40, d and n below 2^32), exactly:
// 10^q is 5^q·2^q, the power of five multiplies the side it belongs to (the
// other one when q is negative), and the side with the larger power of two
// is shifted by the difference. A shift that would carry a side past 128
// bits makes that side the larger.
int compare(std::uint64_t d, int q, std::uint64_t n, int f) {
    Wide left = d;
    Wide right = n;
    if (q >= 0) {
        left *= powers_of_five[static_cast<std::size_t>(q)];
    } else {
        right *= powers_of_five[static_cast<std::size_t>(-q)];
    }
    constexpr Wide all_ones = ~Wide{0};
    const int shift = q - f;
    if (shift > 0) {
        if (shift >= 128 || left > (all_ones >> shift)) {
            return 1;
        }
        left <<= shift;
    } else if (shift < 0) {
        if (-shift >= 128 || right > (all_ones >> -shift)) {
            return -1;
        }
        right <<= -shift;
    }
    return left < right ? -1 : (left > right ? 1 : 0);
}

// The digits of d·10^q (d not 0) without trailing zeros.
Digits digits_of(std::uint64_t d, int q) {
    for (; d % 10 == 0; d /= 10) {
        ++q;
    }
    char backwards[20] = {};
    int count = 0;
    for (; d != 0; d /= 10) {
        backwards[count++] = static_cast<char>('0' + d % 10);
    }
    Digits found;
    found.exponent = q + count - 1;
    while (count > 0) {
        found.digits[found.count++] = backwards[--count];
    }
    return found;
}

// The decimal texts that read back to a positive float v lie between the
// midpoints to its neighbours. With v = m·2^e (m the 24-bit significand),
// those are (2m − 1)·2^(e−1) and (2m + 1)·2^(e−1), except below a power of
// two (m = 2^23), where the neighbour below is only half as far (from the
// second smallest binary exponent up, which all numbers here have). A
// midpoint itself reads back to the float with the even significand. Of the
// p-digit numbers D·10^q (q = k − p + 1, 10^k ≤ v < 10^(k+1), D from 10^(p−1)
// to 10^p) only the two around v can be the closest in the interval, so for
// each p the test is whether either of them lies in it; once one does, so
// does one for every larger p, and the fewest digits are found by bisection.
// False for magnitudes below the exact range.
bool exact_shortest_digits(float magnitude, Digits& found) {
    const std::uint32_t bits = float_bits(magnitude);
    const std::uint32_t biased = bits >> 23;
    if (biased < smallest_exact_biased_exponent) {
        return false;
    }
    // v = n·2^f with n = 4m: the ends of the interval are whole multiples of
    // 2^f too.
    const std::uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    const int f = static_cast<int>(biased) - 152;
    const std::uint64_t n = 4 * m;
    const std::uint64_t low = m == 0x800000u ? n - 1 : n - 2;
    const std::uint64_t high = n + 2;
    const bool ends_read_back = m % 2 == 0;

    int k = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude))));
    while (compare(1, k, n, f) > 0) {
        --k;
    }
    while (compare(1, k + 1, n, f) <= 0) {
        ++k;
    }

    // The first nine digits of v, truncated.
    const int q9 = k - 8;
    const double scaled = q9 >= 0 ? static_cast<double>(magnitude) / powers_of_ten[q9]
                                  : static_cast<double>(magnitude) * powers_of_ten[-q9];
    auto nine = static_cast<std::uint64_t>(scaled);
    while (compare(nine, q9, n, f) > 0) {
        --nine;
    }
    while (compare(nine + 1, q9, n, f) <= 0) {
        ++nine;
    }

    struct Candidates {
        int digits = 0;
        int q = 0;
        std::uint64_t below = 0; // D·10^q ≤ v < (D + 1)·10^q
        bool below_reads_back = false;
        bool above_reads_back = false;
    };
    const auto candidates = [&](int digits) {
        Candidates c;
        c.digits = digits;
        c.q = k - digits + 1;
        c.below = nine / tens[9 - digits];
        const int from_low = compare(c.below, c.q, low, f);
        c.below_reads_back = from_low > 0 || (from_low == 0 && ends_read_back);
        const int from_high = compare(c.below + 1, c.q, high, f);
        c.above_reads_back = from_high < 0 || (from_high == 0 && ends_read_back);
        return c;
    };
    // Nine digits always read back: their spacing, at most 10^−8·v, is
    // narrower than the interval, at least 3·2^−26·v.
    int fewest = 1;
    int most = 9;
    Candidates last_found;
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        const Candidates c = candidates(middle);
        if (c.below_reads_back || c.above_reads_back) {
            most = middle;
            last_found = c;
        } else {
            fewest = middle + 1;
        }
    }
    const Candidates c = last_found.digits == fewest ? last_found : candidates(fewest);

    std::uint64_t d = c.below + 1;
    if (c.below_reads_back && c.above_reads_back) {
        // Both: the closer to v, the even one when v lies halfway.
        const int side = compare(2 * c.below + 1, c.q, n, f + 1);
        if (side > 0 || (side == 0 && c.below % 2 == 0)) {
            d = c.below;
        }
    } else if (c.below_reads_back) {
        d = c.below;
    }
    found = digits_of(d, c.q);
    return true;
}

// The same through the C library, whose snprintf and strtof round
// correctly: reading back holds for every count from the fewest on, so the
// count is found by bisection; nine digits always read back.
Digits library_shortest_digits(float magnitude) {
    char buffer[32];
    const auto reads_back = [&](int precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(magnitude));
        return std::strtof(buffer, nullptr) == magnitude;
    };
    int low = 1; // the fewest lie within low to high
    int high = 9;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (reads_back(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    reads_back(low);
    Digits found;
    const char* c = buffer;
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            found.digits[found.count++] = *c;
        }
    }
    found.exponent = std::atoi(c + 1);
    return found;
}

char* write_whole(char* out, std::uint64_t whole) {
    char backwards[20];
    int count = 0;
    do {
        backwards[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0) {
        *out++ = backwards[--count];
    }
    return out;
}

} // namespace

void append_shortest_portable(std::string& out, float value) {
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    if (std::signbit(value)) {
        out += '-';
    }
    if (std::isinf(value)) {
        out += "inf";
        return;
    }
    if (value == 0.0f) {
        out += '0';
        return;
    }
    const float magnitude = std::fabs(value);
    Digits d;
    if (!exact_shortest_digits(magnitude, d)) {
        d = library_shortest_digits(magnitude);
    }

    // The exponent of a float has two digits (e-45 to e+38).
    const int scientific_length = d.count + (d.count > 1 ? 1 : 0) + 4;
    const bool whole = d.exponent >= d.count - 1;
    int fixed_length = d.count + 1; // a point within the digits
    if (whole) {
        fixed_length = d.exponent + 1;
    } else if (d.exponent < 0) {
        fixed_length = d.count + 1 - d.exponent; // "0.", zeros, the digits
    }

    char text[32];
    char* end = text;
    if (scientific_length < fixed_length) {
        *end++ = d.digits[0];
        if (d.count > 1) {
            *end++ = '.';
            for (int i = 1; i < d.count; ++i) {
                *end++ = d.digits[i];
            }
        }
        const int power = std::abs(d.exponent);
        *end++ = 'e';
        *end++ = d.exponent < 0 ? '-' : '+';
        *end++ = static_cast<char>('0' + power / 10);
        *end++ = static_cast<char>('0' + power % 10);
    } else if (whole) {
        // Trailing zeros would be as long as the exact digits, and of equally
        // long texts the closest is chosen: the float's own value, a whole
        // number below 10^14 (fixed is at most as long as scientific, 14).
        end = write_whole(end, static_cast<std::uint64_t>(magnitude));
    } else if (d.exponent >= 0) {
        for (int i = 0; i < d.count; ++i) {
            if (i == d.exponent + 1) {
                *end++ = '.';
            }
            *end++ = d.digits[i];
        }
    } else {
        *end++ = '0';
        *end++ = '.';
        for (int i = -1; i > d.exponent; --i) {
            *end++ = '0';
        }
        for (int i = 0; i < d.count; ++i) {
            *end++ = d.digits[i];
        }
    }
    out.append(text, end);
}

} // namespace tervol::float_text
