// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointer>

#include <array>

class QWidget;

namespace zuppix::ui {

class SoundCue;
class frmAbout;

inline constexpr int IconFrameCount = 15;
inline constexpr int DuckFrameCount = 5;

// The animation frames of every window. They live in the About window's hidden
// pictures, so reading a frame creates that window, hidden, when there is none;
// it then runs its own animations until the player closes it. The pictures are
// decoded once per process; windows and ticks only share them.
class ImageStore
{
public:
    // owner is the main window and becomes the About window's parent; sound
    // plays the duck clip for the About window.
    ImageStore(QWidget *owner, SoundCue &sound);
    ~ImageStore();

    ImageStore(const ImageStore &) = delete;
    ImageStore &operator=(const ImageStore &) = delete;

    // Icon frame 0..14 and duck frame 0..4, as the About window holds them.
    QPixmap IconFrame(int frame);
    QPixmap DuckFrame(int frame);

    // Shows the About window modally and maximised, the one already running
    // hidden if there is one. Returns when the player has closed it; closing
    // destroys it.
    void ShowAbout();

    // The About window if it exists, for whoever needs to look at it.
    frmAbout *About() const;

    // The emblem as the program icon (32 x 32, 16 colours) and as the 33 x 33
    // picture the emblem images show until their first frame.
    static QPixmap ProgramIcon();
    static QIcon WindowIcon();
    static QPixmap Staircase();
    static QPixmap ClickMe();

    // The decoded frames themselves; only the About window's hidden pictures
    // take them from here.
    static QPixmap DecodedIconFrame(int frame);
    static QPixmap DecodedDuckFrame(int frame);

    // The duck frames are kept as fine as the largest zoom shows them (zoom
    // times the screen's device pixel ratio), at most as fine as drawn.
    void ShowAtScale(qreal deviceScale);
    static constexpr int DuckDrawnScale = 4;

private:
    frmAbout &EnsureAbout();

    QWidget *m_owner;
    SoundCue &m_sound;
    QPointer<frmAbout> m_about;
};

} // namespace zuppix::ui
