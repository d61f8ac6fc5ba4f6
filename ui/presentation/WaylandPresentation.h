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
// and the output's refresh period. Until a frame is reported to show the
// paint, each later commit Qt makes asks for feedback too: one made before
// the compositor's repaint replaces the paint's own, and carries its pixels.
// Its events come with Qt's own, on the connection's default queue.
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
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    void Ask(quint64 paint);

    static constexpr qsizetype MostAsked = 64;

    QWidget *m_window;
    wp_presentation *m_presentation;
    clockid_t m_clock; // the compositor's clock, moved onto the monotonic one per report
    QSet<Asked *> m_asked;
    quint64 m_unshown = 0; // a paint no frame has been reported to show yet
};

} // namespace zuppix::ui
