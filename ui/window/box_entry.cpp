// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "box_entry.h"

#include "service/box_entry.h"
#include "ui/window/form1.h"

namespace cambrel {

std::optional<std::string> enterAsTyped(Form1& form, Field field, const std::string& text)
{
    return enterAsTyped(form.driver(), field, text);
}

}  // namespace cambrel
