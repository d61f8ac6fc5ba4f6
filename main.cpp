#include "ui/Look.h"
#include "ui/main/SoundCue.h"
#include "ui/main/frmZuppix.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuppix"));
    QApplication::setApplicationVersion(QStringLiteral("2.3.1"));
    zuppix::ui::ApplyStyle();
    zuppix::ui::LoadFonts();

    zuppix::ui::QtSoundCue sound;
    zuppix::ui::frmZuppix window(QApplication::applicationDirPath(), sound);
    window.showMaximized();
    return app.exec();
}
