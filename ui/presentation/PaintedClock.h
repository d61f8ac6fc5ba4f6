// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/PresentationClock.h"

namespace zuppix::ui {

// A presentation clock the window tells of its paints: around each
// synchronous paint of the board, before it (some display systems take the
// request with the paint itself) and after it.
class PaintedClock : public PresentationClock
{
public:
    using PresentationClock::PresentationClock;

    quint64 lastPaint() const override { return m_paints; }
    void BeforePaint() { Painting(m_paints + 1); }
    void AfterPaint() { Painted(++m_paints); }

protected:
    // The paint numbered so is about to be made.
    virtual void Painting(quint64 paint) { Q_UNUSED(paint); }
    // The paint numbered so was made.
    virtual void Painted(quint64 paint) { Q_UNUSED(paint); }

private:
    quint64 m_paints = 0;
};

} // namespace zuppix::ui
