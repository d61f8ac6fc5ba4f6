/*
 * Loads the program's pictures from Qt resource paths the first time any accessor calls Decoded,
 * keeps them in one function-local static for the rest of the run, and hands out values from it.
 * The two frame accessors clamp their index, so a frame outside the range shows the first or last
 * picture instead of reading past the array.
 */
#include "ui/main/ImageStore.h"

#include <QWidget>

namespace zuppix::ui {

namespace {
struct Frames {
    std::array<QPixmap, IconFrameCount> icon;
    std::array<QPixmap, DuckFrameCount> duck;
    QPixmap programIcon;
    QPixmap staircase;
    QPixmap clickMe;
};

const Frames &Decoded()
{
    static const Frames frames = [] {
        Frames f;
        for (int k = 0; k < IconFrameCount; ++k)
            f.icon[k] = QPixmap(QStringLiteral(":/pictures/iconframe%1.bmp").arg(k, 2, 10, QLatin1Char('0')));
        for (int k = 0; k < DuckFrameCount; ++k)
            f.duck[k] = QPixmap(QStringLiteral(":/pictures/duck%1.png").arg(k));
        f.programIcon = QPixmap(QStringLiteral(":/pictures/icon.png"));
        f.staircase = QPixmap(QStringLiteral(":/pictures/staircase.bmp"));
        f.clickMe = QPixmap(QStringLiteral(":/pictures/clickme.jpg"));
        return f;
    }();
    return frames;
}
} // namespace

ImageStore::ImageStore(QWidget *owner, SoundCue &sound)
    : m_owner(owner)
    , m_sound(sound)
{
}

ImageStore::~ImageStore() = default;

QPixmap ImageStore::IconFrame(int frame)
{
    // With 15 icon frames the index is held to 0..14: -1 gives frame 0 and 20 gives frame 14.
    return Decoded().icon[qBound(0, frame, IconFrameCount - 1)];
}

QPixmap ImageStore::DuckFrame(int frame)
{
    // The same clamp over the duck frames keeps the index in 0..4.
    return Decoded().duck[qBound(0, frame, DuckFrameCount - 1)];
}

QPixmap ImageStore::ProgramIcon() { return Decoded().programIcon; }
QIcon ImageStore::WindowIcon() { return QIcon(Decoded().programIcon); }
QPixmap ImageStore::Staircase() { return Decoded().staircase; }
QPixmap ImageStore::ClickMe() { return Decoded().clickMe; }

} // namespace zuppix::ui
