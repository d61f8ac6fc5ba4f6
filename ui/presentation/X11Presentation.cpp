// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/presentation/X11Presentation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/present.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace zuppix::ui {

namespace {

// The connection is kept as a void pointer; this turns it back into xcb's type for each call.
xcb_connection_t *Connection(void *connection)
{
    return static_cast<xcb_connection_t *>(connection);
}

// A report whose time lies further than this from the game's clock is of
// another clock (a server on another machine): it times nothing.
constexpr std::chrono::seconds ClockMismatch {1};

} // namespace

// Returns null when there is no X11 connection or window, when the Present extension is absent, or
// when its version query (asking for 1.2) gets no reply. Otherwise it selects complete-notify
// events for the window and filters every native event of the application until destroyed.
std::unique_ptr<X11Presentation> X11Presentation::Create(QWidget *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window)
        return nullptr;
    xcb_connection_t *c = x11->connection();
    const xcb_query_extension_reply_t *present = xcb_get_extension_data(c, &xcb_present_id);
    if (!present || !present->present)
        return nullptr;
    std::unique_ptr<xcb_present_query_version_reply_t, decltype(&std::free)> version(
        xcb_present_query_version_reply(c, xcb_present_query_version(c, 1, 2), nullptr), &std::free);
    if (!version)
        return nullptr;
    const auto id = xcb_window_t(window->winId());
    std::unique_ptr<X11Presentation> clock(new X11Presentation(window, c, id, present->major_opcode));
    xcb_present_select_input(c, xcb_generate_id(c), id, XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
    xcb_flush(c);
    qApp->installNativeEventFilter(clock.get());
    return clock;
}

X11Presentation::X11Presentation(QWidget *window, void *connection, quint32 id, quint8 opcode)
    : m_widget(window)
    , m_connection(connection)
    , m_window(id)
    , m_opcode(opcode)
{
}

X11Presentation::~X11Presentation()
{
    // The application object may already be gone when the clock is destroyed at shutdown.
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

double X11Presentation::statedRefreshHz() const
{
    const QScreen *screen = m_widget->screen();
    // With no screen, 0 is stated: no rate.
    return screen ? screen->refreshRate() : 0;
}

void X11Presentation::Painted(quint64 paint)
{
    // Once a report's time has not matched the game's clock, no further notifications are
    // requested.
    if (!m_reports)
        return;
    // Target frame 0 has passed, so divisor 1 names the next frame: the first
    // that can show what the paint just sent.
    const quint32 serial = m_nextSerial++;
    m_paintOf.insert(serial, paint);
    xcb_present_notify_msc(Connection(m_connection), m_window, serial, 0, 1, 0);
    xcb_flush(Connection(m_connection));
}

void X11Presentation::watchFrame(quint64 msc)
{
    if (!m_reports)
        return;
    const quint32 serial = m_nextSerial++;
    m_watched.insert(serial, msc);
    // Divisor 0 asks for notice when the counter reaches msc exactly; asking for 1200 reports
    // frame 1200, or at once if it has passed.
    xcb_present_notify_msc(Connection(m_connection), m_window, serial, msc, 0, 0);
    xcb_flush(Connection(m_connection));
}

bool X11Presentation::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The high bit marks events sent by another client's SendEvent; masking it lets those match as
    // well.
    if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
        return false;
    auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event);
    if (generic->extension != m_opcode || generic->event_type != XCB_PRESENT_EVENT_COMPLETE_NOTIFY)
        return false;
    auto *complete = reinterpret_cast<xcb_present_complete_notify_event_t *>(event);
    if (complete->window != m_window || complete->kind != XCB_PRESENT_COMPLETE_KIND_NOTIFY_MSC)
        return false;
    // Returning true keeps Qt from handling the event further.
    Report(complete->serial, complete->ust, complete->msc);
    return true;
}

void X11Presentation::Report(quint32 serial, quint64 ust, quint64 msc)
{
    const auto paint = m_paintOf.find(serial);
    const auto watched = m_watched.find(serial);
    // A serial absent from both maps is also dropped after a clock mismatch has cleared them.
    if (paint == m_paintOf.end() && watched == m_watched.end())
        return; // another client's
    PresentedFrame frame;
    frame.at = game::Clock::time_point(std::chrono::microseconds(ust));
    frame.msc = msc;
    frame.counted = true;
    const auto gap = game::Clock::now() - frame.at;
    // A report 3 s behind gives a gap of 3 s, over the 1 s bound: reports stop for good, and the
    // pending requests are forgotten.
    if (ust == 0 || gap > ClockMismatch || gap < -ClockMismatch) {
        m_reports = false;
        m_paintOf.clear();
        m_watched.clear();
        return;
    }
    // A paint's frame is emitted as presented with that paint's number. A watched frame is emitted
    // as frameReached, labelled with the latest paint.
    if (paint != m_paintOf.end()) {
        frame.paint = paint.value();
        m_paintOf.erase(paint);
        Q_EMIT presented(frame);
    } else {
        frame.paint = lastPaint();
        m_watched.erase(watched);
        Q_EMIT frameReached(frame);
    }
}

} // namespace zuppix::ui
