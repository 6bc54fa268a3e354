// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "reader_setup.h"

#include "ui/a11y/accessibility.h"
#include "ui/a11y/accessible_factory.h"
#include "ui/a11y/screen_reader.h"
#include "ui/window/window_accessibility.h"

namespace cambrel {
namespace {

class ReaderAccessibility final : public WindowAccessibility {
public:
    void paperMade(QWidget& paper) override { markAsPaper(paper); }
    void widgetsMade(const FormWidgets& widgets) override { labelInputs(widgets); }
    void captionChanged(const FormWidgets& widgets, Control changed) override
    {
        afterCaptionChange(widgets, changed);
    }
    std::unique_ptr<QObject> supportWindow(QWidget& window, const FormWidgets& widgets,
                                           QtPlatform& platform) override
    {
        return std::make_unique<ScreenReaderSupport>(window, widgets, platform);
    }
};

}  // namespace

void installScreenReaderSupport()
{
    static ReaderAccessibility layer;
    // The interfaces come first: Qt keeps the first interface it made for a
    // widget, and a reader may ask for one as soon as the widget exists.
    installAccessibleInterfaces();
    setWindowAccessibility(&layer);
}

}  // namespace cambrel
