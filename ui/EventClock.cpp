// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/EventClock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>

namespace zuppix::ui {

namespace {

constexpr qint64 LongestDeliveryUs = 1'000'000;
// A stamp of the known clock is cut to the millisecond, and may come from its
// coarse variant, a tick behind; it is never later than its arrival by more.
constexpr qint64 StampGrainUs = 2'000;
constexpr qint64 WrapMs = qint64(1) << 32;

qint64 Microseconds(game::Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

// The offset that puts a 32-bit millisecond stamp of the monotonic clock on
// it: the whole wraps before the arrival, one fewer when the stamp was made
// before the arrival's last wrap.
qint64 MonotonicOffsetUs(quint64 eventMs, qint64 arrivalUs)
{
    const qint64 arrivalMs = arrivalUs / 1000;
    qint64 wraps = arrivalMs - arrivalMs % WrapMs;
    if (qint64(eventMs) - arrivalMs % WrapMs > WrapMs / 2)
        wraps -= WrapMs;
    return wraps * 1000;
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

EventClock::EventClock(Stamps stamps)
    : m_stamps(stamps)
{
}

EventClock::Stamps EventClock::PlatformStamps(const QString &platformName)
{
#ifdef Q_OS_LINUX
    if (platformName == QLatin1String("xcb") || platformName.startsWith(QLatin1String("wayland")))
        return Stamps::MonotonicMs;
#else
    Q_UNUSED(platformName);
#endif
    return Stamps::Unknown;
}

bool EventClock::Observe(quint64 eventMs, qint64 arrivalUs)
{
    const qint64 gapUs = arrivalUs - qint64(eventMs) * 1000;
    if (m_stamps == Stamps::MonotonicMs) {
        const qint64 offsetUs = MonotonicOffsetUs(eventMs, arrivalUs);
        const qint64 lateUs = gapUs - offsetUs;
        if (lateUs >= -StampGrainUs && lateUs <= LongestDeliveryUs) {
            m_offsetUs = offsetUs;
            m_known = true;
            return true;
        }
        // Not this machine's monotonic clock: learnt from here on.
        m_stamps = Stamps::Unknown;
        m_known = false;
    }
    if (!m_known || gapUs < m_offsetUs) {
        m_offsetUs = gapUs;
        m_known = true;
    } else if (gapUs - m_offsetUs > LongestDeliveryUs) {
        m_offsetUs = gapUs;
        return false;
    }
    return true;
}

void EventClock::Learn(quint64 eventMs, game::Clock::time_point arrival)
{
    if (eventMs != 0)
        Observe(eventMs, Microseconds(arrival));
}

game::Clock::time_point EventClock::Map(quint64 eventMs, game::Clock::time_point arrival)
{
    if (eventMs == 0 || !Observe(eventMs, Microseconds(arrival)))
        return arrival;
    return game::Clock::time_point(std::chrono::microseconds(qint64(eventMs) * 1000 + m_offsetUs));
}

EventClockFeed::EventClockFeed(EventClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    m_clock = EventClock(EventClock::PlatformStamps(QGuiApplication::platformName()));
    QCoreApplication::instance()->installEventFilter(this);
}

bool EventClockFeed::eventFilter(QObject *watched, QEvent *event)
{
    if (IsInput(event->type()))
        m_clock.Learn(static_cast<QInputEvent *>(event)->timestamp(), game::Clock::now());
    return QObject::eventFilter(watched, event);
}

} // namespace zuppix::ui
