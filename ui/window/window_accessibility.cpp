// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "window_accessibility.h"

namespace cambrel {
namespace {

WindowAccessibility* observer = nullptr;

}  // namespace

WindowAccessibility* windowAccessibility()
{
    return observer;
}

void setWindowAccessibility(WindowAccessibility* accessibility)
{
    observer = accessibility;
}

}  // namespace cambrel
