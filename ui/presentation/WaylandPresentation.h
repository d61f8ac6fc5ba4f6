// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/presentation/PaintedClock.h"

#include <QSet>

#include <ctime>
#include <memory>

class QWidget;
struct wl_display;
struct wl_output;
struct wp_presentation;
struct wp_presentation_feedback;

namespace zuppix::ui {

// The compositor's wp_presentation: before each paint the window's surface
// asks for feedback on its next commit, the one Qt makes inside the paint,
// and the compositor answers with the time that commit reached the screen
// and the output's refresh period. Its events come with Qt's own, on the
// connection's default queue.
class WaylandPresentation : public PaintedClock
{
public:
    // Null when the compositor offers no wp_presentation.
    static std::unique_ptr<WaylandPresentation> Create(QWidget *window);
    ~WaylandPresentation() override;

    bool reports() const override { return true; }
    // No frame counter to wait on: the pacer times take-offs itself.
    void watchFrame(quint64) override { }

protected:
    void Painting(quint64 paint) override;

private:
    WaylandPresentation(QWidget *window, wp_presentation *presentation, clockid_t clock);

    struct Asked {
        WaylandPresentation *clock;
        quint64 paint;
        struct wp_presentation_feedback *feedback;
    };
    static void Presented(void *data, struct wp_presentation_feedback *feedback, uint32_t secHi, uint32_t secLo,
                          uint32_t nsec, uint32_t refresh, uint32_t seqHi, uint32_t seqLo, uint32_t flags);
    static void Discarded(void *data, struct wp_presentation_feedback *feedback);
    static void SyncOutput(void *, struct wp_presentation_feedback *, wl_output *) { }
    void Done(Asked *asked);

    QWidget *m_window;
    wp_presentation *m_presentation;
    clockid_t m_clock; // the compositor's clock, moved onto the monotonic one per report
    QSet<Asked *> m_asked;
};

} // namespace zuppix::ui
