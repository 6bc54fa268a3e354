// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader finds and hears in every window the program builds:
// Cambrel's accessible interfaces (accessible_factory.h) in front of Qt's,
// and the window's accessibility observer (ui/window/window_accessibility.h)
// set to this layer, so that each window's inputs are named and described
// (accessibility.h), what its buttons bring is said (screen_reader.h) and
// an answer key's panel sends nothing.

namespace cambrel {

// Once per program, before its first window; later calls do nothing.
void installScreenReaderSupport();

}  // namespace cambrel
