#include "ui/ImageStore.h"

#include "ui/Controls.h"
#include "ui/dialogs/frmAbout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

namespace zuppix::ui {

namespace {
struct Pictures {
    std::array<QPixmap, IconFrameCount> icon;
    std::array<QPixmap, DuckFrameCount> duck;
    QPixmap programIcon;
    QPixmap staircase;
    QPixmap clickMe;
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
    about.setWindowState(about.windowState() | Qt::WindowMaximized);
    // Closing deletes the window when its modal run returns.
    about.exec();
}

QPixmap ImageStore::ProgramIcon() { return Decoded(Store().programIcon, QStringLiteral(":/pictures/icon.png")); }
QIcon ImageStore::WindowIcon() { return QIcon(ProgramIcon()); }
QPixmap ImageStore::Staircase() { return Decoded(Store().staircase, QStringLiteral(":/pictures/staircase.bmp")); }
QPixmap ImageStore::ClickMe() { return Decoded(Store().clickMe, QStringLiteral(":/pictures/clickme.jpg")); }

QPixmap ImageStore::DecodedIconFrame(int frame)
{
    const int k = qBound(0, frame, IconFrameCount - 1);
    return Decoded(Store().icon[k], QStringLiteral(":/pictures/iconframe%1.bmp").arg(k, 2, 10, QLatin1Char('0')));
}

QPixmap ImageStore::DecodedDuckFrame(int frame)
{
    const int k = qBound(0, frame, DuckFrameCount - 1);
    return Decoded(Store().duck[k], QStringLiteral(":/pictures/duck%1.png").arg(k));
}

void StepDuck(qint16 &duckFrame, QLabel *imgDuck, ImageStore &store)
{
    ++duckFrame;
    if (duckFrame >= DuckFrameCount)
        duckFrame = 0;
    imgDuck->setPixmap(store.DuckFrame(duckFrame));
}

void BlinkClickMe(bool &clickMeOn, QWidget *imgClickMe)
{
    if (clickMeOn) {
        imgClickMe->show();
        clickMeOn = false;
    } else {
        imgClickMe->hide();
        clickMeOn = true;
    }
}

} // namespace zuppix::ui
