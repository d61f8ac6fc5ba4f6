// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/IconAnimation.h"

#include "ui/ImageStore.h"

#include <QLabel>

namespace zuppix::ui {

// The counter is raised before each frame is shown, so firstFrame -1 shows frame 0 on the first
// tick and 0 shows frame 1.
IconAnimation::IconAnimation(QObject *parent, ImageStore &store, QLabel *image, qint16 firstFrame)
    : QObject(parent)
    , m_store(store)
    , m_image(image)
    , m_iconFrame(firstFrame)
{
    // Found among the window's children under their control names.
    for (auto [timer, name] : {std::pair {&m_tmrIcon, "tmrIcon"}, std::pair {&m_tmrIconWait, "tmrIconWait"}}) {
        timer->setParent(this);
        timer->setObjectName(QString::fromLatin1(name));
    }
    // 100 ms per frame and one second on the full staircase; neither timer is started here.
    m_tmrIcon.setInterval(100);
    m_tmrIconWait.setInterval(1000);
    connect(&m_tmrIcon, &QTimer::timeout, this, &IconAnimation::tmrIcon_Timer);
    connect(&m_tmrIconWait, &QTimer::timeout, this, &IconAnimation::tmrIconWait_Timer);
}

void IconAnimation::tmrIcon_Timer()
{
    // A timeout already queued when the timer was stopped does nothing.
    if (!m_tmrIcon.isActive())
        return;
    ++m_iconFrame;
    // Frame 14 is shown, then the pause starts; the first tick after it takes the counter to 15,
    // which wraps to 0, so the build starts over at frame 0.
    if (m_iconFrame == 14) {
        m_tmrIcon.stop();
        m_tmrIconWait.start();
    }
    if (m_iconFrame == 15)
        m_iconFrame = 0;
    m_image->setPixmap(m_store.IconFrame(m_iconFrame));
    Q_EMIT frameShown(m_iconFrame);
}

void IconAnimation::tmrIconWait_Timer()
{
    if (!m_tmrIconWait.isActive())
        return;
    m_tmrIconWait.stop();
    m_tmrIcon.start();
    Q_EMIT pauseEnded();
}

void StepDuck(qint16 &duckFrame, QLabel *imgDuck, ImageStore &store)
{
    ++duckFrame;
    // The check is >= rather than ==, so a counter set past the last frame also wraps to 0.
    if (duckFrame >= DuckFrameCount)
        duckFrame = 0;
    imgDuck->setPixmap(store.DuckFrame(duckFrame));
}

void Blink(bool &showNext, QWidget *widget)
{
    widget->setVisible(showNext);
    // A toggle starting true shows, hides, shows... on successive ticks.
    showNext = !showNext;
}

} // namespace zuppix::ui
