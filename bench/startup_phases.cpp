// Where zuppix's start-up time goes, phase by phase, up to the first paint.
#include "storage/ProgramFolders.h"
#include "ui/Look.h"
#include "ui/SoundCue.h"
#include "ui/main/frmZuppix.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {
QElapsedTimer s_clock;
qint64 s_last = 0;
void Phase(const char *name)
{
    const qint64 now = s_clock.nsecsElapsed();
    std::printf("%-28s %7.2f ms\n", name, (now - s_last) / 1e6);
    s_last = now;
}

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                Phase("first expose and paint");
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};
} // namespace

int main(int argc, char *argv[])
{
    s_clock.start();
    QApplication app(argc, argv);
    Phase("QApplication");
    zuppix::ui::ApplyStyle();
    Phase("style");
    zuppix::ui::LoadFonts();
    Phase("fonts");
    const zuppix::ProgramFolders folders = zuppix::LocateFolders(
        QApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    zuppix::PrepareDataFolder(folders);
    Phase("folders");
    zuppix::ui::QtSoundCue sound;
    Phase("sound cue object");
    sound.Open(folders.clips);
    Phase("clips opened");
    sound.Play(zuppix::ui::Cue::StartUp);
    Phase("start-up clip started");
    zuppix::ui::frmZuppix window(folders, sound);
    Phase("main window built");
    FirstPaint paint;
    window.showMaximized();
    window.windowHandle()->installEventFilter(&paint);
    Phase("shown");
    return app.exec();
}
