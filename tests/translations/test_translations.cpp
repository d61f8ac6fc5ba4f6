// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "GameWindow.h"
#include "ModalAnswers.h"

#include "storage/ReactionHistory.h"
#include "ui/Language.h"
#include "ui/Look.h"
#include "ui/Publisher.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/dialogs/frmHighScores.h"
#include "ui/dialogs/frmHowToPlay.h"
#include "ui/dialogs/frmScoring.h"
#include "ui/dialogs/ReactionChart.h"
#include "ui/dialogs/frmStatistics.h"
#include "ui/main/Board.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CaptionFrame.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Painting.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace zuppix::ui {

namespace {

// The pseudo-language's markers round every translated text.
const QChar PseudoOpen(0x27E6);

// What a window may show untranslated: numbers, and the data it displays
// (the publisher's address, player and game names, files).
bool IsData(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return !text.contains(letter) || text == PublisherAddress || text == PublisherDomain;
}

struct Placed {
    QRect box;
    QFont font;
    int flags = 0;
};

// A Master game with the given levels completed.
SavedGame Completed(int levels)
{
    SavedGame game;
    game.difficulty = Difficulty::Master;
    game.levels = static_cast<qint16>(levels);
    for (int level = 1; level <= levels; ++level) {
        game.tries[level] = 1;
        game.levelScore[level] = ScoreFor(level, 1);
    }
    return game;
}

// One Master game of every level's reactions, for a statistics window with
// figures; on two displays, one of them timed from the paint, so that the
// longest display line is shown.
QByteArray History()
{
    QByteArray file = ReactionHistory::HeaderLine();
    for (int target = 1; target <= 15; ++target)
        file += "2026-12-10T10:00:00Z,3,1," + QByteArray::number(target) + ",1,5,1200,1,0000000a,"
            + (target % 2 ? "59.951,1" : "0,0") + "\r\n";
    file += "2026-12-10T10:00:05Z,3,2,1,1,5,,1,0000000a,143.998,1\r\n";
    return file;
}

QString Where(const QWidget *widget)
{
    return QStringLiteral("%1 %2 in %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->window()->windowTitle());
}

} // namespace

// Each language's texts in every window, at actual size and fitted: a text
// drawn past its box (cut off, overlapping, or wrapped onto a line below the
// box) fails, as does, in the pseudo-language, a text that never went
// through translation.
class TestTranslations : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameWindow> m_w;
    std::unique_ptr<QTranslator> m_pseudo;
    bool m_checkMarks = false;
    ZoomChoice m_zoom;
    QStringList m_problems;

    void UseLanguage(const QString &language)
    {
        InstallLanguage(QString());
        if (m_pseudo)
            QCoreApplication::removeTranslator(m_pseudo.get());
        m_checkMarks = language == QLatin1String("pseudo");
        if (m_checkMarks) {
            m_pseudo = std::make_unique<QTranslator>();
            QVERIFY(m_pseudo->load(QStringLiteral(":/test/zuppix_pseudo.qm")));
            QCoreApplication::installTranslator(m_pseudo.get());
        } else {
            QVERIFY(InstallLanguage(language == QLatin1String("en") ? QString() : language));
        }
    }

    // A text the player reads: in the pseudo-language it must carry the markers.
    void Read(const QString &text, const QString &where)
    {
        if (m_checkMarks && !text.trimmed().isEmpty() && !IsData(text) && !text.contains(PseudoOpen))
            m_problems.append(QStringLiteral("not translated: \"%1\" (%2)").arg(text, where));
    }

    // A text drawn in a box: its extent as laid out with the box's flags must
    // stay inside, but for half the font's descent below. Below a single
    // line's baseline only its own letters' descenders are drawn. The
    // pseudo-language is longer than any text by its markers: only read.
    void Fit(const QString &text, const Placed &placed, const QString &where)
    {
        // Rows of figures are no translation, and the scoring table's are set
        // glyph by glyph at the face's widths, not as the label lays out text.
        if (text.isEmpty() || m_checkMarks || IsData(text))
            return;
        const QFontMetrics metrics(placed.font);
        QRect drawn = metrics.boundingRect(placed.box, placed.flags | Qt::TextDontClip, text);
        if (drawn.height() <= metrics.height())
            drawn.setBottom(drawn.top() + metrics.ascent() + std::max(0, metrics.tightBoundingRect(text).bottom()));
        const QRect room = placed.box.adjusted(0, 0, 0, metrics.descent() / 2);
        if (!room.contains(drawn))
            m_problems.append(QStringLiteral("does not fit: \"%1\" drawn %2x%3 in a %4x%5 box (%6)")
                                  .arg(text)
                                  .arg(drawn.width())
                                  .arg(drawn.height())
                                  .arg(placed.box.width())
                                  .arg(placed.box.height())
                                  .arg(where));
    }

