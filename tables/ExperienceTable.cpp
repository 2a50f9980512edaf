// The experience that each character level needs.
#include "tables/ExperienceTable.h"

#include <algorithm>
#include <array>

namespace kestrune {

namespace {

// Entry k (1..99) is the least experience of level k; entry 0 is unused.
constexpr std::array<std::uint32_t, 100> kThresholds = {
    0,          0,          500,        1500,       3750,       7875,       14175,      22680,      32886,      44396,
    57715,      72144,      90180,      112725,     140906,     176132,     220165,     275207,     344008,     430010,
    537513,     671891,     839864,     1049830,    1312287,    1640359,    2050499,    2563061,    3203826,    3902260,
    4663553,    5493363,    6397855,    7383752,    8458379,    9629723,    10906488,   12298162,   13815086,   15468534,
    17270791,   19235252,   21376515,   23710491,   26254525,   29027522,   32050088,   35344686,   38935798,   42850109,
    47116709,   51767302,   56836449,   62361819,   68384473,   74949165,   82104680,   89904191,   98405658,   107672256,
    117772849,  128782495,  140783010,  153863570,  168121381,  183662396,  200602101,  219066380,  239192444,  261129853,
    285041630,  311105466,  339515048,  370481492,  404234916,  441026148,  481128591,  524840254,  572485967,  624419793,
    681027665,  742730244,  809986056,  883294891,  963201521,  1050299747, 1145236814, 1248718217, 1361512946, 1484459201,
    1618470619, 1764543065, 1923762030, 2097310703, 2286478756, 2492671933, 2717422497, 2962400612, 3229426756, 3520485254u,
};

static_assert(kThresholds[kMinLevel] == 0);
static_assert(kThresholds[kMaxLevel] == kMaxExperience);

constexpr bool RisesStrictly() {
    for (unsigned k = kMinLevel + 1; k <= kMaxLevel; ++k)
        if (kThresholds[k] <= kThresholds[k - 1]) return false;
    return true;
}
static_assert(RisesStrictly());

}  // namespace

std::uint32_t ExperienceThreshold(unsigned level) {
    // Level 0 (a fresh state) or a damaged byte above 99 must not read outside the table.
    return kThresholds[std::clamp<unsigned>(level, kMinLevel, kMaxLevel)];
}

std::uint8_t LevelForExperience(std::uint32_t experience) {
    // The first threshold above the experience; the level is the one before it.
    const auto first = kThresholds.begin() + kMinLevel;
    const auto last = kThresholds.begin() + kMaxLevel + 1;
    const auto above = std::upper_bound(first, last, experience);
    return std::uint8_t(above - kThresholds.begin() - 1);
}

}  // namespace kestrune
