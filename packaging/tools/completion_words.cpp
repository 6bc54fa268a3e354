// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// A build step: prints the items of the window's country lists or of its
// payment days list, one a line, as the lists show them, for the shell
// completion.
//
//   completion_words countries|payment-days

#include <cstdio>
#include <string_view>

#include "core/numbers.h"
#include "core/scenario.h"

int main(int argc, char* argv[])
{
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "countries") {
        for (const cambrel::CountryRow& row : cambrel::countryTable) {
            std::printf("%.*s\n", static_cast<int>(row.name.size()), row.name.data());
        }
        return 0;
    }
    if (what == "payment-days") {
        for (int days : cambrel::paymentDayItems) std::printf("%s\n", cambrel::plainText(days).c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: completion_words countries|payment-days\n");
    return 1;
}
