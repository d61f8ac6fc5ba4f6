// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "Version.h"
#include "control/GameController.h"
#include "control/NewGameController.h"
#include "storage/HistoryExport.h"
#include "storage/ProgramFolders.h"
#include "ui/FileMessages.h"
#include "ui/Language.h"
#include "ui/Look.h"
#include "ui/SoundCue.h"
#include "ui/main/frmZuppix.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {
const QString ZoomKey = QStringLiteral("zoom");
const QString SoundKey = QStringLiteral("sound");

// The player's settings; none without a home of their own, where the choices
// last for this run only.
std::unique_ptr<QSettings> UserSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zuppix"),
                                       QStringLiteral("Zuppix"));
#else
    const QString file = zuppix::UserSettingsFile(QProcessEnvironment::systemEnvironment());
    if (file.isEmpty())
        return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
#endif
}

// At most this much of what the player typed is echoed in a message.
constexpr qsizetype Echoed = 200;

QString Bounded(const QString &text)
{
    return text.size() <= Echoed ? text : text.left(Echoed) + QStringLiteral("...");
}

// Qt's own --help texts that its 6.4 translations lack; ours stand in.
[[maybe_unused]] constexpr const char *QtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

// The command line both the game and the display-free paths understand.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption zoom {
        QStringLiteral("zoom"),
        QCoreApplication::translate(
            "main",
            "Start at a zoom: 'fit' fills the window, 1 is actual size, or a factor from 0.5 to 4 "
            "(e.g. 1.5). Without it the game starts at the zoom chosen last (fit at first). "
            "While playing, Ctrl+0 switches between fit and actual size, Ctrl++ and Ctrl+- step it."),
        //: The value's name in --help, as in --zoom <zoom>.
        QCoreApplication::translate("main", "zoom")};
    QCommandLineOption noSound {
        QStringLiteral("no-sound"),
        QCoreApplication::translate("main",
                                    "Play this run without sound: no clips and no beep. Game > Sound (Ctrl+M) "
                                    "turns the sound on and off while playing, and the game remembers that choice.")};
    QCommandLineOption exportHistory {
        QStringLiteral("export-history"),
        QCoreApplication::translate(
            "main",
            "Write every reaction the game has recorded to <file> as CSV ('-' for standard output) "
            "and exit, without opening a window."),
        //: The value's name in --help, as in --export-history <file>.
        QCoreApplication::translate("main", "file")};

    Options()
    {
        parser.setApplicationDescription(QCoreApplication::translate("main", "Zuppix, a reaction-speed game."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(zoom);
        parser.addOption(noSound);
        parser.addOption(exportHistory);
    }

    // Answers --help and --version (and exits); an unknown option or a
    // missing value ends with status 2, as a bad value does, and a message of
    // bounded length however many there were.
    std::optional<int> Parse(const QStringList &arguments)
    {
        if (!parser.parse(arguments)) {
            std::fprintf(stderr, "zuppix: %s\n%s\n", qPrintable(Bounded(parser.errorText())),
                         qPrintable(QCoreApplication::translate("main", "Try 'zuppix --help'.")));
            return 2;
        }
        if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
            parser.showHelp(0);
        if (parser.isSet(QStringLiteral("version")))
            parser.showVersion();
        if (parser.isSet(zoom) && !zuppix::ui::ZoomChoice::Parse(parser.value(zoom))) {
            std::fprintf(stderr, "zuppix: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "main", "--zoom takes 'fit', 1 or a factor from 0.5 to 4, not '%1'")
                                        .arg(Bounded(parser.value(zoom)))));
            return 2;
        }
        if (parser.isSet(exportHistory) && parser.value(exportHistory).isEmpty()) {
            std::fprintf(stderr, "zuppix: %s\n",
                         qPrintable(QCoreApplication::translate(
                             "main", "--export-history takes a file name, or '-' for standard output")));
            return 2;
        }
        return std::nullopt;
    }
};

void Name()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zuppix"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zuppix::VersionString));
}

zuppix::ProgramFolders Folders()
{
    return zuppix::LocateFolders(QCoreApplication::applicationDirPath(),
                                 zuppix::UserDataFolder(QProcessEnvironment::systemEnvironment()),
                                 zuppix::SharedProgramRoots());
}

int ExportHistory(const QString &target)
{
    const zuppix::ReactionHistory history(Folders().data);
    zuppix::ExportResult exported;
    if (target == QStringLiteral("-")) {
#ifdef Q_OS_WIN
        // The CSV's line ends are its own: no CR added before each LF.
        ::_setmode(1, _O_BINARY);
#endif
        exported = zuppix::ExportHistory(history, 1);
    } else {
        exported = zuppix::ExportHistory(history, target);
    }
    // Each file named for its own damage: version 1's file is read too.
    const std::pair<int, QString> damage[] = {
        {exported.read.damagedInOld, history.oldPath()},
        {exported.read.damaged - exported.read.damagedInOld, history.path()},
    };
    for (const auto &[damaged, path] : damage) {
        if (damaged > 0)
            std::fprintf(stderr, "zuppix: %s\n",
                         qPrintable(QCoreApplication::translate("main", "%n damaged lines of %1 skipped", nullptr,
                                                                damaged)
                                        .arg(QDir::toNativeSeparators(path))));
    }
    if (!exported.result.ok) {
        std::fprintf(stderr, "zuppix: %s\n", qPrintable(zuppix::ui::FailureMessage(exported.result)));
        return 1;
    }
    return 0;
}

