// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/FramePacer.h"
#include "game/GameEvents.h"

#include <QFile>
#include <QHash>
#include <QObject>

namespace zuppix {
class GameController;
}

namespace zuppix::ui {

// Writes, for those who measure the game (its end-to-end tests and
// benchmarks), a line per target's onset and per target's time on the glass,
// to the file ZUPPIX_FRAME_LOG names. Times are the monotonic clock's
// microseconds, the clock the display systems report on:
//
//   onset level=1 target=2 try=1 source=presentation at_us=... refresh_mhz=60000 period_ns=16666666
//   ended level=1 target=2 try=1 at_us=...     (its time is up: the take-off is painted next)
//   shown level=1 target=2 try=1 frames=96 wanted=96 on_us=... on_msc=... off_us=... off_msc=...
class FrameLog : public QObject
{
public:
    // Null unless ZUPPIX_FRAME_LOG names a file that can be written.
    static FrameLog *ForEnvironment(GameController &controller, QObject *parent);

private:
    FrameLog(GameController &controller, QObject *parent);
    void Write(const QByteArray &line);

    QFile m_file;
    QByteArray m_target; // "level=.. target=.. try=.." of the target shown last
    QHash<qint64, QByteArray> m_onsets; // the presented onsets' targets, by their time
};

} // namespace zuppix::ui
