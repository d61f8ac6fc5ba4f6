// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// Where zuppix's start-up time goes, phase by phase, up to the first paint.
#include "storage/ProgramFolders.h"
#include "ui/Look.h"
#include "ui/SoundCue.h"
#include "control/GameController.h"
#include "control/NewGameController.h"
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
            QTimer::singleShot(0, [] { Phase("first expose and paint"); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

class SoundUp : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                Phase("sound back end, clips opened, start-up clip asked for");
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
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
    // As the game does: the window asks for the start-up clip while it is
    // built, and the sound back end comes up after the first frame.
    zuppix::ui::SystemSound sound(true);
    const auto game = zuppix::NewGameController(folders.data);
    zuppix::ui::frmZuppix window(folders, sound, *game);
    Phase("main window built");
    window.showMaximized();
    // The filter installed last sees the expose first: the paint's phase ends,
    // then the sound is released, then what that cost is printed.
    window.windowHandle()->installEventFilter(new SoundUp(&app));
    sound.ReleaseAfterFirstFrame(window.windowHandle());
    FirstPaint paint;
    window.windowHandle()->installEventFilter(&paint);
    Phase("shown");
    return app.exec();
}
