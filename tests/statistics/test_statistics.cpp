// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "ModalAnswers.h"
#include "RecordingSoundCue.h"
#include "TestFiles.h"

#include "ui/ImageStore.h"
#include "ui/Language.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/dialogs/ReactionChart.h"
#include "ui/dialogs/frmStatistics.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/OptionButton.h"

#include <QTemporaryDir>
#include <QTest>

namespace zuppix::ui {

namespace {

// Two Master games (median 200 and 300 ms, one miss) and a Beginner game, as
// version 1 recorded them.
QByteArray Fixture()
{
    // The header declares format version 1, and each record holds a UTC time, a difficulty, a game
    // number, a target number, a reaction in milliseconds as the seventh field and a hex game id
    // last. The first Master game has 15 hits at 200 ms.
    QByteArray file = ReactionHistory::HeaderLine(1);
    for (int target = 1; target <= 15; ++target)
        file += "2026-12-10T10:00:00Z,3,1," + QByteArray::number(target) + ",1,5,200,1,0000000a\r\n";
    for (int target = 1; target <= 13; ++target)
        file += "2026-12-11T10:00:00Z,3,2," + QByteArray::number(target) + ",1,6,300,1,0000000b\r\n";
    file += "2026-12-11T10:00:05Z,3,2,14,1,6,,1,0000000b\r\n";
    // This single Beginner record (difficulty 1) must drop out of every Master figure and only
    // count under All.
    file += "2026-12-12T10:00:00Z,1,1,1,1,7,150,1,0000000c\r\n";
    // The unparseable line must be skipped, counted for the damage note, and left out of the
    // export.
    file += "broken line\r\n";
    return file;
}

// How far a label's text, wrapped, spills out of its box; empty when it fits.
QString Spill(const QLabel *label, const QRect &box)
{
    // The box's height does not limit boundingRect, so it measures the full wrapped text. Any
    // excess in width or height means the label would cut its text off.
    const QRect text = label->fontMetrics().boundingRect(box, Qt::TextWordWrap, label->text());
    if (text.width() <= box.width() && text.height() <= box.height())
        return QString();
    return QStringLiteral("%1x%2 of text in a %3x%4 box")
        .arg(text.width())
        .arg(text.height())
        .arg(box.width())
        .arg(box.height());
}

// Compares each pixel exactly with the colour's opaque RGB and returns at the first match. Edges
// blended by antialiasing or a scaled image do not count, which is how the crispness tests tell a
// sharp chart from a smoothed one.
bool HasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

} // namespace

// Each test builds its own frmStatistics over a fresh temporary history folder, so no test sees
// another's records. Only the fonts, locale, language and image store are shared.
class TestStatistics : public QObject
{
    Q_OBJECT

    RecordingSoundCue m_sound;
    std::unique_ptr<QWidget> m_owner;
    // A single store lives for the whole run and is passed by reference to every window. It is
    // released in cleanupTestCase.
    std::unique_ptr<ImageStore> m_store;

private Q_SLOTS:
    void initTestCase()
    {
        LoadFonts();
        // The figures follow the locale; these expect the C locale's. The
        // texts are the game's English, with its counted ones' singular.
        QLocale::setDefault(QLocale::c());
        QVERIFY(InstallLanguage(QString()));
        m_owner = std::make_unique<QWidget>();
        m_store = std::make_unique<ImageStore>();
    }

    void cleanupTestCase()
    {
        m_store.reset();
        m_owner.reset();
    }

    // With nothing recorded the window says what to do, whole and inside the
    // window at any zoom, and nothing else pretends to be a figure.
    void emptyHistorySaysWhatToDo_data()
    {
        QTest::addColumn<ZoomChoice>("zoom");
        QTest::newRow("actual size") << ZoomChoice::Factor(1);
        QTest::newRow("fit") << ZoomChoice::Fit();
    }

