// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Table rows with a `name`: tests are named after the row, and a failing row
// is reported by its name rather than by its bytes. In the same unnamed
// namespace as the rows of the including test, so that lookup finds them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace cambrel {
namespace {  // NOLINT(google-build-namespaces): must match the rows' own namespace

template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

template <typename Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

}  // namespace
}  // namespace cambrel
