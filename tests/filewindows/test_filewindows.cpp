// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "EnterScore.h"
#include "Ink.h"
#include "ManualTimer.h"
#include "ModalAnswers.h"
#include "RecordingSoundCue.h"
#include "TestFiles.h"

#include "storage/FolderLock.h"
#include "storage/HighScores.h"
#include "storage/SavedGames.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/dialogs/frmHighScores.h"
#include "ui/IconAnimation.h"
#include "ui/main/frmZuppix.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Painting.h"

#include <QInputDialog>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include "FileFaults.h"
#endif

using namespace zuppix;
using namespace zuppix::ui;

namespace {

// "VE" visible and enabled, "VD" visible and disabled, "H" hidden.
QString Look(const QWidget *widget)
{
    // Hidden wins over disabled: a widget that is hidden and disabled reads "H". isVisible is also
    // false for every child while its window is not shown.
    if (!widget->isVisible())
        return QStringLiteral("H");
    return widget->isEnabled() ? QStringLiteral("VE") : QStringLiteral("VD");
}

// Collects the item texts in list order, row 0 first, for comparison with a QStringList.
QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// A click as the player makes it: only on a button that shows and takes clicks.
void Press(QPushButton *button)
{
    // The button's text becomes the failure message, so a refused press names the button. A failed
    // QVERIFY returns only from Press, so callers that go on must check QTest::currentTestFailed.
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->text()));
    button->click();
}

} // namespace

// init builds a fresh temporary folder with a copy of the default scores, a recording sound cue, a
// ManualGame on that folder and a main window over them, so no test sees another's files or state.
class TestFileWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // The main window is given a reference to this cue, so the cue has to outlive m_main; cleanup
    // resets the members in that order.
    std::unique_ptr<RecordingSoundCue> m_sound;
    // Its controller drives the game, and its play and lock timers are fired by hand through
    // play->fire() and lock->fire(), so no test waits on real time.
    std::unique_ptr<ManualGame> m_game;
    std::unique_ptr<frmZuppix> m_main;

    // Dereferences with no check, so it is valid only between init and cleanup.
    GameController &Game() { return *m_game->controller; }

    QString FilePath(const QString &name) const { return m_folder->filePath(name); }

    // The session's ViewLevel is set before the window is made, so the window opens on that table:
    // 0 shows none, and 1 to 3 are Beginner, Intermediate and Master in the data rows. The caller
    // owns the returned, shown window.
    std::unique_ptr<frmHighScores> OpenHighScores(qint16 viewLevel)
    {
        m_main->session().ViewLevel = static_cast<Difficulty>(viewLevel);
        auto window = std::make_unique<frmHighScores>(m_main.get(), Game(), m_main->session(), m_main->imageStore());
        window->show();
        return window;
    }

    // Gives nine looks joined by spaces, in the fixed order Beginner Intermediate Master /
    // AllLevels Clear Selected / Confirm Close Cancel. For example, Viewing on Beginner reads "VD
    // VE VE H VE H H VE H".
    QString ButtonLooks(const frmHighScores &w) const
    {
        const QList<QPushButton *> buttons = {w.cmdBeginner, w.cmdIntermediate, w.cmdMaster, w.cmdAllLevels, w.cmdClear,
                                              w.cmdSelected, w.cmdConfirm,      w.cmdClose,  w.cmdCancel};
        QStringList looks;
        for (QPushButton *button : buttons)
            looks.append(Look(button));
        return looks.join(u' ');
    }

    // Close is not in the map, so a step named "Close" fails the QVERIFY; tests that close press
    // cmdClose directly.
    void PressSteps(frmHighScores &w, const QStringList &steps)
    {
        const QMap<QString, QPushButton *> buttons = {
            {QStringLiteral("Beginner"), w.cmdBeginner},   {QStringLiteral("Intermediate"), w.cmdIntermediate},
            {QStringLiteral("Master"), w.cmdMaster},       {QStringLiteral("Clear"), w.cmdClear},
            {QStringLiteral("AllLevels"), w.cmdAllLevels}, {QStringLiteral("Selected"), w.cmdSelected},
            {QStringLiteral("Confirm"), w.cmdConfirm},     {QStringLiteral("Cancel"), w.cmdCancel},
        };
        for (const QString &step : steps) {
            QVERIFY2(buttons.contains(step), qPrintable(step));
            Press(buttons[step]);
            // A failed Press returns only from Press. The loop stops here so that later steps do
            // not pile more failures onto the first.
            if (QTest::currentTestFailed())
                return;
        }
    }

    std::unique_ptr<frmFileHandler> OpenFileHandler(bool loadMode)
    {
        // The window is made over the main window, with the game controller and the main window's
        // image store. The bool only selects FileMode::Load or FileMode::Save.
        auto window = std::make_unique<frmFileHandler>(m_main.get(), Game(), loadMode ? FileMode::Load : FileMode::Save,
                                                       m_main->imageStore());
        window->show();
        return window;
    }

    // Each listed game gets the same file. Going by the saved file checked further down ("3,2"
    // then one "tries,score" line per level), this one is a Beginner game with one level done in
    // one try for 175, so a load of any listed name finds a readable file.
    void WriteTable(const QStringList &names)
    {
        WriteRaw(FilePath(QStringLiteral("filetable.dat")), TableBytes(names));
        for (const QString &name : names)
            WriteRaw(FilePath(name + QStringLiteral(".dat")), "1,1\r\n1,175\r\n");
    }

    // A Master game with levels 1 and 2 done, level 3 being played.
    void PlayLevel3()
    {
        // tries and levelScore are indexed by level from 1. With levels set to 2, LoadGame puts
        // play on level 3, as the check below expects.
        SavedGame game;
        game.difficulty = Difficulty::Master;
        game.levels = 2;
        game.tries[1] = 1;
        game.levelScore[1] = 175;
        game.tries[2] = 3;
        game.levelScore[2] = 330;
        QVERIFY(Game().LoadGame(game));
        QCOMPARE(Game().state().level, qint16(3));
    }

    // Level 15 won by the play timer's tick, the High Scores window closed.
    void WinLevel15()
    {
        // Fourteen levels, each done in one try and scored with ScoreFor, so the loaded game is on
        // level 15, the last.
        SavedGame game;
        game.difficulty = Difficulty::Master;
        game.levels = 14;
        for (int level = 1; level <= 14; ++level) {
            game.tries[level] = 1;
            game.levelScore[level] = ScoreFor(level, 1);
        }
        QVERIFY(Game().LoadGame(game));
        ModalAnswers answers;
        // The win opens a name box for the new high score. ModalAnswers types "Late" into the
        // first QInputDialog and accepts it, then records the High Scores window that closes after
        // it.
        answers.First<QInputDialog>([](QInputDialog &box) {
            box.setTextValue(QStringLiteral("Late"));
            box.accept();
        });
        Game().Play();
        // Hitting every cell from 1 to CellCount clears the level, but the win is only counted
        // when the play timer is fired by hand on the next line.
        for (int cell = 1; cell <= CellCount; ++cell)
            Game().hit(cell, game::Clock::now());
        m_game->play->fire();
        QVERIFY(Game().won());
        QCOMPARE(answers.closed, QStringList {QStringLiteral("Zuppix High Scores")});
        // The targets' reactions are on disk before the test looks at the folder.
        Game().History();
    }

    void Pick(frmFileHandler &w, const QString &name)
    {
        // Exactly one row must match, so the names in each table must be unique. setCurrentItem
        // picks the row the way a selection change does, with no mouse event.
        const QList<QListWidgetItem *> found = w.lstFiles->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        w.lstFiles->setCurrentItem(found.first());
    }