    void Check(QWidget *window)
    {
        QCoreApplication::processEvents();
        Read(window->windowTitle(), QStringLiteral("title of %1").arg(Where(window)));
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty() || qobject_cast<Image *>(label))
                continue;
            Read(label->text(), Where(label));
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const int margin = label->margin();
            Fit(label->text(), {label->contentsRect().adjusted(margin, margin, -margin, -margin), label->font(), flags},
                Where(label));
        }
        for (Button *button : window->findChildren<Button *>()) {
            if (!button->isVisibleTo(window))
                continue;
            Read(button->text(), Where(button));
            // The caption keeps off the two rings of the raised edge.
            const int edge = qCeil(2 * EdgeWidth(button, button->zoom()));
            Fit(button->text(),
                {button->rect().adjusted(edge, edge, -edge, -edge), button->font(),
                 Qt::AlignCenter | Qt::TextShowMnemonic},
                Where(button));
        }
        // Qt's own buttons (OK, Cancel) speak Qt's translations.
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->isVisibleTo(window) && !qobject_cast<Button *>(button)
                && !qobject_cast<QDialogButtonBox *>(button->parentWidget()))
                Read(button->text(), Where(button));
        for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
            if (!option->isVisibleTo(window))
                continue;
            Read(option->text(), Where(option));
            QStyleOptionButton style;
            style.initFrom(option);
            style.text = option->text();
            const QRect contents = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            Fit(option->text(),
                {contents.intersected(option->rect()), option->font(),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic},
                Where(option));
        }
        for (ReactionChart *chart : window->findChildren<ReactionChart *>()) {
            if (!chart->isVisibleTo(window))
                continue;
            chart->grab(); // paints: the chart keeps what it wrote where
            const auto &written = chart->writtenTexts();
            for (qsizetype i = 0; i < written.size(); ++i) {
                const auto &[rect, text] = written[i];
                const QString where = QStringLiteral("chart %1").arg(chart->accessibleName());
                // Dates are the locale's, not translated texts.
                if (!QLocale().toDate(text, QLocale::ShortFormat).isValid())
                    Read(text, where);
                if (m_checkMarks)
                    continue;
                if (!chart->rect().contains(rect))
                    m_problems.append(QStringLiteral("off the chart: \"%1\" (%2)").arg(text, where));
                // Lines set one under the other share at most the pixel row
                // their rounded heights put at the seam.
                for (qsizetype j = i + 1; j < written.size(); ++j)
                    if (const QRect shared = rect.intersected(written[j].first);
                        shared.width() > 1 && shared.height() > 1)
                        m_problems.append(
                            QStringLiteral("\"%1\" runs into \"%2\" (%3)").arg(text, written[j].second, where));
            }
        }
        for (CaptionFrame *frame : window->findChildren<CaptionFrame *>())
            Read(frame->caption(), Where(frame));
        for (Board *board : window->findChildren<Board *>()) {
            for (const Board::Box &box : board->boxes()) {
                const QString text = Board::ShownText(box);
                if (!box.shown || text.isEmpty() || box.kind == Board::Kind::Marker)
                    continue;
                const QString where = QStringLiteral("board entry at %1,%2").arg(box.design.x()).arg(box.design.y());
                Read(text, where);
                Read(box.tip, where);
                const Board::Caption caption = board->CaptionOf(box);
                Fit(text, {caption.area, caption.font, caption.flags}, where);
            }
        }
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (widget->isVisibleTo(window))
                Read(widget->toolTip(), QStringLiteral("tool tip of %1").arg(Where(widget)));
        if (auto *menus = window->findChild<QMenuBar *>()) {
            for (QAction *menu : menus->actions()) {
                Read(menu->text(), QStringLiteral("menu"));
                if (menu->menu())
                    for (QAction *entry : menu->menu()->actions())
                        if (!entry->isSeparator())
                            Read(entry->text(), QStringLiteral("menu entry %1").arg(entry->objectName()));
            }
        }
    }

    // A secondary window at the zoom of the row: fitted, it is given more
    // room than its design.
    void Show(QWidget *window)
    {
        if (m_zoom.fit) {
            if (Scene *scene = window->findChild<Scene *>())
                scene->setChoice(m_zoom);
            window->resize(window->size() * 1.3);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    frmZuppix &OpenMain()
    {
        frmZuppix &window = m_w->Open();
        window.setZoomChoice(m_zoom);
        window.show();
        if (m_zoom.fit)
            window.resize(1188, 831 + window.menuBar()->height());
        [&window] { QVERIFY(QTest::qWaitForWindowExposed(&window)); }();
        return window;
    }

    GameController &Game() { return m_w->Game(); }

    void CheckMainWindow()
    {
        frmZuppix &window = OpenMain();
        QList<int> shown;
        connect(&Game(), &GameController::targetShown, &window,
                [&shown](const game::TargetInfo &target) { shown = target.cells; });
        Check(&window); // choosing a difficulty
        for (Difficulty difficulty : {Difficulty::Beginner, Difficulty::Intermediate, Difficulty::Master}) {
            Game().ChooseDifficulty(difficulty);
            Check(&window);
        }

        // A message box's text: a save refused before the first level is done.
        {
            ModalAnswers answers;
            window.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
            QTRY_VERIFY(!answers.messages.isEmpty());
            for (const QString &message : answers.messages)
                Read(message, QStringLiteral("message box"));
        }

        Game().Play();
        Game().pauseInput(PauseInput::PauseKey, game::Clock::now());
        QCOMPARE(Game().phase(), Phase::Suspended);
        Check(&window);

        QVERIFY(Game().LoadGame(Completed(6)));
        Game().Play();
        m_w->game.play->fire(); // nothing hit
        QCOMPARE(Game().phase(), Phase::Failed);
        Check(&window);

        // The last level won: the name prompt, then the High Scores window.
        QVERIFY(Game().LoadGame(Completed(14)));
        Game().Play();
        ModalAnswers answers;
        bool prompted = false;
        bool scoresShown = false;
        answers.First<QInputDialog>([&](QInputDialog &box) {
            Check(&box);
            box.setTextValue(QStringLiteral("Ace"));
            box.accept();
            prompted = true;
        });
        answers.First<frmHighScores>([&](frmHighScores &scores) {
            Check(&scores);
            scores.close();
            scoresShown = true;
        });
        for (int cell : shown)
            Game().hit(cell, game::Clock::now());
        m_w->game.play->fire();
        QCOMPARE(Game().phase(), Phase::Won);
        QVERIFY(prompted);
        QTRY_VERIFY(scoresShown);
        Check(&window);
    }

    void CheckSecondaryWindows()
    {
        frmZuppix &main = OpenMain();
        ImageStore &store = main.imageStore();
        {
            frmHowToPlay window(nullptr, store);
            Show(&window);
            Check(&window);
        }
        {
            frmScoring window(nullptr, store);
            Show(&window);
            Check(&window);
        }
        {
            auto *about = new frmAbout(nullptr, store, m_w->sound); // deleted on close
            Show(about);
            Check(about);
            about->close();
        }
        {
            main.session().ViewLevel = Difficulty::None;
            frmHighScores window(&main, Game(), main.session(), store);
            Show(&window);
            Check(&window);
            for (QPushButton *button :
                 {window.cmdBeginner, window.cmdIntermediate, window.cmdMaster, window.cmdClear}) {
                button->click();
                Check(&window);
            }
        }
        for (FileMode mode : {FileMode::Save, FileMode::Load}) {
            ModalAnswers answers; // a load with no saved games says so
            frmFileHandler window(&main, Game(), mode, store);
            Show(&window);
            Check(&window);
            for (const QString &message : answers.messages)
                Read(message, QStringLiteral("message box"));
        }
        QTemporaryDir folder;
        {
            frmStatistics window(nullptr, store, ReactionHistory(folder.path()), 0, Difficulty::None);
            Show(&window);
            Check(&window);
        }
        {
            const ReactionHistory history(folder.path());
            QFile file(history.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(History());
            file.close();
            frmStatistics window(nullptr, store, history, 0xa, Difficulty::Master);
            Show(&window);
            Check(&window);
            window.ShowByDay(true);
            Check(&window);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        LoadFonts();
        QLocale::setDefault(QLocale::c());
    }

    void init() { m_w = std::make_unique<GameWindow>(); }

    void cleanup()
    {
        m_w.reset();
        InstallLanguage(QString());
        if (m_pseudo)
            QCoreApplication::removeTranslator(m_pseudo.get());
        m_problems.clear();
    }

    // Catches a rule read in the wrong order, a region or encoding taken for
    // a language, and English lost behind a later choice.
    // clang-format off
    void picksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("picked");
        QTest::newRow("LANG alone") << "" << "" << "" << "de_DE.UTF-8" << "de";
        QTest::newRow("LANGUAGE before LANG") << "fr" << "" << "" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LANGUAGE's first spoken one") << "pt_BR:es_MX:de" << "" << "" << "" << "es";
        QTest::newRow("English in LANGUAGE first") << "en_GB:de" << "" << "" << "" << "";
        QTest::newRow("LC_ALL before LC_MESSAGES") << "" << "es_ES@euro" << "fr_FR" << "de_DE" << "es";
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "fr_CA.UTF-8" << "de_DE" << "fr";
        QTest::newRow("C asks for no translation") << "" << "C" << "" << "de_DE" << "";
        QTest::newRow("no language spoken") << "ja" << "" << "" << "pl_PL" << "";
        QTest::newRow("nothing set") << "" << "" << "" << "" << "";
    }
    // clang-format on
    void picksTheLanguage()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows asks the user's UI languages, not the environment");
#endif
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, picked);
        QProcessEnvironment environment;
        for (const auto &[name, value] : {std::pair {"LANGUAGE", language}, std::pair {"LC_ALL", lcAll},
                                          std::pair {"LC_MESSAGES", lcMessages}, std::pair {"LANG", lang}})
            if (!value.isEmpty())
                environment.insert(QString::fromLatin1(name), value);
        QCOMPARE(PickLanguage(AskedLanguages(environment), TranslatedLanguages()), picked);
    }

    // Catches a language missing from the build, and Qt's own dialog texts
    // left in English beside the game's.
    // clang-format off
    void everyLanguageIsBuiltInWithQtsOwnTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de" << "Los!" << "Abbrechen";
        QTest::newRow("fr") << "fr" << "Jouer" << "Annuler";
        QTest::newRow("es") << "es" << "Jugar" << "Cancelar";
    }
    // clang-format on
    void everyLanguageIsBuiltInWithQtsOwnTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, play);
        QFETCH(QString, cancel);
        QVERIFY(TranslatedLanguages().contains(language));
        QVERIFY(InstallLanguage(language));
        QCOMPARE(QCoreApplication::translate("zuppix::ui::frmZuppix", "Play"), play);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QVERIFY(InstallLanguage(QString()));
        QCOMPARE(QCoreApplication::translate("zuppix::ui::frmZuppix", "Play"), QStringLiteral("Play"));
    }

    // Catches an entry left unfinished and a translation that drops, adds or
    // renumbers a placeholder (its value would vanish or show as "%2").
    // English's file holds the counted texts alone.
    void translationsAreCompleteWithTheirPlaceholders_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("atLeast"); // messages
        for (const char *language : {"de", "fr", "es"})
            QTest::newRow(language) << QStringLiteral("zuppix_%1.ts").arg(QLatin1String(language)) << 200;
        QTest::newRow("en") << QStringLiteral("zuppix_en.ts") << 2;
    }
    void translationsAreCompleteWithTheirPlaceholders()
    {
        QFETCH(QString, file);
        QFETCH(int, atLeast);
        QFile ts(QDir(QStringLiteral(ZUPPIX_TRANSLATIONS_DIR)).filePath(file));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
        const auto placeholders = [](const QString &text) {
            QStringList found;
            for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
                found.append(match.captured(1));
            // Each plural form of a translation repeats them.
            found.removeDuplicates();
            found.sort();
            return found;
        };
        QXmlStreamReader xml(&ts);
        QString source;
        int messages = 0;
        QStringList problems;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                ++messages;
            } else if (xml.name() == QLatin1String("translation")) {
                if (!xml.attributes().value(QLatin1String("type")).isEmpty())
                    problems.append(
                        QStringLiteral("%1: %2").arg(xml.attributes().value(QLatin1String("type")), source));
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (translation.isEmpty())
                    problems.append(QStringLiteral("empty: %1").arg(source));
                else if (placeholders(translation) != placeholders(source))
                    problems.append(QStringLiteral("placeholders differ: %1").arg(source));
            }
        }
        QVERIFY(!xml.hasError());
        QVERIFY(messages >= atLeast);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Catches a figure or date written the C way whatever the player's locale.
    void statisticsFollowTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        QFile file(history.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(History());
        file.close();
        frmStatistics window(nullptr, m_w->Open().imageStore(), history, 0xa, Difficulty::Master);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(
            window.lblBests->text(),
            QStringLiteral("Fastest reaction: 1.200 ms     Best game median: 1.200 ms (10.12.26)     Best level: 1"));
        QCOMPARE(window.lblThisGame->text(),
                 QStringLiteral("This game: median 1.200 ms,  90th percentile 1.200 ms,  hit rate 93,8%"));
    }

    void everyTextFitsAndIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ZoomChoice>("zoom");
        for (const char *language : {"en", "de", "fr", "es", "pseudo"}) {
            QTest::addRow("%s, actual size", language) << QString::fromLatin1(language) << ZoomChoice::Factor(1);
            QTest::addRow("%s, fit", language) << QString::fromLatin1(language) << ZoomChoice::Fit();
        }
    }
    void everyTextFitsAndIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(ZoomChoice, zoom);
        m_zoom = zoom;
        UseLanguage(language);
        CheckMainWindow();
        if (QTest::currentTestFailed())
            return;
        m_w = std::make_unique<GameWindow>();
        CheckSecondaryWindows();
        m_problems.removeDuplicates();
        QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
    }
};

} // namespace zuppix::ui

QTEST_MAIN(zuppix::ui::TestTranslations)
#include "test_translations.moc"
