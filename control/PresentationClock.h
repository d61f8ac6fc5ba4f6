// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"

#include <QObject>

namespace zuppix {

// A frame the display system says it presented.
struct PresentedFrame {
    quint64 paint = 0;         // the last paint the frame shows, as PresentationClock numbers them
    game::Clock::time_point at; // when it was presented, on the game's clock
    quint64 msc = 0;           // the display's frame counter, where `counted`
    bool counted = false;      // the display counts its frames, and watchFrame can wait for one
    qint64 refreshNs = 0;      // the refresh period the display states; 0 when it states none
    bool onVblank = false;     // presented at a vertical blank of a display refreshing at refreshNs
};

// What the display system tells of the frames it shows. The window's
// platform implements it; the game's flows only hear the reports.
//
// Each synchronous paint of what the player is timed on is numbered, and the
// frame that first shows it is reported through `presented`.
class PresentationClock : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // False where no reports come (the platform gives none, or they proved to
    // be of another clock): onsets are then taken at the paint's return.
    virtual bool reports() const = 0;
    // The number of the last paint made; 0 before the first.
    virtual quint64 lastPaint() const = 0;
    // Where frames are counted: report the frame `msc` once the display
    // reaches it (at once if it has).
    virtual void watchFrame(quint64 msc) = 0;
    // The refresh rate the display states, for a history that has nothing
    // better; 0 when it states none.
    virtual double statedRefreshHz() const { return 0; }

Q_SIGNALS:
    // The frame that first showed a paint.
    void presented(const zuppix::PresentedFrame &frame);
    // A frame asked for with watchFrame.
    void frameReached(const zuppix::PresentedFrame &frame);
};

} // namespace zuppix
