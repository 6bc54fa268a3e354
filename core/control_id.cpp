// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "control_id.h"

#include <array>

namespace cambrel {
namespace {

// Looks up a control's name, kind and count in a table indexed by ControlId. The table and the
// enum expand the same CAMBREL_CONTROLS list, which keeps row and identifier in step.
struct IdInfo {
    std::string_view name;
    ControlKind kind;
    int count;
};

constexpr std::array<IdInfo, controlIdCount> idInfo{{
#define CAMBREL_INFO(name, kind, count) {#name, ControlKind::kind, count},
    CAMBREL_CONTROLS(CAMBREL_INFO)
#undef CAMBREL_INFO
}};

}  // namespace

std::string_view controlName(ControlId id)
{
    // at() checks the index, so ControlId::Count, which has no row, throws std::out_of_range.
    return idInfo.at(static_cast<std::size_t>(id)).name;
}
ControlKind controlKind(ControlId id)
{
    return idInfo.at(static_cast<std::size_t>(id)).kind;
}
int controlCount(ControlId id)
{
    return idInfo.at(static_cast<std::size_t>(id)).count;
}

std::string objectName(Control c)
{
    std::string name{controlName(c.id)};
    // Index 0 is a real member and gets its suffix, as in LineArrow_0; only a negative index
    // leaves the bare name.
    if (c.index >= 0) {
        name += '_';
        name += std::to_string(c.index);
    }
    return name;
}

}  // namespace cambrel
