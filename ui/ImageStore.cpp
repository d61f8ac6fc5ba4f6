// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/ImageStore.h"

#include "ui/Controls.h"
#include "ui/dialogs/frmAbout.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QWidget>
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
    if (picture.isNull())
        picture = QPixmap(file);
    return picture;
}

// The duck and the click-me picture are drawn at several scales (pixels to
// each of their own, finest last). Each is decoded from the smallest drawing
// that the scale in force only reduces, kept only as fine as that scale needs,
// with its own size as its logical size.
QPixmap DecodedAt(const QString &name, std::initializer_list<int> drawn, int scale)
{
    const int finest = *std::prev(drawn.end());
    const int from = *std::find_if(drawn.begin(), drawn.end(), [scale, finest](int d) { return d >= qMin(scale, finest); });
    const int kept = qMin(scale, from);
    QImageReader reader(from == 1 ? QStringLiteral(":/pictures/%1.png").arg(name)
                                  : QStringLiteral(":/pictures/%1@%2x.png").arg(name).arg(from));
    // Between two drawings: reduced as it is read, never held whole.
    if (kept < from)
        reader.setScaledSize(reader.size() * kept / from);
    QImage image = reader.read();
    image.setDevicePixelRatio(kept);
    return QPixmap::fromImage(std::move(image));
}

constexpr int ClickMeDrawnScale = 2;
} // namespace

ImageStore::ImageStore(QWidget *owner, SoundCue &sound)
    : m_owner(owner)
    , m_sound(sound)
{
}

ImageStore::~ImageStore()
{
    // The About window's animations read this store; it must not outlive it.
    delete m_about.data();
}

frmAbout &ImageStore::EnsureAbout()
{
    if (!m_about) {
        m_about = new frmAbout(m_owner, *this, m_sound);
        // A closed window is on its way out even before its deletion comes
        // round: the next read makes a new one.
        QObject::connect(m_about, &QDialog::finished, m_about, [this] { m_about = nullptr; });
    }
    return *m_about;
}

frmAbout *ImageStore::About() const
{
    return m_about;
}

QPixmap ImageStore::IconFrame(int frame)
{
    return EnsureAbout().imgIcon[qBound(0, frame, IconFrameCount - 1)]->pixmap();
}

QPixmap ImageStore::DuckFrame(int frame)
{
    return EnsureAbout().imgAnim[qBound(0, frame, DuckFrameCount - 1)]->pixmap();
}

void ImageStore::ShowAbout()
{
    frmAbout &about = EnsureAbout();
    // Made hidden earlier: it takes the zoom the game has now.
    about.FollowZoom();
    about.setWindowState(about.windowState() | Qt::WindowMaximized);
    // Closing deletes the window when its modal run returns.
    about.exec();
}

QPixmap ImageStore::ProgramIcon() { return Decoded(Store().programIcon, QStringLiteral(":/pictures/icon.png")); }
QIcon ImageStore::WindowIcon() { return QIcon(ProgramIcon()); }
QPixmap ImageStore::Staircase() { return Decoded(Store().staircase, QStringLiteral(":/pictures/staircase.bmp")); }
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
    if (m_about) {
        for (int k = 0; k < DuckFrameCount; ++k)
            m_about->imgAnim[k]->setPixmap(DecodedDuckFrame(k));
        m_about->imgClickMe->setPixmap(ClickMe());
    }
}

} // namespace zuppix::ui
