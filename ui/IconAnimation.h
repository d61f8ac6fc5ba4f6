// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

class QLabel;
class QWidget;

namespace zuppix::ui {

class ImageStore;

// The animations the windows share. The emblem builds itself up block by block
// in every window: frames 0..14 every 100 ms, then a one-second pause on the
// full staircase.
class IconAnimation : public QObject
{
    Q_OBJECT
public:
    // firstFrame is the counter the window starts from: -1 shows frame 0
    // first, 0 shows frame 1 first.
    IconAnimation(QObject *parent, ImageStore &store, QLabel *image, qint16 firstFrame);

    qint16 iconFrame() const { return m_iconFrame; }
    void setIconFrame(qint16 frame) { m_iconFrame = frame; }
    QTimer &tmrIcon() { return m_tmrIcon; }
    QTimer &tmrIconWait() { return m_tmrIconWait; }

    void tmrIcon_Timer();
    void tmrIconWait_Timer();

Q_SIGNALS:
    void frameShown(int frame);
    void pauseEnded();

private:
    ImageStore &m_store;
    QLabel *m_image;
    qint16 m_iconFrame;
    QTimer m_tmrIcon;
    QTimer m_tmrIconWait;
};

// One tick of a duck animation: the next of the five frames (0 after 4) into
// the window's duck picture.
void StepDuck(qint16 &duckFrame, QLabel *imgDuck, ImageStore &store);

// One tick of a blink that starts shown (the click-me pictures, "Good Luck!"):
// a set toggle shows the widget and clears itself, a clear one hides it and
// sets itself.
void Blink(bool &showNext, QWidget *widget);

} // namespace zuppix::ui
