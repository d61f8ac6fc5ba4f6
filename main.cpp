#include "storage/ProgramFolders.h"
#include "ui/Look.h"
#include "ui/SoundCue.h"
#include "ui/main/frmZuppix.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcessEnvironment>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuppix"));
    QApplication::setApplicationVersion(QStringLiteral(ZUPPIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZUPPIX_APP_ID));
    zuppix::ui::ApplyStyle();
    zuppix::ui::LoadFonts();

    const zuppix::ProgramFolders folders = zuppix::LocateFolders(
        QApplication::applicationDirPath(), zuppix::UserDataFolder(QProcessEnvironment::systemEnvironment()),
        zuppix::SharedProgramRoots());
    if (const zuppix::FileResult ready = zuppix::PrepareDataFolder(folders); !ready.ok)
        QMessageBox::warning(nullptr, QStringLiteral("Zuppix"), ready.message);

    zuppix::ui::QtSoundCue sound;
    zuppix::ui::frmZuppix window(folders, sound);
    window.showMaximized();
    return app.exec();
}