    void emptyHistorySaysWhatToDo()
    {
        QFETCH(ZoomChoice, zoom);
        QTemporaryDir folder;
        // Zero as the current game and an empty folder give the window no records at all to show.
        frmStatistics window(nullptr, *m_store, ReactionHistory(folder.path()), 0, Difficulty::None);
        Scene::Of(&window)->setChoice(zoom);
        if (zoom.fit)
            window.resize(window.size() * 1.3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.lblEmpty->isVisible());
        QVERIFY(window.lblEmpty->text().contains(QStringLiteral("click Play")));
        const QRect box = window.lblEmpty->geometry();
        QVERIFY(window.rect().contains(box));
        // The label's box is moved to the origin because Spill measures inside a rectangle and
        // needs only its size.
        const QString spill = Spill(window.lblEmpty, QRect(QPoint(), box.size()));
        QVERIFY2(spill.isEmpty(), qPrintable(spill));
        if (zoom.fit)
            QVERIFY(Scene::Of(&window)->zoom() > 1.2);
        QVERIFY(!window.chrHistogram->isVisible() && !window.lblBests->isVisible());
        QVERIFY(!window.cmdExport->isEnabled());
        QVERIFY(!window.lblNote->isVisible());
    }

    // Catches figures from the wrong difficulty, a lost damaged-line count,
    // and charts a screen reader cannot read.
    void playedHistoryShowsChartsBestsAndCounts()
    {
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        WriteRaw(history.oldPath(), Fixture());
        // 0xb is the id in the last field of the second Master game, so "This game" describes that
        // game: 13 hits of 14 targets.
        frmStatistics window(nullptr, *m_store, history, 0xb, Difficulty::Master);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(!window.lblEmpty->isVisible());
        QVERIFY(window.chrHistogram->isVisible() && window.chrProgress->isVisible());
        // The best median's date is the first game's UTC time shown in the local zone, so the
        // expected text follows the machine's time zone just as the window does.
        QCOMPARE(window.lblBests->text(),
                 QStringLiteral("Fastest reaction: 200 ms     Best game median: 200 ms (%1)     Best level: 1")
                     .arg(QLocale().toString(QDateTime(QDate(2026, 12, 10), QTime(10, 0), Qt::UTC).toLocalTime().date(),
                                             QLocale::ShortFormat)));
        // Master only: 15 + 14 = 29 targets, 28 hits, and 28 / 29 = 96.55…, which shows as 96.6%.
        // The Beginner game is not counted.
        QCOMPARE(window.lblCounts->text(),
                 QStringLiteral("Games: 2     Targets: 29     Hits: 28     Misses: 1     Hit rate: 96.6%"));
        // Every hit of the current game took 300 ms, so its median and 90th percentile are equal.
        // Its 13 / 14 hits is 92.86…, which rounds to 92.9%.
        QCOMPARE(window.lblThisGame->text(),
                 QStringLiteral("This game: median 300 ms,  90th percentile 300 ms,  hit rate 92.9%"));
        QCOMPARE(window.lblDisplays->text(),
                 QStringLiteral("Display: refresh rate unknown · timed from the paint's return, up to a frame early"));
        QVERIFY(window.lblNote->isVisible());
        QCOMPARE(window.lblNote->text(), QStringLiteral("1 damaged line of the history was skipped."));
        QVERIFY(window.chrHistogram->accessibleDescription().startsWith(
            QStringLiteral("Median 200 ms, 90th percentile 300 ms.")));
        QVERIFY(window.chrHistogram->accessibleDescription().contains(QStringLiteral("300 to 349 ms: 13")));

        // Difficulty::None is the All choice, the first option button, and it brings the Beginner
        // game in as a third game.
        window.ShowDifficulty(Difficulty::None);
        QVERIFY(window.optShow[0]->isChecked());
        QVERIFY(window.lblCounts->text().startsWith(QStringLiteral("Games: 3 ")));
        // The fixture has no Intermediate games, so the empty label appears and points to All
        // rather than to Play.
        window.ShowDifficulty(Difficulty::Intermediate);
        QVERIFY(window.lblEmpty->isVisible());
        QVERIFY(window.lblEmpty->text().contains(QStringLiteral("choose All")));

        window.ShowDifficulty(Difficulty::Master);
        window.ShowByDay(true);
        // The two Master games were played on different days, so the by-day view has two points.
        QCOMPARE(window.stats().byDay.size(), 2);
        QVERIFY(window.chrProgress->accessibleDescription().startsWith(QStringLiteral("Median reaction of each day")));
    }