private Q_SLOTS:
    // Fonts are loaded once, before any window of any test is made.
    void initTestCase() { LoadFonts(); }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // QFile::copy gives the copy the source's permissions, so they are set to owner read and
        // write here; otherwise a read-only shipped file would leave the test's scores unwritable.
        QVERIFY(QFile::copy(QStringLiteral(ZUPPIX_DEFAULT_SCORES), FilePath(QStringLiteral("HighScores.dat"))));
        QFile::setPermissions(FilePath(QStringLiteral("HighScores.dat")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_sound = std::make_unique<RecordingSoundCue>();
        m_game = std::make_unique<ManualGame>(m_folder->path());
        // Both folders in ProgramFolders are the test folder, so everything the main window reads
        // or writes stays inside it.
        m_main = std::make_unique<frmZuppix>(ProgramFolders {m_folder->path(), m_folder->path()}, *m_sound,
                                             *m_game->controller);
    }

    // Tears down in the reverse order of init: the main window goes first because it refers to the
    // controller and the sound cue, and the folder goes last, after everything that writes to it.
    void cleanup()
    {
        m_main.reset();
        m_game.reset();
        m_sound.reset();
        m_folder.reset();
    }

    // ---- High Scores ----

    // The table of ViewLevel, read again from the file at every opening.
    // clang-format off
    void highScoresOpensOnViewLevel_data()
    {
        QTest::addColumn<int>("viewLevel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("firstScore");
        QTest::addColumn<QString>("buttons");
        // With no table shown, no level button is disabled and the three lists stay empty. On a
        // shown level, that level's button is the one disabled.
        QTest::newRow("none chosen") << 0 << "Choose A Level" << QString() << 0 << "VE VE VE H VE H H VE H";
        QTest::newRow("Beginner") << 1 << "Beginner Level" << "B" << 19900 << "VD VE VE H VE H H VE H";
        QTest::newRow("Intermediate") << 2 << "Intermediate Level" << "I" << 18900 << "VE VD VE H VE H H VE H";
        QTest::newRow("Master") << 3 << "Master Level" << "M" << 17900 << "VE VE VD H VE H H VE H";
    }
    // clang-format on
    void highScoresOpensOnViewLevel()
    {
        QFETCH(int, viewLevel);
        QFETCH(QString, caption);
        QFETCH(QString, prefix);
        QFETCH(int, firstScore);
        QFETCH(QString, buttons);

        // Going by the expected lists below, KnownScores names each entry by prefix and rank and
        // lowers the score by 100 per rank. For example, Beginner's rank 3 is "B3" with 19900 -
        // 200 = 19700.
        WriteRaw(FilePath(QStringLiteral("HighScores.dat")), KnownScores());
        auto w = OpenHighScores(static_cast<qint16>(viewLevel));
        QCOMPARE(w->windowTitle(), QStringLiteral("Zuppix High Scores"));
        QCOMPARE(w->lblLevel->text(), caption);
        QCOMPARE(ButtonLooks(*w), buttons);

        if (prefix.isEmpty()) {
            QCOMPARE(w->lstRank->count(), 0);
            QCOMPARE(w->lstNames->count(), 0);
            QCOMPARE(w->lstScores->count(), 0);
        } else {
            QStringList ranks, names, scores;
            for (int i = 1; i <= 10; ++i) {
                // Rank texts carry a leading space, from " 1" to " 10".
                ranks.append(QStringLiteral(" %1").arg(i));
                names.append(prefix + QString::number(i));
                scores.append(QString::number(firstScore - 100 * (i - 1)));
            }
            QCOMPARE(Items(w->lstRank), ranks);
            QCOMPARE(Items(w->lstNames), names);
            QCOMPARE(Items(w->lstScores), scores);
        }

        // The emblem starts from -1, so its first tick shows frame 0.
        QVERIFY(w->iconAnimation().tmrIcon().isActive());
        // The frame is forced to -1, so a single tick shows whether the count starts again at 0.
        w->iconAnimation().setIconFrame(-1);
        w->tmrIcon_Timer();
        QCOMPARE(w->iconAnimation().iconFrame(), qint16(0));
    }

    // Buttons in Viewing, Choosing what to reset and Confirming, in the order
    // Beginner Intermediate Master / All Levels Clear Selected / Confirm Close Cancel.
    void highScoresResetSteps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("viewing") << QStringList() << "VD VE VE H VE H H VE H";
        QTest::newRow("another level") << QStringList({"Master"}) << "VE VE VD H VE H H VE H";
        // Clear disables the three level buttons and itself, and shows All Levels and Selected as
        // the two choices.
        QTest::newRow("choosing") << QStringList({"Clear"}) << "VD VD VD VE VD VE H VE H";
        // Both choices lead to the same Confirming looks; which one was taken only shows after
        // Confirm.
        QTest::newRow("confirming all") << QStringList({"Clear", "AllLevels"}) << "VD VD VD VD VD VD VE VE VE";
        QTest::newRow("confirming selected") << QStringList({"Clear", "Selected"}) << "VD VD VD VD VD VD VE VE VE";
        QTest::newRow("cancelled") << QStringList({"Clear", "Selected", "Cancel"}) << "VD VE VE H VE H H VE H";
        // A confirmed reset, like a cancelled one, goes back to Viewing on the table that was
        // shown.
        QTest::newRow("confirmed") << QStringList({"Clear", "AllLevels", "Confirm"}) << "VD VE VE H VE H H VE H";
        // After a Cancel, a second Clear enters Choosing again, just as the first did.
        QTest::newRow("second reset") << QStringList({"Clear", "AllLevels", "Cancel", "Clear"})
                                      << "VD VD VD VE VD VE H VE H";
    }
    void highScoresResetSteps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, buttons);
        auto w = OpenHighScores(1);
        PressSteps(*w, steps);
        QCOMPARE(ButtonLooks(*w), buttons);
    }

    // What a confirmed reset leaves in the window and in the file.
    void highScoresConfirmedReset_data()
    {
        QTest::addColumn<int>("viewLevel");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("clearWhich");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<bool>("othersKept");
        // clearWhich is what the session's ClearWhich should read afterwards: 0 for all levels, or
        // the level whose table was reset. A reset of all from Master leaves the names reading
        // "Zuppix ", with a trailing space and no level word.
        QTest::newRow("Master alone") << 3 << "Selected" << 3 << "Zuppix Master" << true;
        QTest::newRow("all from Master") << 3 << "AllLevels" << 0 << "Zuppix " << false;
        QTest::newRow("Beginner alone") << 1 << "Selected" << 1 << "Zuppix Beginner" << true;
        // No table shown: Selected means all three.
        QTest::newRow("Selected with none shown") << 0 << "Selected" << 0 << QString() << false;
    }
    void highScoresConfirmedReset()
    {
        QFETCH(int, viewLevel);
        QFETCH(QString, choice);
        QFETCH(int, clearWhich);
        QFETCH(QString, shownName);
        QFETCH(bool, othersKept);

        const QString path = FilePath(QStringLiteral("HighScores.dat"));
        WriteRaw(path, KnownScores());
        auto w = OpenHighScores(static_cast<qint16>(viewLevel));
        PressSteps(*w, {QStringLiteral("Clear"), choice, QStringLiteral("Confirm")});
        // ClearWhich is still in the session after the reset, so the test reads which tables were
        // cleared from it.
        QCOMPARE(int(m_main->session().ClearWhich), clearWhich);

        if (shownName.isEmpty()) {
            QCOMPARE(w->lstNames->count(), 0);
            QCOMPARE(w->lblLevel->text(), QStringLiteral("Choose A Level"));
        } else {
            QCOMPARE(Items(w->lstNames), QStringList(10, shownName));
            QCOMPARE(Items(w->lstScores), QStringList(10, QStringLiteral("0")));
            QCOMPARE(w->lstRank->item(9)->text(), QStringLiteral(" 10"));
        }

        // The file holds what the window shows, and a reset of one table
        // leaves the other two rows as they were.
        HighScores fromFile(m_folder->path());
        // A separate HighScores on the same folder reads the file afresh, and every level's table
        // in it must equal the one the game holds.
        QVERIFY(fromFile.ReadHighScores().ok);
        for (int level = 1; level <= 3; ++level) {
            const auto difficulty = static_cast<Difficulty>(level);
            QCOMPARE(fromFile.table(difficulty), Game().highScores().table(difficulty));
            const bool reset = clearWhich == 0 || clearWhich == level;
            const QString name = fromFile.table(difficulty)[0].name;
            // "BIM".mid(level - 1, 1) gives each level's prefix. For level 2 that is "I", so an
            // Intermediate table that was not reset still starts with "I1", and one that was reset
            // does not.
            QCOMPARE(name == QStringLiteral("BIM").mid(level - 1, 1) + QStringLiteral("1"), !reset);
        }
        // After all three tables are reset, the file equals the shipped default byte for byte.
        if (!othersKept)
            QCOMPARE(ReadAll(path), ReadAll(QStringLiteral(ZUPPIX_DEFAULT_SCORES)));
    }

    // Closing halfway through a reset changes neither the tables nor the file,
    // and the next opening is in Viewing on the same table.
    void highScoresCloseMidReset_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("choosing") << QStringList({"Clear"});
        QTest::newRow("confirming all") << QStringList({"Clear", "AllLevels"});
        QTest::newRow("confirming selected") << QStringList({"Clear", "Selected"});
    }
    void highScoresCloseMidReset()
    {
        QFETCH(QStringList, steps);
        const QString path = FilePath(QStringLiteral("HighScores.dat"));
        WriteRaw(path, KnownScores());
        {
            // The block scope destroys the window before the file is checked and a new window is
            // opened.
            auto w = OpenHighScores(2);
            PressSteps(*w, steps);
            Press(w->cmdClose);
            QVERIFY(!w->isVisible());
        }
        QCOMPARE(ReadAll(path), KnownScores());
        QCOMPARE(Game().highScores().table(Difficulty::Intermediate)[0].name, QStringLiteral("I1"));

        // Reopens on whatever ViewLevel the session now holds, which must still be Intermediate
        // (2): closing in the middle of a reset does not move it.
        auto again = OpenHighScores(static_cast<qint16>(m_main->session().ViewLevel));
        QCOMPARE(again->lblLevel->text(), QStringLiteral("Intermediate Level"));
        QCOMPARE(ButtonLooks(*again), QStringLiteral("VE VD VE H VE H H VE H"));
    }

    // A reset whose file cannot be written says so and shows the scores the
    // file still holds, not a reset that did not happen.
    void highScoresFailedResetKeepsScores()
    {
        const QString path = FilePath(QStringLiteral("HighScores.dat"));
        WriteRaw(path, KnownScores());
        auto w = OpenHighScores(1);
        PressSteps(*w, {QStringLiteral("Clear"), QStringLiteral("AllLevels")});
#ifndef Q_OS_UNIX
        // QSKIP ends the test here on systems without that limit, after the reset has been set up.
        QSKIP("A write that cannot start is made with a POSIX descriptor limit");
#else
        // The limit is lifted from beforeAccept, just before the error box is accepted, so only
        // the refused write runs under it and whatever follows the box can open files again.
        faults::OpenFileLimit limit;
        ModalAnswers answers;
        answers.beforeAccept = [&limit](QMessageBox &) { limit.Lift(); };
        Press(w->cmdConfirm);
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(answers.messages.first()));
        QCOMPARE(ReadAll(path), KnownScores());
        // The window still shows Beginner's first entry, "B1", from the file, not a reset name.
        QCOMPARE(w->lstNames->item(0)->text(), QStringLiteral("B1"));
        QCOMPARE(Game().highScores().table(Difficulty::Master)[0].name, QStringLiteral("M1"));
        // The failed reset returns the window to Viewing on Beginner.
        QCOMPARE(ButtonLooks(*w), QStringLiteral("VD VE VE H VE H H VE H"));
