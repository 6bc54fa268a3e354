// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Nothing to run: the program is linked with every object of one face's
// library and the libraries below it (tests/ui/CMakeLists.txt). Linking is
// the check.
int main()
{
    return 0;
}
