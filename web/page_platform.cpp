// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "page_platform.h"

#include <utility>

namespace cambrel::web {

// Queues messages in call order; takeMessages and takeBeeps each hand over what has gathered and
// reset it, so nothing is delivered twice.
void PagePlatform::showMessage(std::string_view text, MessageIcon icon)
{
    messages_.push_back({std::string(text), icon});
}

std::vector<Message> PagePlatform::takeMessages()
{
    return std::exchange(messages_, {});
}

int PagePlatform::takeBeeps()
{
    return std::exchange(beeps_, 0);
}

}  // namespace cambrel::web