    // The charts are drawn in the palette with whole-pixel edges, at actual
    // size and zoomed: the bars and the marks keep their exact colours.
    void chartsAreCrispAtEveryZoom_data()
    {
        QTest::addColumn<ZoomChoice>("zoom");
        QTest::addColumn<QSize>("chartSize"); // the chart's size; empty: the design's 372 x 208 at the fit zoom
        QTest::newRow("actual size") << ZoomChoice::Factor(1) << QSize(372, 208);
        QTest::newRow("fit") << ZoomChoice::Fit() << QSize();
        // 372 × 1.5 = 558 and 208 × 1.5 = 312, so at a fixed factor the chart scales exactly.
        QTest::newRow("1.5") << ZoomChoice::Factor(1.5) << QSize(558, 312);
    }

    void chartsAreCrispAtEveryZoom()
    {
        QFETCH(ZoomChoice, zoom);
        QFETCH(QSize, chartSize);
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        WriteRaw(history.oldPath(), Fixture());
        frmStatistics window(nullptr, *m_store, history, 0, Difficulty::Master);
        Scene::Of(&window)->setChoice(zoom);
        if (zoom.fit)
            window.resize(window.size() * 1.3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage histogram = Screenshot(window.chrHistogram);
        QVERIFY(HasColour(histogram, Color(LevelColor(4))));  // bars
        QVERIFY(HasColour(histogram, Color(Colors::Yellow))); // median
        QVERIFY(HasColour(histogram, Color(Colors::Red)));    // 90th percentile
        QVERIFY(HasColour(Screenshot(window.chrProgress), Color(LevelColor(10))));
        // The chart grows with the zoom.
        const QSize chart = window.chrHistogram->size();
        if (chartSize.isValid()) {
            QCOMPARE(chart, chartSize);
        } else {
            const qreal fit = Scene::Of(&window)->zoom();
            QVERIFY(fit > 1.0);
            // A fit zoom is rarely a round number, so one pixel of rounding is allowed. For
            // example, a zoom of 1.25 gives 465 × 260.
            QVERIFY2(qAbs(chart.width() - 372 * fit) <= 1 && qAbs(chart.height() - 208 * fit) <= 1,
                     qPrintable(QStringLiteral("%1 x %2 at %3").arg(chart.width()).arg(chart.height()).arg(fit)));
        }
    }

    // Everything the note says is shown whole, wrapped inside its box: the
    // damage found, a history that does not begin as one should, and a write
    // that failed in a folder with a long name.
    void longNotesWrapWhole()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("a folder with a rather long name/for the data of "
                                                            "Zuppix, as some players have them/Zuppix"));
        QVERIFY(QDir().mkpath(folder));
        const ReactionHistory history(folder);
        // A byte-order mark in front of the version-1 fixture, written at the current file's path,
        // makes a history that does not begin as the window expects, and the note reports this.
        WriteRaw(history.path(), "\xef\xbb\xbf" + Fixture());
        // Passing a failed write makes the note end with the system's own text, added to the
        // damage report so that the note is long enough to wrap.
        const FileResult failed = FileResult::Failed(FileProblem::CannotWrite, history.path(), FileCause::System,
                                                     QStringLiteral("No space left on device"));
        frmStatistics window(nullptr, *m_store, history, 0, Difficulty::None, failed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.lblNote->isVisible());
        const QString note = window.lblNote->text();
        QVERIFY(note.contains(QStringLiteral("does not begin as")));
        QVERIFY(note.endsWith(QStringLiteral("No space left on device.")));
        QVERIFY(window.lblNote->wordWrap());
        const QString spill = Spill(window.lblNote, window.lblNote->contentsRect());
        QVERIFY2(spill.isEmpty(), qPrintable(spill));
        // The label's geometry is relative to the window, so it is shifted to screen coordinates
        // before checking that it lies inside the window's frame.
        QVERIFY(window.geometry().contains(window.lblNote->geometry().translated(window.geometry().topLeft())));
    }