// Qt's own options ("-platform wayland", "-style=fusion"), which QApplication
// takes off the command line before the game's parser sees it. The parse
// before there is a display passes over them as QApplication would, so that
// they are not read as bundles of unknown one-letter options.
QStringList WithoutQtOptions(const QStringList &arguments)
{
    static const QStringList withValue {
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),        QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),  QStringLiteral("style"),              QStringLiteral("stylesheet"),
        QStringLiteral("session"),       QStringLiteral("display"),            QStringLiteral("geometry"),
        QStringLiteral("title"),         QStringLiteral("icon"),               QStringLiteral("name"),
        QStringLiteral("visual")};
    static const QStringList alone {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                    QStringLiteral("testability"), QStringLiteral("nograb"),
                                    QStringLiteral("dograb"), QStringLiteral("sync")};
    static const QStringList joined {QStringLiteral("style="), QStringLiteral("stylesheet="),
                                     QStringLiteral("qmljsdebugger=")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i == 0 || !argument.startsWith(u'-') || argument == QStringLiteral("--")) {
            // Past "--" nothing is an option, Qt's or ours.
            if (argument == QStringLiteral("--"))
                return kept + arguments.mid(i);
            kept.append(argument);
            continue;
        }
        // Qt takes its options with one dash or two.
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        if (withValue.contains(name) && i + 1 < arguments.size())
            ++i;
        else if (!alone.contains(name)
                 && std::none_of(joined.begin(), joined.end(), [&name](const QString &prefix) {
                        return name.startsWith(prefix);
                    }))
            kept.append(argument);
    }
    return kept;
}

// Every command line is checked before anything asks for a display
// (QApplication aborts without one), and --help, --version and
// --export-history, which need no window, are answered then.
std::optional<int> RunWithoutDisplay(int argc, char *argv[])
{
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    if (WithoutQtOptions(given).size() <= 1)
        return std::nullopt;
    QCoreApplication app(argc, argv);
    Name();
    zuppix::ui::InstallSystemLanguage();
    Options options;
    if (const std::optional<int> refused = options.Parse(WithoutQtOptions(QCoreApplication::arguments())))
        return refused;
    if (!options.parser.isSet(options.exportHistory))
        return std::nullopt;
    return ExportHistory(options.parser.value(options.exportHistory));
}
} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> done = RunWithoutDisplay(argc, argv))
        return *done;

    QApplication app(argc, argv);
    Name();
    zuppix::ui::InstallSystemLanguage();
    QApplication::setDesktopFileName(QString::fromLatin1(zuppix::AppId));

    Options options;
    if (const std::optional<int> refused = options.Parse(QCoreApplication::arguments()))
        return *refused;

    // The command line wins; otherwise the player's last choice; fit at first.
    zuppix::ui::ZoomChoice zoom = zuppix::ui::ZoomChoice::Fit();
    if (const auto given = zuppix::ui::ZoomChoice::Parse(options.parser.value(options.zoom));
        options.parser.isSet(options.zoom) && given) {
        zoom = *given;
    } else if (const auto settings = UserSettings()) {
        if (const auto remembered = zuppix::ui::ZoomChoice::Parse(settings->value(ZoomKey).toString()))
            zoom = *remembered;
    }

    // --no-sound for this run; otherwise the player's last choice; on at first.
    bool soundOn = !options.parser.isSet(options.noSound);
    if (const auto settings = UserSettings(); soundOn && settings)
        soundOn = settings->value(SoundKey, true).toBool();

    zuppix::ui::ApplyStyle();
    zuppix::ui::LoadFonts();

    // The start-up clip is asked for while the window is built; the sound
    // back end comes up once the window is on the screen.
    zuppix::ui::SystemSound sound(true);
    const zuppix::ProgramFolders folders = Folders();
    const auto game = zuppix::NewGameController(folders.data);
    // While another copy holds the folder's lock the window comes up at once,
    // and says that it waits.
    if (const zuppix::FileResult ready = game->PrepareFolder(folders);
        !ready.ok && ready.problem != zuppix::FileProblem::LockWaiting)
        QMessageBox::warning(nullptr, QCoreApplication::translate("main", "Zuppix"), zuppix::ui::FailureMessage(ready));
    zuppix::ui::frmZuppix window(folders, sound, *game, soundOn);
    window.setZoomChoice(zoom);
    QObject::connect(&window, &zuppix::ui::frmZuppix::zoomChosen, [](zuppix::ui::ZoomChoice choice) {
        if (const auto settings = UserSettings())
            settings->setValue(ZoomKey, choice.toString());
    });
    QObject::connect(&window, &zuppix::ui::frmZuppix::soundChosen, [](bool on) {
        if (const auto settings = UserSettings())
            settings->setValue(SoundKey, on);
    });
    window.showMaximized();
    sound.ReleaseAfterFirstFrame(window.windowHandle());
    return app.exec();
}
