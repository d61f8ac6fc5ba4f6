// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/presentation/WaylandPresentation.h"

#include "presentation-time-client-protocol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace zuppix::ui {

namespace {

qint64 NowNs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Binding {
    wp_presentation *presentation = nullptr;
    clockid_t clock = CLOCK_MONOTONIC;
};

void Global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *binding = static_cast<Binding *>(data);
    if (!binding->presentation && std::strcmp(interface, wp_presentation_interface.name) == 0)
        binding->presentation
            = static_cast<wp_presentation *>(wl_registry_bind(registry, name, &wp_presentation_interface, 1));
}

void GlobalRemove(void *, wl_registry *, uint32_t) { }

void ClockId(void *data, wp_presentation *, uint32_t clock)
{
    static_cast<Binding *>(data)->clock = clockid_t(clock);
}

const wl_registry_listener RegistryListener {Global, GlobalRemove};
const wp_presentation_listener PresentationListener {ClockId};

wl_surface *SurfaceOf(QWidget *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || !window->windowHandle())
        return nullptr;
    return static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window->windowHandle()));
}

} // namespace

std::unique_ptr<WaylandPresentation> WaylandPresentation::Create(QWidget *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *display = native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display || !window)
        return nullptr;
    // The globals are read on a queue of our own, so that Qt's events are not
    // dispatched from inside this call.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapped = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapped), queue);
    wl_registry *registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    Binding binding;
    wl_registry_add_listener(registry, &RegistryListener, &binding);
    wl_display_roundtrip_queue(display, queue);
    if (binding.presentation) {
        wp_presentation_add_listener(binding.presentation, &PresentationListener, &binding);
        wl_display_roundtrip_queue(display, queue); // its clock
        // Its feedback from now on comes with Qt's events, on the main thread.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(binding.presentation), nullptr);
    }
    wl_registry_destroy(registry);
    wl_event_queue_destroy(queue);
    if (!binding.presentation)
        return nullptr;
    return std::unique_ptr<WaylandPresentation>(new WaylandPresentation(window, binding.presentation, binding.clock));
}

WaylandPresentation::WaylandPresentation(QWidget *window, wp_presentation *presentation, clockid_t clock)
    : m_window(window)
    , m_presentation(presentation)
    , m_clock(clock)
{
    window->installEventFilter(this);
    if (window->windowHandle())
        window->windowHandle()->installEventFilter(this);
}

WaylandPresentation::~WaylandPresentation()
{
    for (Asked *asked : std::as_const(m_asked)) {
        wp_presentation_feedback_destroy(asked->feedback);
        delete asked;
    }
    wp_presentation_destroy(m_presentation);
}

void WaylandPresentation::Painting(quint64 paint)
{
    // The feedback belongs to the surface's next commit: the one the paint makes.
    m_unshown = paint;
    Ask(paint);
}

bool WaylandPresentation::eventFilter(QObject *watched, QEvent *event)
{
    // Qt commits the window's other changes (the banner moves every 10 ms)
    // as it handles an update request; a commit made before the compositor's
    // next repaint replaces the paint's own, whose feedback is then
    // discarded. Each later commit carries the paint's pixels too, so each
    // asks for feedback until one frame is reported.
    // Requests that commit nothing add to the one next commit's: a bound.
    if (m_unshown && event->type() == QEvent::UpdateRequest && m_asked.size() < MostAsked)
        Ask(lastPaint());
    return QObject::eventFilter(watched, event);
}

void WaylandPresentation::Ask(quint64 paint)
{
    wl_surface *surface = SurfaceOf(m_window);
    if (!surface)
        return;
    static const wp_presentation_feedback_listener listener {SyncOutput, Presented, Discarded};
    auto *asked = new Asked {this, paint, wp_presentation_feedback(m_presentation, surface)};
    wp_presentation_feedback_add_listener(asked->feedback, &listener, asked);
    m_asked.insert(asked);
}

void WaylandPresentation::Presented(void *data, struct wp_presentation_feedback *, uint32_t secHi, uint32_t secLo,
                                    uint32_t nsec, uint32_t refresh, uint32_t seqHi, uint32_t seqLo,
                                    uint32_t kind)
{
    auto *asked = static_cast<Asked *>(data);
    WaylandPresentation *self = asked->clock;
    const qint64 reportedNs = qint64((quint64(secHi) << 32) | secLo) * 1'000'000'000 + nsec;
    // The compositor's clock (weston's is CLOCK_MONOTONIC_RAW) moved onto
    // the game's by the two clocks' present difference.
    const qint64 monotonicNs
        = self->m_clock == CLOCK_MONOTONIC ? reportedNs : reportedNs + NowNs(CLOCK_MONOTONIC) - NowNs(self->m_clock);
    PresentedFrame frame;
    frame.paint = asked->paint;
    frame.at = game::Clock::time_point(std::chrono::nanoseconds(monotonicNs));
    frame.msc = (quint64(seqHi) << 32) | seqLo;
    frame.refreshNs = refresh;
    frame.onVblank = (kind & WP_PRESENTATION_FEEDBACK_KIND_VSYNC) != 0;
    if (frame.paint >= self->m_unshown)
        self->m_unshown = 0;
    self->Done(asked);
    Q_EMIT self->presented(frame);
}

void WaylandPresentation::Discarded(void *data, struct wp_presentation_feedback *)
{
    // A later commit replaced it before it was shown: that commit's own
    // feedback, asked for as Qt made it, reports the frame.
    auto *asked = static_cast<Asked *>(data);
    asked->clock->Done(asked);
}

void WaylandPresentation::Done(Asked *asked)
{
    m_asked.remove(asked);
    wp_presentation_feedback_destroy(asked->feedback);
    delete asked;
}

} // namespace zuppix::ui
