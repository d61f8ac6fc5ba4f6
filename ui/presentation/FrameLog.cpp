// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/presentation/FrameLog.h"

#include "control/GameController.h"

namespace zuppix::ui {

namespace {

// Microseconds since the clock's epoch; a time 2.5 s after it gives 2500000. Onset and span times
// are both keyed through this, so an onset is found again only if its time matches to the
// microsecond.
qint64 Us(game::Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
}

} // namespace

// Returns null, with no file opened, when the variable is unset or empty. Lines are appended after
// any earlier run's, and the unbuffered file hands each line to the system as it is written.
FrameLog *FrameLog::ForEnvironment(GameController &controller, QObject *parent)
{
    const QString path = qEnvironmentVariable("ZUPPIX_FRAME_LOG");
    if (path.isEmpty())
        return nullptr;
    auto *log = new FrameLog(controller, parent);
    log->m_file.setFileName(path);
    if (!log->m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        // Deleting the log also drops the connections its constructor made.
        delete log;
        return nullptr;
    }
    return log;
}

FrameLog::FrameLog(GameController &controller, QObject *parent)
    : QObject(parent)
{
    // Each shown target replaces the label, so the onset and ended lines that follow carry the
    // target shown last.
    connect(&controller, &GameController::targetShown, this, [this](const game::TargetInfo &target) {
        m_target = "level=" + QByteArray::number(target.level) + " target=" + QByteArray::number(target.target)
            + " try=" + QByteArray::number(target.tryNumber);
    });
    const FramePacer &pacer = controller.pacer();
    connect(&pacer, &FramePacer::started, this, [this, &pacer](const game::Onset &onset) {
        const bool presented = onset.source == game::OnsetSource::Presentation;
        // Only presented onsets are remembered, by their time, so the later shown line is labelled
        // even after m_target has moved on. A paint onset is not stored, and its shown line gets
        // an empty label.
        if (presented)
            m_onsets.insert(Us(onset.at), m_target);
        // The refresh is written in millihertz, rounded: 59.94 Hz gives 59940.
        Write("onset " + m_target + " source=" + (presented ? "presentation" : "paint") + " at_us="
              + QByteArray::number(Us(onset.at)) + " refresh_mhz=" + QByteArray::number(qRound64(onset.refreshHz * 1000))
              + " period_ns=" + QByteArray::number(pacer.periodNs()));
    });
    // Before the take-off is painted: with the paint's onsets, the time a target had.
    connect(&controller, &GameController::targetEnded, this, [this] {
        Write("ended " + m_target + " at_us=" + QByteArray::number(Us(game::Clock::now())));
    });
    connect(&pacer, &FramePacer::shown, this, [this](const FrameSpan &span) {
        // take removes the entry, so the table holds only onsets still awaiting their span. A time
        // never stored yields an empty label.
        const QByteArray target = m_onsets.take(Us(span.on.at));
        Write("shown " + target + " frames=" + QByteArray::number(span.frames) + " wanted="
              + QByteArray::number(span.wanted) + " on_us=" + QByteArray::number(Us(span.on.at)) + " on_msc="
              + QByteArray::number(span.on.msc) + " off_us=" + QByteArray::number(Us(span.off.at)) + " off_msc="
              + QByteArray::number(span.off.msc));
    });
}

void FrameLog::Write(const QByteArray &line)
{
    m_file.write(line + '\n');
}

} // namespace zuppix::ui
