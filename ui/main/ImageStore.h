#pragma once

#include <QIcon>
#include <QPixmap>

#include <array>

class QWidget;

namespace zuppix::ui {

class SoundCue;

inline constexpr int IconFrameCount = 15;
inline constexpr int DuckFrameCount = 5;

// The animation frames of every window. They are decoded once, from pictures
// compiled into the executable; ticks only assign them.
class ImageStore
{
public:
    // owner is the main window; sound plays the duck clip for the About window.
    ImageStore(QWidget *owner, SoundCue &sound);
    ~ImageStore();

    QPixmap IconFrame(int frame);
    QPixmap DuckFrame(int frame);

    static QPixmap ProgramIcon();
    static QIcon WindowIcon();
    static QPixmap Staircase();
    static QPixmap ClickMe();

private:
    QWidget *m_owner;
    SoundCue &m_sound;
};

} // namespace zuppix::ui
