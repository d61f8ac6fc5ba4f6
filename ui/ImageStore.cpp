// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/ImageStore.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QtMath>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace zuppix::ui {

namespace {
struct Pictures {
    std::array<QPixmap, IconFrameCount> icon;
    std::array<QPixmap, DuckFrameCount> duck;
    QPixmap programIcon;
    QPixmap staircase;
    QPixmap clickMe;
    int scale = 1; // pixels to each of a picture's own, as far as the zoom needs
};

std::unique_ptr<Pictures> s_pictures;

// Pixmaps must go before the application object does, not at static exit.
void ReleasePictures()
{
    s_pictures.reset();
}

Pictures &Store()
{
    if (!s_pictures) {
        s_pictures = std::make_unique<Pictures>();
        qAddPostRoutine(ReleasePictures);
    }
    return *s_pictures;
}

// Each picture is decoded at its first use, once: start-up decodes only what
// the window shows first, the animation frames come when they are first read.
const QPixmap &Decoded(QPixmap &picture, const QString &file)
{
    if (picture.isNull()) {
        QImageReader reader(file);
        ReadAsNamed(reader);
        picture = QPixmap::fromImage(reader.read());
    }
    return picture;
}

// The duck and the click-me picture are drawn at several scales (pixels to
// each of their own, finest last). Each is decoded from the smallest drawing
// that the scale in force only reduces, kept only as fine as that scale needs,
// with its own size as its logical size.
QPixmap DecodedAt(const QString &name, std::initializer_list<int> drawn, int scale)
{
    const int finest = *std::prev(drawn.end());
    const int from = *std::find_if(drawn.begin(), drawn.end(),
                                   [scale, finest](int d) { return d >= qMin(scale, finest); });
    const int kept = qMin(scale, from);
    QImageReader reader(from == 1 ? QStringLiteral(":/pictures/%1.png").arg(name)
                                  : QStringLiteral(":/pictures/%1@%2x.png").arg(name).arg(from));
    ReadAsNamed(reader);
    // Between two drawings: reduced as it is read, never held whole.
    if (kept < from)
        reader.setScaledSize(reader.size() * kept / from);
    QImage image = reader.read();
    image.setDevicePixelRatio(kept);
    return QPixmap::fromImage(std::move(image));
}

constexpr int ClickMeDrawnScale = 2;
} // namespace

void ReadAsNamed(QImageReader &reader)
{
    reader.setFormat(reader.fileName().endsWith(QLatin1String(".bmp")) ? QByteArrayLiteral("bmp")
                                                                       : QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
}

QPixmap ImageStore::IconFrame(int frame)
{
    return DecodedIconFrame(frame);
}

QPixmap ImageStore::DuckFrame(int frame)
{
    return DecodedDuckFrame(frame);
}

QPixmap ImageStore::ProgramIcon()
{
    return Decoded(Store().programIcon, QStringLiteral(":/pictures/icon.png"));
}
QIcon ImageStore::WindowIcon()
{
    return QIcon(ProgramIcon());
}
QPixmap ImageStore::Staircase()
{
    return Decoded(Store().staircase, QStringLiteral(":/pictures/staircase.bmp"));
}
QPixmap ImageStore::ClickMe()
{
    Pictures &store = Store();
    if (store.clickMe.isNull())
        store.clickMe = DecodedAt(QStringLiteral("clickme"), {1, ClickMeDrawnScale}, store.scale);
    return store.clickMe;
}

QPixmap ImageStore::DecodedIconFrame(int frame)
{
    const int k = qBound(0, frame, IconFrameCount - 1);
    return Decoded(Store().icon[k], QStringLiteral(":/pictures/iconframe%1.bmp").arg(k, 2, 10, QLatin1Char('0')));
}

QPixmap ImageStore::DecodedDuckFrame(int frame)
{
    const int k = qBound(0, frame, DuckFrameCount - 1);
    Pictures &store = Store();
    if (store.duck[k].isNull())
        store.duck[k] = DecodedAt(QStringLiteral("duck%1").arg(k), {1, 2, DuckDrawnScale}, store.scale);
    return store.duck[k];
}

void ImageStore::ShowAtScale(qreal deviceScale)
{
    Pictures &store = Store();
    const int scale = qBound(1, qCeil(deviceScale - 0.01), DuckDrawnScale);
    if (scale == store.scale)
        return;
    const bool clickMeChanged = qMin(scale, ClickMeDrawnScale) != qMin(store.scale, ClickMeDrawnScale);
    store.scale = scale;
    for (QPixmap &frame : store.duck)
        frame = QPixmap();
    if (clickMeChanged)
        store.clickMe = QPixmap();
}

} // namespace zuppix::ui
