// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/presentation/PaintedClock.h"

#include <QAbstractNativeEventFilter>
#include <QHash>

#include <memory>

class QWidget;

namespace zuppix::ui {

// The X server's Present extension: after each paint the server is asked to
// notify the next frame (NotifyMSC), and its CompleteNotify carries that
// frame's counter and time (UST, the monotonic clock's microseconds). Qt's own
// connection carries the request, after the paint's pixels, so the frame
// reported is the first one that can show them.
class X11Presentation : public PaintedClock, public QAbstractNativeEventFilter
{
public:
    // Null when the server has no Present extension or the window no X id.
    static std::unique_ptr<X11Presentation> Create(QWidget *window);
    ~X11Presentation() override;

    bool reports() const override { return m_reports; }
    void watchFrame(quint64 msc) override;
    // The screen's mode, as Qt read it: until the reports have told.
    double statedRefreshHz() const override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    void Painted(quint64 paint) override;

private:
    X11Presentation(QWidget *window, void *connection, quint32 id, quint8 opcode);
    void Report(quint32 serial, quint64 ust, quint64 msc);

    QWidget *m_widget;
    void *m_connection; // xcb_connection_t, Qt's
    quint32 m_window;
    quint8 m_opcode;
    bool m_reports = true;
    quint32 m_nextSerial = 1;
    QHash<quint32, quint64> m_paintOf; // serial -> paint, for the paints' notifications
    QHash<quint32, quint64> m_watched; // serial -> frame, for watchFrame's
};

} // namespace zuppix::ui
