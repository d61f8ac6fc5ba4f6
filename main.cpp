#include "Version.h"
#include "control/GameController.h"
#include "storage/ProgramFolders.h"
#include "ui/Look.h"
#include "ui/PlayTimers.h"
#include "ui/SoundCue.h"
#include "ui/main/frmZuppix.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QSettings>

#include <cstdio>

namespace {
const QString ZoomKey = QStringLiteral("zoom");

QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zuppix"), QStringLiteral("Zuppix"));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuppix"));
    QApplication::setApplicationVersion(QString::fromLatin1(zuppix::VersionString));
    QApplication::setDesktopFileName(QString::fromLatin1(zuppix::AppId));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zuppix, a reaction-speed game."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption zoomOption(
        QStringLiteral("zoom"),
        QStringLiteral("Start at a zoom: 'fit' fills the window, 1 is actual size, or a factor from 0.5 to 4 "
                       "(e.g. 1.5). Without it the game starts at the zoom chosen last (fit at first). "
                       "While playing, Ctrl+0 switches between fit and actual size, Ctrl++ and Ctrl+- step it."),
        QStringLiteral("zoom"));
    parser.addOption(zoomOption);
    parser.process(app);

    // The command line wins; otherwise the player's last choice; fit at first.
    zuppix::ui::ZoomChoice zoom = zuppix::ui::ZoomChoice::Fit();
    if (parser.isSet(zoomOption)) {
        const auto given = zuppix::ui::ZoomChoice::Parse(parser.value(zoomOption));
        if (!given) {
            std::fprintf(stderr, "zuppix: --zoom takes 'fit', 1 or a factor from 0.5 to 4, not '%s'\n",
                         qPrintable(parser.value(zoomOption)));
            return 2;
        }
        zoom = *given;
    } else if (const auto remembered = zuppix::ui::ZoomChoice::Parse(UserSettings().value(ZoomKey).toString())) {
        zoom = *remembered;
    }

    zuppix::ui::ApplyStyle();
    zuppix::ui::LoadFonts();

    const zuppix::ProgramFolders folders = zuppix::LocateFolders(
        QApplication::applicationDirPath(), zuppix::UserDataFolder(QProcessEnvironment::systemEnvironment()),
        zuppix::SharedProgramRoots());
    if (const zuppix::FileResult ready = zuppix::PrepareDataFolder(folders); !ready.ok)
        QMessageBox::warning(nullptr, QStringLiteral("Zuppix"), ready.message);

    // The start-up clip is asked for while the window is built; the sound
    // back end comes up once the window is on the screen.
    zuppix::ui::QtSoundCue sound(true);
    const auto game = zuppix::ui::NewGameController(folders.data);
    zuppix::ui::frmZuppix window(folders, sound, *game);
    window.setZoomChoice(zoom);
    QObject::connect(&window, &zuppix::ui::frmZuppix::zoomChosen, [](zuppix::ui::ZoomChoice choice) {
        UserSettings().setValue(ZoomKey, choice.toString());
    });
    window.showMaximized();
    sound.ReleaseAfterFirstFrame(window.windowHandle());
    return app.exec();
}
