// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/presentation/Presentation.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(Q_OS_WIN)
#include "ui/presentation/WindowsRefresh.h"
#elif defined(ZUPPIX_PRESENTATION_REPORTS)
#include "ui/presentation/WaylandPresentation.h"
#include "ui/presentation/X11Presentation.h"
#endif

namespace zuppix::ui {

// On builds with presentation reports, Qt's platform name picks the clock: "xcb" gets X11's, and
// any name starting "wayland" (such as "wayland-egl") gets Wayland's. Either may return null
// itself. Other platforms get null, and so does any build without the reports.
std::unique_ptr<PaintedClock> PresentationClockFor(QWidget *window)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(window); // the rate is the display's, whatever the window
    return std::make_unique<WindowsRefresh>();
#elif defined(ZUPPIX_PRESENTATION_REPORTS)
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return X11Presentation::Create(window);
    if (platform.startsWith(QLatin1String("wayland")))
        return WaylandPresentation::Create(window);
    return nullptr;
#else
    Q_UNUSED(window);
    return nullptr;
#endif
}

} // namespace zuppix::ui
