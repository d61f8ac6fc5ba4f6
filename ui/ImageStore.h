// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

#include <array>

class QImageReader;

namespace zuppix::ui {

// Has a reader read its PNG or BMP file (by the name's suffix) as that and
// guess nothing: Qt reads both itself, and a reader left to guess loads every
// image plugin installed (GIF, ICO, JPEG and its library) to ask each of them.
void ReadAsNamed(QImageReader &reader);

inline constexpr int IconFrameCount = 15;
inline constexpr int DuckFrameCount = 5;

// The pictures of every window, the animation frames among them. Each is
// decoded once per process, at its first use; windows and ticks only share them.
class ImageStore
{
public:
    ImageStore() = default;
    ImageStore(const ImageStore &) = delete;
    ImageStore &operator=(const ImageStore &) = delete;

    // Icon frame 0..14 and duck frame 0..4.
    QPixmap IconFrame(int frame);
    QPixmap DuckFrame(int frame);

    // The emblem as the program icon (32 x 32, 16 colours) and as the 33 x 33
    // picture the emblem images show until their first frame.
    static QPixmap ProgramIcon();
    static QIcon WindowIcon();
    static QPixmap Staircase();
    static QPixmap ClickMe();

    // The decoded frames themselves, for a window that has no store at hand.
    static QPixmap DecodedIconFrame(int frame);
    static QPixmap DecodedDuckFrame(int frame);

    // The duck frames are kept as fine as the largest zoom shows them (zoom
    // times the screen's device pixel ratio), at most as fine as drawn.
    void ShowAtScale(qreal deviceScale);
    static constexpr int DuckDrawnScale = 4;
};

} // namespace zuppix::ui
