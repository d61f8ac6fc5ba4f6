// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

namespace zuppix::ui {

// A stretch of columns [left, right] that hold ink, in the picture's pixels.
struct InkRun {
    int left = 0;
    int right = 0;
};

// What a window shows, one picture pixel per logical pixel.
inline QImage Screenshot(QWidget *window)
{
    QPixmap picture = window->grab();
    picture.setDevicePixelRatio(1);
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// Columns of band that differ clearly from background, joined into runs
// wherever fewer than gap plain columns part them: letters into words with a
// small gap, words into numbers or headings with a larger one.
inline QList<InkRun> InkRuns(const QImage &image, const QRect &band, QRgb background, int gap)
{
    const auto inked = [&](int x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background))
                    + qAbs(qBlue(p) - qBlue(background))
                > 96)
                return true;
        }
        return false;
    };
    QList<InkRun> runs;
    for (int x = band.left(); x <= band.right(); ++x) {
        if (!inked(x))
            continue;
        if (!runs.isEmpty() && x - runs.last().right <= gap)
            runs.last().right = x;
        else
            runs.append({x, x});
    }
    return runs;
}

} // namespace zuppix::ui
