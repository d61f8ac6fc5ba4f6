#include "ui/ImageStore.h"

#include "ui/Controls.h"
#include "ui/dialogs/frmAbout.h"

#include <QCoreApplication>
#include <QWidget>
#include <QtMath>

#include <memory>

namespace zuppix::ui {

namespace {
struct Pictures {
    std::array<QPixmap, IconFrameCount> icon;
    std::array<QPixmap, DuckFrameCount> duck;
    QPixmap programIcon;
    QPixmap staircase;
    QPixmap clickMe;
    int duckScale = 1; // pixels to each of the duck's own, as far as the zoom needs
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
// A picture drawn with scale pixels to each of its own keeps its own size as
// its logical size (QImageReader reads the "@Nx" of a name the same way, unless
// told not to by the environment).
const QPixmap &Decoded(QPixmap &picture, const QString &file, qreal scale = 1.0)
{
    if (picture.isNull()) {
        picture = QPixmap(file);
        picture.setDevicePixelRatio(scale);
    }
    return picture;
}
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
QPixmap ImageStore::ClickMe() { return Decoded(Store().clickMe, QStringLiteral(":/pictures/clickme@2x.jpg"), 2); }

QPixmap ImageStore::DecodedIconFrame(int frame)
{
    const int k = qBound(0, frame, IconFrameCount - 1);
    return Decoded(Store().icon[k], QStringLiteral(":/pictures/iconframe%1.bmp").arg(k, 2, 10, QLatin1Char('0')));
}

QPixmap ImageStore::DecodedDuckFrame(int frame)
{
    const int k = qBound(0, frame, DuckFrameCount - 1);
    Pictures &store = Store();
    QPixmap &picture = store.duck[k];
    if (picture.isNull()) {
        // Drawn four times finer than its size; kept only as fine as the zoom
        // shows it, so that actual size costs no more memory than before.
        QImage drawn(QStringLiteral(":/pictures/duck%1@4x.png").arg(k));
        const QSize size = drawn.size() * store.duckScale / DuckDrawnScale;
        if (size != drawn.size())
            drawn = drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture = QPixmap::fromImage(drawn);
        picture.setDevicePixelRatio(store.duckScale);
    }
    return picture;
}

void ImageStore::ShowAtScale(qreal deviceScale)
{
    Pictures &store = Store();
    const int scale = qBound(1, qCeil(deviceScale - 0.01), DuckDrawnScale);
    if (scale == store.duckScale)
        return;
    store.duckScale = scale;
    for (QPixmap &frame : store.duck)
        frame = QPixmap();
    if (m_about) {
        for (int k = 0; k < DuckFrameCount; ++k)
            m_about->imgAnim[k]->setPixmap(DecodedDuckFrame(k));
    }
}

} // namespace zuppix::ui