    // The displays of the games shown are said, and said to differ when they
    // do: version 1's games (rate unknown, timed from the paint) beside this
    // version's, and two displays; another difficulty's games do not count.
    void displaysOfTheGamesShownAreSaid_data()
    {
        QTest::addColumn<QByteArray>("oldFile");
        QTest::addColumn<QByteArray>("newFile");
        QTest::addColumn<Difficulty>("shown");
        QTest::addColumn<QString>("said");
        // Each record has the version-1 fields plus two display fields: a refresh rate and a flag.
        // A flag of 1 gives the presentation-report wording and 0 the paint-return wording.
        const auto line = [](char difficulty, const char *display) {
            return QByteArray("2026-12-14T10:00:00Z,") + difficulty + ",1,1,1,5,250,1,0000000d," + display + "\r\n";
        };
        // Two Master records at 60.000 and 59.999 Hz are expected to be reported as a single 60 Hz
        // display.
        const QByteArray presented60 = ReactionHistory::HeaderLine() + line('3', "60.000,1") + line('3', "59.999,1");
        // This has no header of its own, because it is only ever appended after presented60's.
        const QByteArray beginner144 = line('1', "143.998,1");
        const QString reports = QStringLiteral("timed from the display's presentation reports");
        QTest::newRow("one display, presentation reports")
            << QByteArray() << presented60 << Difficulty::Master << "Display: 60 Hz · " + reports;
        QTest::newRow("another difficulty's display not counted")
            << QByteArray() << presented60 + beginner144 << Difficulty::Master << "Display: 60 Hz · " + reports;
        QTest::newRow("two displays") << QByteArray() << presented60 + beginner144 << Difficulty::None
                                      << "Display: 60 to 144 Hz · " + reports;
        // The version-1 fixture records no display, so mixing it with the newer records brings in
        // "some unknown" and the partly/partly timing wording.
        QTest::newRow("version 1's games beside these")
            << Fixture() << presented60 << Difficulty::Master
            << QStringLiteral("Display: 60 Hz, some unknown · timed partly from presentation reports, partly from "
                              "the paint's return");
        QTest::newRow("a known display timed from the paint")
            << QByteArray() << ReactionHistory::HeaderLine() + line('2', "75.000,0") << Difficulty::None
            << QStringLiteral("Display: 75 Hz · timed from the paint's return, up to a frame early");
    }
    void displaysOfTheGamesShownAreSaid()
    {
        QFETCH(QByteArray, oldFile);
        QFETCH(QByteArray, newFile);
        QFETCH(Difficulty, shown);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        // The old file is written only when the row has one, so the other rows test the current
        // file alone.
        if (!oldFile.isEmpty())
            WriteRaw(history.oldPath(), oldFile);
        WriteRaw(history.path(), newFile);
        frmStatistics window(nullptr, *m_store, history, 0, shown);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.lblDisplays->text(), said);
        QVERIFY(window.lblDisplays->isVisible());
        // Every expected wording, including the longest mixed one, must fit within its label.
        const QString spill = Spill(window.lblDisplays, window.lblDisplays->contentsRect());
        QVERIFY2(spill.isEmpty(), qPrintable(spill));
    }

    // Export writes every readable record as CSV where the player chose.
    void exportWritesTheChosenFile()
    {
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        WriteRaw(history.oldPath(), Fixture());
        frmStatistics window(nullptr, *m_store, history, 0, Difficulty::None);
        const QString target = folder.filePath(QStringLiteral("mine.csv"));
        // The prompt is replaced so that no file dialog opens and the export goes straight to the
        // chosen path.
        window.setExportPrompt([&](QWidget *) { return target; });
        QTest::mouseClick(window.cmdExport, Qt::LeftButton);
        const QByteArray csv = ReadAll(target);
        QVERIFY(csv.startsWith(ReactionHistory::CsvHeader()));
        // One header line plus 30 records: 15 + 14 Master and 1 Beginner. The broken line is not
        // exported.
        QCOMPARE(csv.count('\n'), 1 + 30);
        QVERIFY(!csv.contains("broken"));

        // The game's own files are refused, as on the command line, and stay as they were.
        ModalAnswers answers;
        window.setExportPrompt([&](QWidget *) { return history.path(); });
        // The file is read before the attempt so that a byte-for-byte comparison can show the
        // refused export left it untouched.
        const QByteArray before = ReadAll(history.path());
        QTest::mouseClick(window.cmdExport, Qt::LeftButton);
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(answers.messages[0].contains(QStringLiteral("one of Zuppix's own files")));
        QCOMPARE(ReadAll(history.path()), before);
    }
};

} // namespace zuppix::ui

QTEST_MAIN(zuppix::ui::TestStatistics)
#include "test_statistics.moc"
