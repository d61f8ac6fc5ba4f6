// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "FakeDisplay.h"
#include "ManualTimer.h"

#include "control/FramePacer.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuppix;
using namespace std::chrono_literals;
using game::Clock;

Q_DECLARE_METATYPE(zuppix::FrameSpan)

namespace {

constexpr qint64 Hz60 = 16'666'667;
constexpr qint64 Hz144 = 6'944'444;

} // namespace

class TestFramePacer : public QObject
{
    Q_OBJECT

    ManualTimer m_timer;
    FakeDisplay m_display;
    std::unique_ptr<FramePacer> m_pacer;
    const Clock::time_point T0 = Clock::now();

private Q_SLOTS:
    void init()
    {
        m_timer.stop();
        m_display.paints = 0;
        m_display.statedHz = 0;
        m_display.watched.clear();
        m_pacer = std::make_unique<FramePacer>(m_timer);
        m_pacer->setClock(&m_display);
    }

    // Without a display to ask, the paint's return is the onset and the
    // target keeps its whole time from there, as before reports were asked.
    void withoutReportsThePaintTimesTheTarget()
    {
        m_pacer->setClock(nullptr);
        QSignalSpy started(m_pacer.get(), &FramePacer::started);
        QSignalSpy due(m_pacer.get(), &FramePacer::due);
        m_pacer->Start(T0, 1600);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0].value<game::Onset>(), (game::Onset {T0, game::OnsetSource::Paint, 0}));
        QCOMPARE(m_timer.interval(), 1600);
        m_timer.fire();
        QCOMPARE(due.size(), 1);
    }

    // Where frames are counted, the target is taken off once the frame
    // before its last is reported, so that the next paint lands in the frame
    // that ends its whole frames: the number closest to its time.
    void countedFramesEndOnTheFrameBeforeTheLast_data()
    {
        QTest::addColumn<int>("targetMs");
        QTest::addColumn<qint64>("refreshNs");
        QTest::addColumn<int>("frames");
        QTest::newRow("1600 ms at 60 Hz") << 1600 << Hz60 << 96;
        QTest::newRow("800 ms at 144 Hz: 115.2 frames") << 800 << Hz144 << 115;
        QTest::newRow("1000 ms at 144 Hz: 144 frames") << 1000 << Hz144 << 144;
        QTest::newRow("shorter than a frame: one") << 5 << Hz60 << 1;
    }
    void countedFramesEndOnTheFrameBeforeTheLast()
    {
        QFETCH(int, targetMs);
        QFETCH(qint64, refreshNs);
        QFETCH(int, frames);
        QSignalSpy started(m_pacer.get(), &FramePacer::started);
        QSignalSpy due(m_pacer.get(), &FramePacer::due);
        QSignalSpy shown(m_pacer.get(), &FramePacer::shown);
        m_display.paints = 7;
        m_pacer->Start(T0, targetMs);
        QVERIFY(started.isEmpty());
        QCOMPARE(m_timer.deadline, T0 + std::chrono::milliseconds(FramePacer::OnsetWaitMs));

        const Clock::time_point onset = T0 + 9ms;
        Q_EMIT m_display.presented(m_display.Frame(onset, 1000, refreshNs));
        QCOMPARE(started.size(), 1);
        const auto started0 = started[0][0].value<game::Onset>();
        QCOMPARE(started0.at, onset);
        QCOMPARE(started0.source, game::OnsetSource::Presentation);
        QVERIFY(qAbs(started0.refreshHz - 1e9 / double(refreshNs)) < 1e-6);
        QCOMPARE(m_display.watched, QList<quint64> {1000 + quint64(frames) - 1});

        // A frame before it changes nothing; the one asked for ends it.
        Q_EMIT m_display.frameReached(m_display.Frame(onset, 1000 + quint64(frames) - 2, refreshNs));
        QVERIFY(due.isEmpty());
        Q_EMIT m_display.frameReached(m_display.Frame(onset, 1000 + quint64(frames) - 1, refreshNs));
        QCOMPARE(due.size(), 1);
        QVERIFY(!m_pacer->active());

        // The take-off's paint, and the frame that shows it.
        ++m_display.paints;
        Q_EMIT m_display.presented(m_display.Frame(onset + std::chrono::nanoseconds(frames * refreshNs),
                                                   1000 + quint64(frames), refreshNs));
        QCOMPARE(shown.size(), 1);
        const auto span = shown[0][0].value<FrameSpan>();
        QCOMPARE(span.frames, frames);
        QCOMPARE(span.wanted, frames);
        QCOMPARE(span.on.at, onset);
    }

    // A report of an earlier paint is not the target's onset; should its own
    // never come, or the take-off's frame never be reported, the timer still
    // ends it, and never early.
    void missingReportsLeaveTheTimerInCharge()
    {
        QSignalSpy started(m_pacer.get(), &FramePacer::started);
        QSignalSpy due(m_pacer.get(), &FramePacer::due);
        m_display.paints = 3;
        m_pacer->Start(T0, 1000);
        PresentedFrame earlier = m_display.Frame(T0 + 2ms, 50, Hz60);
        earlier.paint = 2;
        Q_EMIT m_display.presented(earlier);
        QVERIFY(started.isEmpty());

        m_timer.fire(); // no report in time
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0].value<game::Onset>().source, game::OnsetSource::Paint);
        QCOMPARE(started[0][0].value<game::Onset>().at, T0);
        QCOMPARE(m_timer.deadline, T0 + 1000ms);
        m_timer.fire();
        QCOMPARE(due.size(), 1);

        // Presented, but the frame before the last is never reported.
        m_pacer->Start(T0, 1000);
        Q_EMIT m_display.presented(m_display.Frame(T0 + 10ms, 60, Hz60));
        QCOMPARE(m_timer.deadline, T0 + 10ms + std::chrono::nanoseconds(62 * Hz60));
        m_timer.fire();
        QCOMPARE(due.size(), 2);
    }

    // A display that keeps silent is not waited for at every target.
    void aSilentDisplayIsNoLongerWaitedFor()
    {
        QSignalSpy started(m_pacer.get(), &FramePacer::started);
        for (int missed = 0; missed < FramePacer::SilentAfter; ++missed) {
            m_pacer->Start(T0, 1000);
            QVERIFY(started.size() == missed);
            m_timer.fire();
            m_timer.fire();
        }
        m_pacer->Start(T0, 1000);
        QCOMPARE(started.size(), FramePacer::SilentAfter + 1);
        QCOMPARE(started.last()[0].value<game::Onset>().source, game::OnsetSource::Paint);
    }

    // Without a counter to wait on (Wayland), the take-off is timed from the
    // target's presentation: at vertical blanks of a steady refresh, painted
    // within its last frame (so shown from the blank that ends it); without
    // them, once its frames are up. However late its own paint reached the
    // glass (a repaint missed), the target is not cut short.
    void uncountedFramesAreNeverCutShort_data()
    {
        QTest::addColumn<bool>("onVblank");
        QTest::addColumn<qint64>("takeOffAfterFrames"); // ns from onset + 115 frames
        QTest::newRow("no steady refresh (headless weston)") << false << qint64(0);
        QTest::newRow("at vertical blanks") << true << -Hz144 + Hz144 / 4;
    }
    void uncountedFramesAreNeverCutShort()
    {
        QFETCH(bool, onVblank);
        QFETCH(qint64, takeOffAfterFrames);
        QSignalSpy due(m_pacer.get(), &FramePacer::due);
        const auto frames = std::chrono::nanoseconds(115 * Hz144);
        // Shown 5 ms after its paint, then 30 ms after (repaints missed).
        const std::chrono::milliseconds latencies[] = {5ms, 30ms};
        Clock::time_point paint = T0;
        for (const auto latency : latencies) {
            m_pacer->Start(paint, 800);
            PresentedFrame frame = m_display.Frame(paint + latency, 0, Hz144);
            frame.counted = false;
            frame.onVblank = onVblank;
            Q_EMIT m_display.presented(frame);
            QVERIFY(m_display.watched.isEmpty());
            QCOMPARE(m_timer.deadline, paint + latency + frames + std::chrono::nanoseconds(takeOffAfterFrames));
            m_timer.fire();
            paint += 2s;
        }
        QCOMPARE(due.size(), 2);
    }

    // A display that states no period has it learnt from a second of its
    // frames; until then its mode's rate stands in.
    void thePeriodIsLearntFromTheFrames()
    {
        m_display.statedHz = 50;
        QCOMPARE(m_pacer->periodNs(), 20'000'000);
        Q_EMIT m_display.presented(m_display.Frame(T0, 500));
        QCOMPARE(m_display.watched, QList<quint64> {500 + FramePacer::PeriodSpan});
        Q_EMIT m_display.frameReached(m_display.Frame(T0 + 1s + 3ms, 500 + FramePacer::PeriodSpan));
        QCOMPARE(m_pacer->periodNs(), (1'003'000'000 / qint64(FramePacer::PeriodSpan)));
        // A counter that starts again begins a new run, and keeps the period.
        Q_EMIT m_display.presented(m_display.Frame(T0 + 2s, 10));
        QCOMPARE(m_pacer->periodNs(), (1'003'000'000 / qint64(FramePacer::PeriodSpan)));
        Q_EMIT m_display.presented(m_display.Frame(T0 + 2s + 1s, 10 + FramePacer::PeriodSpan));
        QCOMPARE(m_pacer->periodNs(), 1'000'000'000 / qint64(FramePacer::PeriodSpan));
    }

    // A target taken back says nothing more, whatever the display reports.
    void aStoppedTargetIsDone()
    {
        QSignalSpy started(m_pacer.get(), &FramePacer::started);
        QSignalSpy due(m_pacer.get(), &FramePacer::due);
        m_pacer->Start(T0, 1000);
        m_pacer->Stop();
        QVERIFY(!m_timer.isActive());
        Q_EMIT m_display.presented(m_display.Frame(T0 + 5ms, 70, Hz60));
        m_timer.fire();
        QVERIFY(started.isEmpty());
        QVERIFY(due.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFramePacer)
#include "test_framepacer.moc"