#endif
    }

    // A game won behind the open window refreshes it: the new entry shows on
    // the game's table and a half-made reset is dropped, not left standing.
    void highScoresRefreshAfterWinBehindIt()
    {
        // Opens with no table shown and enters Choosing through Clear; the refresh below must drop
        // that half-made reset.
        auto w = OpenHighScores(0);
        Press(w->cmdClear);
        // Entered through the file, as another copy of the program would, then read again.
        HighScores scores(m_folder->path());
        // The score is entered through a second HighScores on the same folder, then the game's own
        // copy is read again from the file.
        QVERIFY(scores.ReadHighScores().ok);
        m_main->session().ViewLevel = Difficulty::Intermediate;
        QVERIFY(EnterScore(scores, Difficulty::Intermediate, 15000, QStringLiteral("Ace")).ok);
        QVERIFY(Game().ReadHighScores().ok);
        // LevelSelect is called by hand to refresh the window. It opens the session's ViewLevel,
        // now Intermediate, and leaves Choosing.
        w->LevelSelect();
        QCOMPARE(w->lblLevel->text(), QStringLiteral("Intermediate Level"));
        QCOMPARE(w->lstNames->item(0)->text(), QStringLiteral("Ace"));
        QCOMPARE(w->lstScores->item(0)->text(), QStringLiteral("15000"));
        // Intermediate is disabled as the shown table, and All Levels and Selected are hidden
        // again.
        QCOMPARE(ButtonLooks(*w), QStringLiteral("VE VD VE H VE H H VE H"));
    }

    // The heading's text was spaced for a face with wider spaces: each of its
    // words must still start over its list, "Score" where the scores start.
    void highScoresHeadingsStandOverTheirLists()
    {
        auto w = OpenHighScores(3);
        const QImage shot = Screenshot(w.get());
        // The label's rectangle is shrunk by twice the edge width on each side, so its border does
        // not count as ink.
        const QRect text = w->Label1->geometry().adjusted(2 * EdgeWidth(), 2 * EdgeWidth(), -2 * EdgeWidth(),
                                                          -2 * EdgeWidth());
        const QList<InkRun> words = InkRuns(shot, text, Color(Colors::DarkRed).rgb(), 4);
        // Three runs of dark red ink are expected, one per heading word, in order from left to
        // right.
        QCOMPARE(words.size(), 3);
        const QList<QListWidget *> lists = {w->lstRank, w->lstNames, w->lstScores};
        for (int i = 0; i < 3; ++i) {
            // Each word starts at most 2 px left of its list and no further right than that list's
            // right edge.
            QVERIFY(words[i].left >= lists[i]->x() - 2 && words[i].left <= lists[i]->geometry().right());
        }
        QVERIFY(qAbs(words[2].left - w->lstScores->x()) <= 2);
    }

    // ---- File Handler ----

    void fileHandlerOpensInMode_data()
    {
        QTest::addColumn<bool>("loadMode");
        QTest::addColumn<QString>("header");
        QTest::newRow("save") << false << "Save A Game";
        QTest::newRow("load") << true << "Load A Game";
    }
    void fileHandlerOpensInMode()
    {
        QFETCH(bool, loadMode);
        QFETCH(QString, header);
        WriteTable({QStringLiteral("one"), QStringLiteral("two")});
        auto w = OpenFileHandler(loadMode);
        // The window must be active, not merely exposed, for the focus check below to hold.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));

        QCOMPARE(w->windowTitle(), QStringLiteral("Zuppix File Handler"));
        QCOMPARE(w->lblHeader->text(), header);
        QCOMPARE(w->lblFileName->isVisible(), !loadMode);
        QCOMPARE(w->txtFileName->isVisible(), !loadMode);
        QCOMPARE(w->txtFileName->text(), QString());
        QCOMPARE(Items(w->lstFiles), QStringList({"one", "two"}));
        QCOMPARE(w->Label1->text(), QStringLiteral("Click Here To"));
        QCOMPARE(w->lblMsg->text(), QStringLiteral("Cancel"));
        QCOMPARE(w->lblFile->text(), QString());
        // All five buttons, cmdExit included, are hidden until something is chosen.
        for (QWidget *button : {w->cmdDelete, w->cmdClear, w->cmdConfirm, w->cmdCancel, w->cmdExit})
            QVERIFY(!button->isVisible());
        // Every square of the staircase starts black.
        for (Label *square : w->lblSelect)
            QCOMPARE(square->background(), QColor(Qt::black));
        QVERIFY(!w->fileChosen());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->lstFiles));
        QVERIFY(w->iconAnimation().tmrIcon().isActive());
        QVERIFY(!w->tmrUnload.isActive());

        // The client area, below the menu bar, opens at 60, 630 twips from the
        // screen's corner, and a click anywhere over the staircase and the
        // words reaches lblCover.
        QWidget *client = w->lblCover->parentWidget();
        // At 15 twips to a pixel, 60 and 630 twips become (4, 42) px from the screen's corner. The
        // client area is 792 by 554 px.
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)) - w->screen()->geometry().topLeft(), QPoint(4, 42));
        QCOMPARE(client->size(), QSize(792, 554));
        // The client area starts on the row just under the menu bar.
        QCOMPARE(w->menuBar->geometry().bottom() + 1, client->y());
        // The centres of the first and last squares and of both labels all resolve to lblCover, so
        // it lies over them and takes the click meant for any of them.
        for (QWidget *under : {static_cast<QWidget *>(w->lblSelect[0]), static_cast<QWidget *>(w->lblSelect[14]),
                               static_cast<QWidget *>(w->Label1), static_cast<QWidget *>(w->lblMsg)})
            QCOMPARE(client->childAt(under->geometry().center()), static_cast<QWidget *>(w->lblCover));
    }

    // The "File Selected" box follows every keystroke; text erased by hand
    // leaves an empty name with "Save Game" and Clear still showing.
    void fileHandlerTypingShowsNameAtOnce()
    {
        auto w = OpenFileHandler(false);
        // keyClick sends no Shift, so Key_A types "a".
        QTest::keyClick(w->txtFileName, Qt::Key_A);
        QCOMPARE(w->lblFile->text(), QStringLiteral("a"));
        QTest::keyClick(w->txtFileName, Qt::Key_B);
        QCOMPARE(w->lblFile->text(), QStringLiteral("ab"));
        QCOMPARE(w->lblMsg->text(), QStringLiteral("Save Game"));
        QVERIFY(w->cmdClear->isVisible());
        QVERIFY(w->fileChosen());

        // Erasing the text by hand empties the name but keeps the save state: "Save Game" and
        // Clear stay on show.
        QTest::keyClick(w->txtFileName, Qt::Key_Backspace);
        QTest::keyClick(w->txtFileName, Qt::Key_Backspace);
        QCOMPARE(w->lblFile->text(), QString());
        QCOMPARE(w->lblMsg->text(), QStringLiteral("Save Game"));
        QVERIFY(w->cmdClear->isVisible());
    }

    // Picking and Clear in both modes: name, words, buttons and the squares' flag.
    // clang-format off
    void fileHandlerPickAndClear_data()
    {
        QTest::addColumn<bool>("loadMode");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<bool>("fileChosen");
        // clear and remove are the looks of cmdClear and cmdDelete. In save mode Delete never
        // shows.
        QTest::newRow("save: pick") << false << QStringList({"pick"}) << "two" << "Save Game" << "VE" << "H" << true;
        QTest::newRow("load: pick") << true << QStringList({"pick"}) << "two" << "Load Game" << "VE" << "VE" << true;
        QTest::newRow("save: type, clear") << false << QStringList({"type", "clear"}) << "" << "Save Game" << "VE"
                                           << "H" << false;
        // A picked name that is cleared goes back to "Cancel" and hides Clear, unlike a typed name
        // that is cleared.
        QTest::newRow("save: pick, clear") << false << QStringList({"pick", "clear"}) << "" << "Cancel" << "H" << "H"
                                           << false;
        QTest::newRow("load: pick, clear") << true << QStringList({"pick", "clear"}) << "" << "Cancel" << "H" << "H"
                                           << false;
        // The row is picked again by a real mouse click on row 1, "two", the way the player would
        // pick it after Clear.
        QTest::newRow("load: pick, clear, pick again")
            << true << QStringList({"pick", "clear", "click again"}) << "two" << "Load Game" << "VE" << "VE" << true;
        QTest::newRow("save: type, pick") << false << QStringList({"type", "pick"}) << "two" << "Save Game" << "VE"
                                          << "H" << true;
    }
    // clang-format on
    void fileHandlerPickAndClear()
    {
        QFETCH(bool, loadMode);
        QFETCH(QStringList, steps);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        QFETCH(QString, clear);
        QFETCH(QString, remove);
        QFETCH(bool, fileChosen);

        WriteTable({QStringLiteral("one"), QStringLiteral("two")});
        auto w = OpenFileHandler(loadMode);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const QString &step : steps) {
            if (step == QLatin1String("pick"))
                Pick(*w, QStringLiteral("two"));
            else if (step == QLatin1String("type"))
                QTest::keyClicks(w->txtFileName, QStringLiteral("typed"));
            else if (step == QLatin1String("clear"))
                Press(w->cmdClear);
            else if (step == QLatin1String("click again"))
                QTest::mouseClick(w->lstFiles->viewport(), Qt::LeftButton, {},
                                  w->lstFiles->visualItemRect(w->lstFiles->item(1)).center());
        }
        QCOMPARE(w->lblFile->text(), chosen);
        QCOMPARE(w->lblMsg->text(), message);
        QCOMPARE(Look(w->cmdClear), clear);
        QCOMPARE(Look(w->cmdDelete), remove);
        QCOMPARE(w->fileChosen(), fileChosen);
        // Only the row that types and then picks checks the box. Picking sets lblFile but leaves
        // "typed" in txtFileName.
        if (steps.contains(QStringLiteral("type")) && steps.last() == QLatin1String("pick"))
            QCOMPARE(w->txtFileName->text(), QStringLiteral("typed")); // picking leaves the box alone
    }

    // With nothing chosen the main action closes the window at once and
    // writes nothing, from the clickable area and from File, Exit alike.
    void fileHandlerMainActionWithoutName_data()
    {
        QTest::addColumn<bool>("loadMode");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("save, area") << false << false;
        QTest::newRow("save, menu") << false << true;
        QTest::newRow("load, area") << true << false;
        QTest::newRow("load, menu") << true << true;
    }
    void fileHandlerMainActionWithoutName()
    {
        QFETCH(bool, loadMode);
        QFETCH(bool, byMenu);
        WriteTable({QStringLiteral("one")});
        PlayLevel3();
        // Any file written, removed or changed in the folder shows as a difference from this
        // snapshot.
        const auto before = FolderSnapshot(m_folder->path());
        auto w = OpenFileHandler(loadMode);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        if (byMenu)
            w->mnuExit->trigger();
        else
            QTest::mouseClick(w->lblCover, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->tmrUnload.isActive());
        QVERIFY(!w->completed());
        // A main action with nothing chosen ends the dialog as rejected.
        QCOMPARE(w->result(), int(QDialog::Rejected));
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        // The game in progress is untouched: still on level 3.
        QCOMPARE(Game().state().level, qint16(3));
    }

    // A completed save closes the window 250 ms later, not at once.
    void fileHandlerSaveClosesAfterDelay_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("area") << false;
        QTest::newRow("menu") << true;
    }
    void fileHandlerSaveClosesAfterDelay()
    {
        QFETCH(bool, byMenu);
        WriteTable({QStringLiteral("one")});
        PlayLevel3();
        auto w = OpenFileHandler(false);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::keyClicks(w->txtFileName, QStringLiteral("Mine"));
        if (byMenu)
            w->mnuExit->trigger();
        else
            QTest::mouseClick(w->lblCover, Qt::LeftButton);

        QVERIFY(w->completed());
        // The new name is added after the names already listed.
        QCOMPARE(ReadAll(FilePath(QStringLiteral("filetable.dat"))), TableBytes({"one", "Mine"}));
        // "3,2" is Master with two levels done, followed by one "tries,score" line per level, as
        // PlayLevel3 set them.
        QCOMPARE(ReadAll(FilePath(QStringLiteral("Mine.dat"))), QByteArray("3,2\r\n1,175\r\n3,330\r\n"));
        QVERIFY(w->tmrUnload.isActive());
        QCOMPARE(w->tmrUnload.interval(), 250);
        QVERIFY(w->isVisible());
        // The save does not refill the list: the new name never shows.
        QCOMPARE(Items(w->lstFiles), QStringList({"one"}));

        // The timer slot is called by hand instead of waiting 250 ms.
        w->tmrUnload_Timer();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->tmrUnload.isActive());
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // A game on disk that the table does not list is kept aside before a
    // save under its name, and the player is told once which file went where.
    void fileHandlerSaveOverUnlistedGameKeepsIt()
    {
        WriteTable({QStringLiteral("seed")});
        // An Intermediate game, 2, with twelve levels done at 175 each, in a file that the table,
        // listing only "seed", does not name.
        const QByteArray lost = "2,12\r\n" + QByteArray("1,175\r\n").repeated(12);
        WriteRaw(FilePath(QStringLiteral("lost.dat")), lost);
        PlayLevel3();
        auto w = OpenFileHandler(false);
        // ModalAnswers is made before the save, so it answers the message box the save raises.
        ModalAnswers answers;
        w->txtFileName->setText(QStringLiteral("lost"));
        // cmdExit_Click is called directly, without Press, although cmdExit is hidden.
        w->cmdExit_Click();

        QVERIFY(w->completed());
        QCOMPARE(ReadAll(FilePath(QStringLiteral("lost.dat.unlisted"))), lost);
        QCOMPARE(ReadAll(FilePath(QStringLiteral("lost.dat"))), QByteArray("3,2\r\n1,175\r\n3,330\r\n"));
        QCOMPARE(answers.messages.size(), 1);
        const QString message = answers.messages.value(0);
        // The file, and where it is kept.
        QVERIFY2(message.contains(QDir::toNativeSeparators(FilePath(QStringLiteral("lost.dat.unlisted")))),
                 qPrintable(message));
        // The plain path is a prefix of the ".unlisted" path, so a count of 2 means one mention of
        // lost.dat on its own plus the one inside the kept path.
        QVERIFY2(message.count(QDir::toNativeSeparators(FilePath(QStringLiteral("lost.dat")))) == 2,
                 qPrintable(message));
    }

    // A load puts the game on the main window, then closes after the delay.
    void fileHandlerLoadClosesAfterDelay()
    {
        WriteTable({QStringLiteral("one"), QStringLiteral("two")});
        // A Beginner game with two levels done, the second scoring 250, so the load puts play on
        // level 3, with level 3 as the restart level.
        WriteRaw(FilePath(QStringLiteral("two.dat")), "1,2\r\n1,175\r\n2,250\r\n");
        auto w = OpenFileHandler(true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Pick(*w, QStringLiteral("two"));
        QTest::mouseClick(w->lblCover, Qt::LeftButton);

        const GameState &state = Game().state();
        QCOMPARE(state.level, qint16(3));
        QCOMPARE(state.restartLevel, qint16(3));
        QCOMPARE(state.levelScore[2], qint16(250));
        // The loaded difficulty replaces the fresh game's; this test plays nothing before the
        // load.
        QCOMPARE(Game().state().difficulty, Difficulty::Beginner);
        QVERIFY(w->completed());
        QVERIFY(w->tmrUnload.isActive());
        QVERIFY(w->isVisible());
        w->tmrUnload_Timer();
        QVERIFY(!w->isVisible());
    }

    // Delete asks first; Cancel takes it back; Confirm deletes the name chosen
    // last and keeps the order of the rest.
    void fileHandlerTwoStageDelete()
    {
        WriteTable({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        const auto before = FolderSnapshot(m_folder->path());
        auto w = OpenFileHandler(true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Pick(*w, QStringLiteral("first"));

        // Delete only asks; nothing in the folder changes until Confirm.
        Press(w->cmdDelete);
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        QCOMPARE(Look(w->cmdDelete), QStringLiteral("VD"));
        QCOMPARE(Look(w->cmdClear), QStringLiteral("VD"));
        QCOMPARE(Look(w->cmdConfirm), QStringLiteral("VE"));
        QCOMPARE(Look(w->cmdCancel), QStringLiteral("VE"));

        Press(w->cmdCancel);
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        QCOMPARE(Look(w->cmdDelete), QStringLiteral("VE"));
        QCOMPARE(Look(w->cmdClear), QStringLiteral("VE"));
        QCOMPARE(Look(w->cmdConfirm), QStringLiteral("H"));
        QCOMPARE(Look(w->cmdCancel), QStringLiteral("H"));

        Press(w->cmdDelete);
        // The pick made while the question stands decides what Confirm deletes.
        Pick(*w, QStringLiteral("second"));
        QCOMPARE(Look(w->cmdDelete), QStringLiteral("VD")); // picking does not undo the question
        Press(w->cmdConfirm);

        // "second", the name chosen last, is deleted, not "first", which was chosen when Delete
        // was pressed. The rest keep their order.
        QCOMPARE(ReadAll(FilePath(QStringLiteral("filetable.dat"))), TableBytes({"first", "third"}));
        QVERIFY(!QFile::exists(FilePath(QStringLiteral("second.dat"))));
        QVERIFY(QFile::exists(FilePath(QStringLiteral("first.dat"))));
        QCOMPARE(Items(w->lstFiles), QStringList({"first", "third"}));
        QCOMPARE(Game().savedGames().fileCount(), qint16(2));
        QCOMPARE(w->lblFile->text(), QString());
        QCOMPARE(w->lblMsg->text(), QStringLiteral("Cancel"));
        // All four are hidden after the delete, yet Delete and Clear are enabled again, so the
        // next pick shows them usable.
        for (QWidget *button : {w->cmdDelete, w->cmdClear, w->cmdConfirm, w->cmdCancel})
            QCOMPARE(Look(button), QStringLiteral("H"));
        QVERIFY(w->cmdDelete->isEnabled() && w->cmdClear->isEnabled());
        QVERIFY(!w->fileChosen());
        QVERIFY(w->isVisible());
        QVERIFY(!w->completed());

        // The list and FileNames still agree: picking now chooses "third".
        Pick(*w, QStringLiteral("third"));
        // If the list and FileNames had drifted apart after row 1 went, this pick would name
        // another game.
        QCOMPARE(w->lblFile->text(), QStringLiteral("third"));
    }

    // A game changed behind the window's back: the table stays consistent
    // and the list shows what the table now holds.
    void fileHandlerDeleteOfVanishedGame_data()
    {
        QTest::addColumn<bool>("tableChanged");
        QTest::newRow("game file gone") << false;
        QTest::newRow("name gone from the table") << true;
    }
    void fileHandlerDeleteOfVanishedGame()
    {
        QFETCH(bool, tableChanged);
        WriteTable({QStringLiteral("keep"), QStringLiteral("gone")});
        auto w = OpenFileHandler(true);
        Pick(*w, QStringLiteral("gone"));
        // The game file is removed after the pick, behind the window's back.
        QVERIFY(QFile::remove(FilePath(QStringLiteral("gone.dat"))));
        if (tableChanged)
            WriteRaw(FilePath(QStringLiteral("filetable.dat")), TableBytes({"keep"}));

        ModalAnswers answers;
        Press(w->cmdDelete);
        Press(w->cmdConfirm);
        // No message: a game whose file or name has already gone counts as deleted.
        QCOMPARE(answers.messages, QStringList());
        QCOMPARE(ReadAll(FilePath(QStringLiteral("filetable.dat"))), TableBytes({"keep"}));
        QCOMPARE(Items(w->lstFiles), QStringList({"keep"}));
        QVERIFY(QFile::exists(FilePath(QStringLiteral("keep.dat"))));
        QCOMPARE(w->lblFile->text(), QString());
    }

    // Deleting the last game leaves an empty list and an open window, which the
    // main action then closes.
    void fileHandlerDeleteLastGame()
    {
        WriteTable({QStringLiteral("only")});
        auto w = OpenFileHandler(true);
        Pick(*w, QStringLiteral("only"));
        Press(w->cmdDelete);
        Press(w->cmdConfirm);
        QCOMPARE(w->lstFiles->count(), 0);
        // An empty table is written as the single line "0\r\n", not removed.
        QCOMPARE(ReadAll(FilePath(QStringLiteral("filetable.dat"))), QByteArray("0\r\n"));
        QVERIFY(w->isVisible());
        // With the list empty and nothing chosen, the main action closes the window.
        w->lblCover_Click();
        QVERIFY(!w->isVisible());
    }

    // Squares light with the emblem, one per frame in the row's colour, while
    // a name is chosen, and all go black when the pause ends.
    void fileHandlerSquaresFollowTheEmblem()
    {
        WriteTable({QStringLiteral("one")});
        auto w = OpenFileHandler(true);
        IconAnimation &icon = w->iconAnimation();
        // One Bgr per square of the staircase, bottom to top: square i lights in rowColours[i],
        // which Color turns into a QColor.
        const QList<Bgr> rowColours = {0x0080FF, 0x0080FF, 0x0080FF, 0x0080FF, 0x0080FF, 0x0000FF, 0x0000FF, 0x0000FF,
                                       0x0000FF, 0xFF00FF, 0xFF00FF, 0xFF00FF, 0xFF0000, 0xFF0000, 0x00C000};

        // Nothing chosen: the frames run and the squares stay black.
        icon.setIconFrame(-1);
        // From -1, three ticks show frames 0, 1 and 2.
        for (int frame = 0; frame < 3; ++frame)
            w->tmrIcon_Timer();
        QCOMPARE(icon.iconFrame(), qint16(2));
        for (Label *square : w->lblSelect)
            QCOMPARE(square->background(), QColor(Qt::black));

        // Chosen mid-cycle: lit from the next frame on, earlier squares stay black.
        Pick(*w, QStringLiteral("one"));
        // The pick comes after frame 2, so at each frame only squares 3 up to that frame are lit.
        // For example, at frame 7 squares 3 to 7 are lit and 0 to 2 stay black.
        for (int frame = 3; frame <= 14; ++frame) {
            w->tmrIcon_Timer();
            QCOMPARE(icon.iconFrame(), qint16(frame));
            for (int square = 0; square < 15; ++square) {
                const bool lit = square >= 3 && square <= frame;
                QCOMPARE(w->lblSelect[square]->background(), lit ? Color(rowColours[square]) : QColor(Qt::black));
            }
        }
        // After frame 14 the frame timer stops and the wait timer runs, a pause at the end of each
        // cycle.
        QVERIFY(!icon.tmrIcon().isActive());
        QVERIFY(icon.tmrIconWait().isActive());

        // The end of the pause blackens every square, even with the name still chosen.
        w->tmrIconWait_Timer();
        for (Label *square : w->lblSelect)
            QCOMPARE(square->background(), QColor(Qt::black));

        // A whole cycle with the name chosen lights the whole staircase, frame 0 first.
        w->tmrIcon_Timer();
        // The first tick after the pause is frame 0, which lights square 0.
        QCOMPARE(icon.iconFrame(), qint16(0));
        QCOMPARE(w->lblSelect[0]->background(), Color(0x0080FF));
        for (int frame = 1; frame <= 14; ++frame)
            w->tmrIcon_Timer();
        for (int square = 0; square < 15; ++square)
            QCOMPARE(w->lblSelect[square]->background(), Color(rowColours[square]));

        // Clear blackens them at once.
        Press(w->cmdClear);
        // Clear blackens the squares without waiting for a tick.
        for (Label *square : w->lblSelect)
            QCOMPARE(square->background(), QColor(Qt::black));
    }

    // A typed name the storage rules refuse (they are tested with storage)
    // gives a message, writes nothing and leaves the name for the player to
    // put right.
    void fileHandlerUnsafeNameRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent path") << "../escape";
        QTest::newRow("reserved character") << "a*b";
    }
    void fileHandlerUnsafeNameRefused()
    {
        QFETCH(QString, name);
        WriteTable({QStringLiteral("one")});
        PlayLevel3();
        const auto before = FolderSnapshot(m_folder->path());

        auto w = OpenFileHandler(false);
        w->txtFileName->setText(name);
        QCOMPARE(w->lblFile->text(), name);
        ModalAnswers answers;
        w->lblCover_Click();

        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(!answers.messages.first().isEmpty());
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        // The folder's parent is where "../escape" would have led, and nothing may appear there.
        QVERIFY(!QFile::exists(QFileInfo(m_folder->path()).absolutePath() + QStringLiteral("/escape.dat")));
        QVERIFY(!w->completed());
        QVERIFY(!w->tmrUnload.isActive());
        QVERIFY(w->isVisible());
        QCOMPARE(w->lblFile->text(), name); // the player can put it right
    }

    // The game's own files are no saved games: a save under one of their
    // names is refused, and a table that lists one loads nothing from its
    // file and says why; Delete takes the name off the list, not the file.
    void fileHandlerOwnFileNames()
    {
        const QByteArray history = "\"Zuppix reaction history\",1\r\n";
        WriteTable({QStringLiteral("one")});
        // The table is written again to list "Reactions", one of the game's own file names, and
        // Reactions.dat gets history content.
        WriteRaw(FilePath(QStringLiteral("filetable.dat")), TableBytes({"one", "Reactions"}));
        WriteRaw(FilePath(QStringLiteral("Reactions.dat")), history);
        PlayLevel3();
        const GameState playing = Game().state();
        const auto before = FolderSnapshot(m_folder->path());
        ModalAnswers answers;

        auto save = OpenFileHandler(false);
        // The lowercase name is refused too, and the message quotes it as typed.
        save->txtFileName->setText(QStringLiteral("reactions"));
        save->lblCover_Click();
        QCOMPARE(answers.messages,
                 QStringList {"\"reactions\" is the name of one of Zuppix's own files. Choose another name."});
        QVERIFY(save->isVisible());
        // reject closes the save window without saving, before the load window opens.
        save->reject();

        auto load = OpenFileHandler(true);
        Pick(*load, QStringLiteral("Reactions"));
        load->lblCover_Click();
        // The load makes the second message. It quotes the name as listed and loads nothing.
        QCOMPARE(answers.messages.value(1),
                 QStringLiteral("\"Reactions\" is the name of one of Zuppix's own files, not of a saved game."));
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        QVERIFY(Game().state().levelScore == playing.levelScore);
        QVERIFY(!save->completed() && !load->completed());

        Press(load->cmdDelete);
        Press(load->cmdConfirm);
        // Delete and Confirm add no message. The name leaves the table, but Reactions.dat keeps
        // its bytes.
        QCOMPARE(answers.messages.size(), 2);
        QCOMPARE(Items(load->lstFiles), QStringList {"one"});
        QCOMPARE(ReadAll(FilePath(QStringLiteral("filetable.dat"))), TableBytes({"one"}));
        QCOMPARE(ReadAll(FilePath(QStringLiteral("Reactions.dat"))), history);
    }

    // The play timer can win the game while the save window is open.
    void fileHandlerCompletedGameNotSaved()
    {
        WriteTable({QStringLiteral("one")});
        PlayLevel3();
        auto w = OpenFileHandler(false);
        w->txtFileName->setText(QStringLiteral("Late"));
        // The win loads a 14-level game over the level 3 one and completes it, while the save
        // window stays open with "Late" typed.
        WinLevel15();
        const auto before = FolderSnapshot(m_folder->path());
        ModalAnswers answers;
        w->lblCover_Click();
        QCOMPARE(answers.messages, QStringList({"You cannot save a completed game."}));
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        // A refused save of a completed game also closes the window.
        QVERIFY(!w->completed());
        // No later try could succeed, so the window does not wait for one.
        QVERIFY(!w->isVisible());
    }

    // The note over the game while a change waits for another copy, if any.
    static QMessageBox *WaitNote()
    {
        // Found by the object name "msgWait" among the top-level widgets. A note that is hidden
        // does not count.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("msgWait") && window->isVisible())
                return qobject_cast<QMessageBox *>(window);
        return nullptr;
    }

    // While another copy holds the lock, a save waits with the window open
    // and usable, and a note that says so and offers to stop waiting. The
    // save is made once the other copy lets go; stopping the wait, by the
    // note or by leaving the window, makes no save and says so.
    void fileHandlerSaveWaitsForAnotherCopy_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the other copy lets go") << "let go";
        QTest::newRow("Stop Waiting") << "stop";
        QTest::newRow("the window closed") << "close";
    }
    void fileHandlerSaveWaitsForAnotherCopy()
    {
        QFETCH(QString, end);
        WriteTable({QStringLiteral("one")});
        PlayLevel3();
        auto w = OpenFileHandler(false);
        // A second FolderLock on the same folder, held in an optional so that reset can let it go
        // in the middle of the test.
        std::optional<DataFiles::FolderLock> other(std::in_place, m_folder->path(), QString());
        QVERIFY(other->held());
        const auto before = FolderSnapshot(m_folder->path());
        w->txtFileName->setText(QStringLiteral("Mine"));
        ModalAnswers answers;
        w->lblCover_Click();
        // The save cannot take the lock. The window stays open, and no note shows until the lock
        // timer fires.
        QVERIFY(w->isVisible());
        QVERIFY(!w->completed());
        QVERIFY(!WaitNote());
        m_game->lock->fire();
        QMessageBox *note = WaitNote();
        QVERIFY(note);
        // The note is NonModal, so the window and the game stay usable while the save waits.
        QCOMPARE(note->windowModality(), Qt::NonModal);
        const QString lock = QDir::toNativeSeparators(FilePath(QStringLiteral("Zuppix.lock")));
        QVERIFY2(note->text().contains(lock), qPrintable(note->text()));
        QVERIFY2(note->text().contains(QDir::toNativeSeparators(FilePath(QStringLiteral("Mine.dat")))),
                 qPrintable(note->text()));
        // Nothing else is done in the window while the save waits.
        w->lblCover_Click();
        // Further main actions while the save waits leave the folder as it was.
        w->cmdExit_Click();
        QCOMPARE(FolderSnapshot(m_folder->path()), before);

        if (end == QStringLiteral("let go")) {
            other.reset();
            // After the other lock is let go, the next tick of the lock timer makes the save, with
            // no message.
            m_game->lock->fire();
            QVERIFY(w->completed());
            QVERIFY(w->tmrUnload.isActive());
            QCOMPARE(ReadAll(FilePath(QStringLiteral("Mine.dat"))), QByteArray("3,2\r\n1,175\r\n3,330\r\n"));
            QCOMPARE(answers.messages, QStringList());
        } else {
            if (end == QStringLiteral("stop")) {
                QPushButton *stop = note->findChild<QPushButton *>(QStringLiteral("cmdStopWaiting"));
                QVERIFY(stop);
                QCOMPARE(stop->text(), QStringLiteral("Stop Waiting"));
                stop->click();
            } else {
                // Closing the window also ends the wait. Stop Waiting leaves the window open, and
                // closing it does not.
                w->close();
            }
            QCOMPARE(answers.messages.size(), 1);
            QCOMPARE(answers.messages.first(),
                     QStringLiteral("The game was not saved: you stopped waiting for another "
                                    "copy of Zuppix, which holds the lock file %1.")
                         .arg(lock));
            QVERIFY(!w->completed());
            QCOMPARE(w->isVisible(), end == QStringLiteral("stop"));
            // Either way, the game is no longer waiting for the folder.
            QVERIFY(!Game().waitingForFolder());
            QCOMPARE(FolderSnapshot(m_folder->path()), before);
        }
        QVERIFY(!WaitNote());
    }

    // A full table refuses even a listed name; the window stays as it was.
    void fileHandlerFullTableKeepsWindowOpen()
    {
        QStringList names;
        // One hundred names fill the table, so even "game7", which is already listed, is refused.
        for (int i = 1; i <= 100; ++i)
            names.append(QStringLiteral("game%1").arg(i));
        WriteTable(names);
        PlayLevel3();
        const auto before = FolderSnapshot(m_folder->path());
        auto w = OpenFileHandler(false);
        Pick(*w, QStringLiteral("game7"));
        ModalAnswers answers;
        w->mnuExit_Click();
        QCOMPARE(answers.messages, QStringList({"Zuppix cannot save more than 100 game files"}));
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        QVERIFY(w->isVisible());
        QVERIFY(!w->tmrUnload.isActive());
        // The pick and the save wording are left as they were.
        QCOMPARE(w->lblFile->text(), QStringLiteral("game7"));
        QCOMPARE(w->lblMsg->text(), QStringLiteral("Save Game"));
    }

    // A failed write says so and leaves the table and the other games alone.
    void fileHandlerFailedSaveWrite()
    {
        WriteTable({QStringLiteral("one")});
        PlayLevel3();
        // A folder in the way of the game file.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Big.dat")));
        // A folder named Big.dat sits where the game file would go, so the write of the game file
        // fails.
        const auto before = FolderSnapshot(m_folder->path());
        auto w = OpenFileHandler(false);
        w->txtFileName->setText(QStringLiteral("Big"));
        ModalAnswers answers;
        w->lblCover_Click();
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(QStringLiteral("Big.dat")), qPrintable(answers.messages.first()));
        QCOMPARE(FolderSnapshot(m_folder->path()), before);
        QVERIFY(!w->completed());
        QVERIFY(w->isVisible());
        QVERIFY(!w->tmrUnload.isActive());
    }

    // A damaged or missing game file is reported and the game in progress
    // stays exactly as it was.
    void fileHandlerBadGameFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        // Which files count as damaged is tested with storage.
        QTest::newRow("missing") << QByteArray() << false;
        // "x,y" holds no numbers where the game file's first line needs them.
        QTest::newRow("damaged") << QByteArray("x,y\r\n") << true;
    }
    void fileHandlerBadGameFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        WriteTable({QStringLiteral("bad")});
        // In the missing case, the file that WriteTable made for "bad" is removed.
        if (present)
            WriteRaw(FilePath(QStringLiteral("bad.dat")), content);
        else
            QVERIFY(QFile::remove(FilePath(QStringLiteral("bad.dat"))));
        PlayLevel3();
        const GameState stateBefore = Game().state();

        auto w = OpenFileHandler(true);
        Pick(*w, QStringLiteral("bad"));
        ModalAnswers answers;
        w->lblCover_Click();
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(answers.messages.first().contains(QStringLiteral("bad")));
        const GameState &state = Game().state();
        QCOMPARE(state.level, stateBefore.level);
        QVERIFY(state.tries == stateBefore.tries);
        QVERIFY(state.levelScore == stateBefore.levelScore);
        // The difficulty stays Master from PlayLevel3.
        QCOMPARE(Game().state().difficulty, Difficulty::Master);
        QVERIFY(!w->completed());
        QVERIFY(w->isVisible());
        QVERIFY(!w->tmrUnload.isActive());
    }

    // Tab visits only the controls that show and take clicks, in the window's
    // order; Enter and Esc do nothing.
    void fileHandlerKeyboard_data()
    {
        QTest::addColumn<bool>("loadMode");
        QTest::addColumn<bool>("confirming");
        QTest::addColumn<QStringList>("order");
        // Each order starts at a widget that takes focus and lists the Tab stops from there.
        // Hidden or disabled controls never appear in it.
        QTest::newRow("save, name typed") << false << false << QStringList({"lstFiles", "cmdClear", "txtFileName"});
        QTest::newRow("load, name picked") << true << false << QStringList({"cmdDelete", "lstFiles", "cmdClear"});
        QTest::newRow("load, confirming") << true << true << QStringList({"lstFiles", "cmdConfirm", "cmdCancel"});
    }
    void fileHandlerKeyboard()
    {
        QFETCH(bool, loadMode);
        QFETCH(bool, confirming);
        QFETCH(QStringList, order);
        WriteTable({QStringLiteral("one")});
        auto w = OpenFileHandler(loadMode);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (loadMode)
            Pick(*w, QStringLiteral("one"));
        else
            w->txtFileName->setText(QStringLiteral("typed"));
        if (confirming)
            Press(w->cmdDelete);

        const QMap<QWidget *, QString> names = {
            {w->lstFiles, QStringLiteral("lstFiles")},       {w->cmdClear, QStringLiteral("cmdClear")},
            {w->txtFileName, QStringLiteral("txtFileName")}, {w->cmdDelete, QStringLiteral("cmdDelete")},
            {w->cmdConfirm, QStringLiteral("cmdConfirm")},   {w->cmdCancel, QStringLiteral("cmdCancel")},
        };
        QWidget *start = names.key(order.first());
        start->setFocus(Qt::OtherFocusReason);
        QStringList visited;
        // Takes order.size() + 1 steps, so the last entry shows Tab wrapping back to the first. A
        // widget outside the map reads "other".
        for (int i = 0; i <= order.size(); ++i) {
            visited.append(names.value(QApplication::focusWidget(), QStringLiteral("other")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order + QStringList({order.first()}));

        const QString chosen = w->lblFile->text();
        // Return, Enter and Escape are sent to every control that shows and takes clicks.
        // Afterwards the window is still open, the choice is unchanged and the Confirm state is as
        // before.
        for (QWidget *target : names.keys()) {
            if (!target->isVisible() || !target->isEnabled())
                continue;
            target->setFocus(Qt::OtherFocusReason);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(target, key);
        }
        QVERIFY(w->isVisible());
        QCOMPARE(w->lblFile->text(), chosen);
        QCOMPARE(Look(w->cmdConfirm), confirming ? QStringLiteral("VE") : QStringLiteral("H"));
        QCOMPARE(Items(w->lstFiles), QStringList({"one"}));
    }
};

// QTEST_MAIN makes a full QApplication, because these tests show windows and take screenshots.
QTEST_MAIN(TestFileWindows)
#include "test_filewindows.moc"
