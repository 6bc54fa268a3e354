// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "generator.h"

#include <array>
#include <random>

#include "core/due_date.h"
#include "core/form_design.h"
#include "core/numbers.h"
#include "core/scenario.h"
#include "service/decimal_text.h"

namespace cambrel {
namespace {

// Rough worth of one unit of each currency in US$, in the order of the
// country table: quotes between two countries follow from their ratio.
constexpr std::array<double, 11> dollarsPerUnit{
    0.082,     // Schilling
    1.63,      // Pound
    0.72,      // Can Dollar
    0.17,      // Franc
    0.58,      // Mark
    0.00059,   // Lira
    0.0083,    // Yen
    0.127,     // Peso
    0.000175,  // Ruble
    0.13,      // Krona
    1.0,       // US$
};
static_assert(dollarsPerUnit.size() == countryTable.size());

// Round prices: these leading figures times a power of ten.
constexpr std::array<int, 6> roundFigures{1, 2, 25, 4, 5, 75};
constexpr std::array<int, 6> roundFigureDigits{1, 1, 2, 1, 1, 2};

constexpr int quoteDigits = 4;  // significant digits of the three rates

// Our own mapping from the engine's numbers to values: identical on every
// standard library, unlike the std:: distributions.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    // A whole number 0 .. count-1.
    int below(int count) { return static_cast<int>(unit() * count); }
    // A number in [low, high).
    double between(double low, double high) { return low + (high - low) * unit(); }
    bool coin() { return (engine_() >> 63) != 0; }

private:
    // The top 53 bits as a fraction in [0, 1).
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    std::mt19937_64 engine_;
};

std::string quoteText(double value, Field field)
{
    return *significantText(value, quoteDigits, designOf(fieldInfo(field).control).maxLength);
}

// A deposit rate from 0.5 % to 15 % in steps of a quarter per cent, as a
// fraction: "0.0725".
std::string depositRateText(Draw& draw)
{
    const int basisPoints = 50 + 25 * draw.below(59);
    return decimalText(basisPoints / 10000.0, 4);
}

// A round amount in the exporter's currency worth about 10,000 to
// 7,500,000 US$, at most nine digits long.
std::string priceText(Draw& draw, double dollarsPerExporterUnit)
{
    // Powers of ten that bring one unit near a dollar, counted without logarithms.
    int shift = 0;
    for (double worth = dollarsPerExporterUnit; worth < 0.316 && shift < 8; worth *= 10) ++shift;
    const int figure = draw.below(static_cast<int>(roundFigures.size()));
    int zeros = 4 + draw.below(3) + shift - (roundFigureDigits[static_cast<std::size_t>(figure)] - 1);
    const int maxZeros = 9 - roundFigureDigits[static_cast<std::size_t>(figure)];
    if (zeros > maxZeros) zeros = maxZeros;
    return std::to_string(roundFigures[static_cast<std::size_t>(figure)]) +
           std::string(static_cast<std::size_t>(zeros), '0');
}

std::string dateText(Draw& draw)
{
    CalendarDate date;
    // 1996 .. 1998: the years in which every currency of the country table
    // was still the one it names.
    date.year = 1996 + draw.below(3);
    date.month = 1 + draw.below(12);
    date.day = 1 + draw.below(daysInMonth(date.year, date.month));
    return shortDateText(date);
}

Scenario generateOne(Draw& draw, Mode mode)
{
    Scenario s;
    s.mode = mode;
    s.date = dateText(draw);
    const int days =
        paymentDayItems[static_cast<std::size_t>(draw.below(static_cast<int>(paymentDayItems.size())))];
    s.days = plainText(days);

    const int exporter = draw.below(static_cast<int>(countryTable.size()));
    int importer = draw.below(static_cast<int>(countryTable.size()) - 1);
    if (importer >= exporter) ++importer;
    s.exporter = countryTable[static_cast<std::size_t>(exporter)].name;
    s.importer = countryTable[static_cast<std::size_t>(importer)].name;
    s.exporterRate = depositRateText(draw);
    s.importerRate = depositRateText(draw);

    // The importer's currency per unit of the exporter's, within a tenth of
    // the rough ratio.
    const double ratio = dollarsPerUnit[static_cast<std::size_t>(exporter)] /
                         dollarsPerUnit[static_cast<std::size_t>(importer)];
    const double spot = ratio * draw.between(0.9, 1.1);
    s.spot = quoteText(spot, Field::spot);

    // Interest parity gives the forward at which covering neither pays nor
    // costs; the forward lies 0.2 % to 2 % to one side of it or the other.
    const double period = days / 360.0;
    const double exporterRate = readDouble(s.exporterRate).value_or(0);
    const double importerRate = readDouble(s.importerRate).value_or(0);
    const double parity =
        readDouble(s.spot).value_or(spot) * (1 + importerRate * period) / (1 + exporterRate * period);
    const double offset = draw.between(0.002, 0.02);
    s.forward = quoteText(parity * (draw.coin() ? 1 + offset : 1 - offset), Field::forward);
    s.expectedSpot = quoteText(spot * draw.between(0.95, 1.05), Field::expectedSpot);

    s.price = priceText(draw, dollarsPerUnit[static_cast<std::size_t>(exporter)]);
    return s;
}

}  // namespace

std::vector<Scenario> generateScenarios(std::uint64_t seed, int count, std::optional<Mode> mode)
{
    Draw draw(seed);
    std::vector<Scenario> scenarios;
    for (int i = 0; i < count; ++i) {
        const Mode m = mode ? *mode : static_cast<Mode>(static_cast<std::size_t>(i) % modeTable.size());
        scenarios.push_back(generateOne(draw, m));
    }
    return scenarios;
}

}  // namespace cambrel
