// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Floating-point to_chars and from_chars, for standard libraries that lack
// them: the browser build's C++ library has only the integer forms. Where the
// library has them these are the library's own; elsewhere the C library's
// exact printf conversions and correctly rounded strtof/strtod stand in,
// which give the same digits for the forms used here (scientific and fixed
// output with a precision, plain decimal input).

#include <charconv>
#include <system_error>

namespace cambrel {

#if defined(__cpp_lib_to_chars)

template <typename Real>
std::to_chars_result realToChars(char* first, char* last, Real value, std::chars_format format, int precision)
{
    return std::to_chars(first, last, value, format, precision);
}

template <typename Real>
std::from_chars_result realFromChars(const char* first, const char* last, Real& value,
                                     std::chars_format format = std::chars_format::general)
{
    return std::from_chars(first, last, value, format);
}

#else

std::to_chars_result realToChars(char* first, char* last, double value, std::chars_format format,
                                 int precision);
std::from_chars_result realFromChars(const char* first, const char* last, float& value,
                                     std::chars_format format = std::chars_format::general);
std::from_chars_result realFromChars(const char* first, const char* last, double& value,
                                     std::chars_format format = std::chars_format::general);

#endif

}  // namespace cambrel
