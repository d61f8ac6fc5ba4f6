// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/frmStatistics.h"

#include "storage/HistoryExport.h"
#include "ui/FileMessages.h"
#include "ui/ImageStore.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/dialogs/ReactionChart.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/OptionButton.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

#include <cmath>

namespace zuppix::ui {

namespace {

using namespace Colors;

// Labels here set only a text colour, a font and the centring. The second member is always
// std::nullopt and the last flag is always false; a label is left-aligned unless centred is
// passed.
LabelLook Look(Bgr text, const QFont &font, bool centred = false)
{
    return {Color(text), std::nullopt, font, centred, false};
}

// A negative time means there is no value yet: -1 gives "none yet", while 1234 gives "1,234 ms" in
// an English locale.
QString Ms(int ms)
{
    return ms < 0 ? frmStatistics::tr("none yet") : frmStatistics::tr("%1 ms").arg(QLocale().toString(ms));
}

// The rate is a fraction, so 0.875 becomes 87.5 and reads "87.5%", always with one decimal.
QString Percent(double rate)
{
    //: A hit rate; the number is already written in the player's locale.
    return frmStatistics::tr("%1%").arg(QLocale().toString(rate * 100, 'f', 1));
}

QString SummaryText(const QString &what, const ReactionSummary &summary)
{
    // With no hits and no misses there is nothing to summarise, so the whole line becomes one "no
    // reactions yet" note instead of "none yet" in each field.
    if (summary.hits + summary.misses == 0)
        return frmStatistics::tr("%1: no reactions yet").arg(what);
    return frmStatistics::tr("%1: median %2,  90th percentile %3,  hit rate %4")
        .arg(what, Ms(summary.median), Ms(summary.p90), Percent(summary.hitRate()));
}

// A refresh rate to a hundredth of a hertz, without trailing zeros: "60", "59.95".
QString Hz(quint32 milliHz)
{
    // Dividing by 10, rounding and dividing by 100 keeps hundredths of a hertz. For example, 59950
    // gives 5995, then 59.95; 60000 and 59996 both give 6000, then "60", because the shortest form
    // drops trailing zeros.
    return QLocale().toString(std::round(milliHz / 10.0) / 100.0, 'g', QLocale::FloatingPointShortest);
}

// The displays the shown blocks were played on and how their onsets were
// taken, saying so when they differ.
QString DisplaysText(const HistoryStats::Displays &displays)
{
    // The two rates are compared after formatting, so 59996 and 60000 mHz read as one "60 Hz"
    // rather than "60 to 60 Hz".
    QString rate;
    if (displays.knownRate == 0)
        rate = frmStatistics::tr("refresh rate unknown");
    else if (Hz(displays.lowestMilliHz) == Hz(displays.highestMilliHz))
        rate = frmStatistics::tr("%1 Hz").arg(Hz(displays.lowestMilliHz));
    else
        rate = frmStatistics::tr("%1 to %2 Hz").arg(Hz(displays.lowestMilliHz), Hz(displays.highestMilliHz));
    // The "some unknown" suffix is added only when both counts are above zero. A history with no
    // known rate at all is already covered by the first branch, which never reads the lowest or
    // highest value.
    if (displays.knownRate > 0 && displays.unknownRate > 0)
        rate = frmStatistics::tr("%1, some unknown").arg(rate);
    QString source;
    // The painted count is tested first, so when both counts are zero the presentation-report
    // wording is chosen.
    if (displays.painted == 0)
        source = frmStatistics::tr("timed from the display's presentation reports");
    else if (displays.presented == 0)
        source = frmStatistics::tr("timed from the paint's return, up to a frame early");
    else
        source = frmStatistics::tr("timed partly from presentation reports, partly from the paint's return");
    //: The display's refresh rate, then where the targets' onsets came from.
    return frmStatistics::tr("Display: %1 · %2").arg(rate, source);
}

QString AskExportFile(QWidget *parent)
{
    // The dialog offers zuppix-reactions.csv in the home folder. Cancelling returns an empty
    // string, which cmdExport_Click treats as nothing to do.
    return QFileDialog::getSaveFileName(parent, frmStatistics::tr("Export Reaction History"),
                                        QDir::home().filePath(QStringLiteral("zuppix-reactions.csv")),
                                        frmStatistics::tr("CSV files (*.csv);;All files (*)"));
}

} // namespace

// The history is summarised once, for currentGame, into m_figures, and Refresh reads from it
// afterwards. The export prompt is held in a member, so cmdExport_Click calls through
// m_exportPrompt rather than AskExportFile directly.
frmStatistics::frmStatistics(QWidget *parent, ImageStore &store, const ReactionHistory &history, quint32 currentGame,
                             Difficulty shown, const FileResult &writeProblem)
    : GameDialog(parent)
    , m_history(history)
    , m_figures(SummariseHistory(history, currentGame))
    , m_exportPrompt(AskExportFile)
{
    const ZoomChoice zoom = BeginInfoWindow(tr("Zuppix Statistics"));

    Image1 = new Image(this, Twips(360, 120, 480, 480), false);
    Image1->setPixmap(ImageStore::ProgramIcon());
    lblHeader = new Label(this, Twips(2400, 120, 7080, 435), tr("Your Reaction Times"),
                          Look(Yellow, Font(Face::Serif, 13.5), true));

    const QFont options = Font(Face::SansSerif, 9.75);
    // The loop runs to DifficultyCount inclusive, so captions and optShow need DifficultyCount + 1
    // entries. Each button's id is its index, with All at 0, and the buttons step 2400 twips
    // apart.
    m_showGroup = new QButtonGroup(this);
    const QStringList captions = {tr("All"), tr("Beginner"), tr("Intermediate"), tr("Master")};
    for (int i = 0; i <= DifficultyCount; ++i) {
        optShow[size_t(i)] = new OptionButton(this, Twips(1560 + 2400 * i, 720, 2160, 315), captions[i], options,
                                              Color(LightGrey));
        m_showGroup->addButton(optShow[size_t(i)], i);
    }
    // The clicked id is cast straight to Difficulty, so the id order must match the Difficulty
    // values.
    connect(m_showGroup, &QButtonGroup::idClicked, this,
            [this](int id) { ShowDifficulty(static_cast<Difficulty>(id)); });

    chrHistogram = new ReactionChart(this, Twips(240, 1200, 5580, 3120), ReactionChart::Kind::Histogram);
    chrProgress = new ReactionChart(this, Twips(6060, 1200, 5580, 3120), ReactionChart::Kind::Progress);
    m_progressGroup = new QButtonGroup(this);
    optByGame = new OptionButton(this, Twips(7200, 4380, 1680, 315), tr("By game"), options, Color(LightGrey));
    optByDay = new OptionButton(this, Twips(9120, 4380, 1680, 315), tr("By day"), options, Color(LightGrey));
    m_progressGroup->addButton(optByGame, 0);
    m_progressGroup->addButton(optByDay, 1);
    optByGame->setChecked(true);
    // Only id 1, optByDay, selects the by-day view; any other id means by game.
    connect(m_progressGroup, &QButtonGroup::idClicked, this, [this](int id) { ShowByDay(id == 1); });

    // Two lines: displays that differ are said so, and why.
    lblDisplays = new Label(this, Twips(240, 4350, 6840, 420), QString(),
                            Look(Grey, Font(Face::SansSerif, 8.25, false)));
    lblDisplays->setWordWrap(true);

    // lblEmpty sits over the chart area and is shown instead of the charts and figures when the
    // shown set has no reactions.
    lblEmpty = new Label(this, Twips(1200, 2400, 9480, 1200), QString(), Look(White, Font(Face::SansSerif, 12), true));
    lblEmpty->setWordWrap(true);

    const QFont figures = Font(Face::SansSerif, 9.75);
    lblBests = new Label(this, Twips(480, 4800, 10920, 300), QString(), Look(LevelColor(1), figures));
    lblCounts = new Label(this, Twips(480, 5160, 10920, 300), QString(), Look(LevelColor(13), figures));
    lblThisGame = new Label(this, Twips(480, 5520, 10920, 300), QString(), Look(LevelColor(10), figures));
    lblAllTime = new Label(this, Twips(480, 5880, 10920, 300), QString(), Look(LevelColor(7), figures));
    // Four lines: a note names a file and a cause, and is never cut short.
    lblNote = new Label(this, Twips(480, 6240, 10920, 960), QString(), Look(Red, figures));
    lblNote->setWordWrap(true);
    lblWhere = new Label(this, Twips(480, 7230, 10920, 495), QString(), Look(Grey, Font(Face::SansSerif, 8.25, false)));
    lblWhere->setWordWrap(true);
    // An empty path means there is no data folder; otherwise the note shows the path with the
    // platform's separators.
    lblWhere->setText(m_history.path().isEmpty() ? tr("With no data folder nothing is recorded.")
                                                 : tr("Recorded in %1. Nothing of it leaves this computer.")
                                                       .arg(QDir::toNativeSeparators(m_history.path())));

    const HistoryScan &read = m_figures.read;
    // Notes from reading the history and from the last write are joined with spaces into one
    // wrapped label, which is hidden when there are none.
    QStringList notes;
    if (read.damaged > 0)
        notes.append(tr("%Ln damaged lines of the history were skipped.", nullptr, read.damaged));
    if (!read.result.ok)
        notes.append(FailureMessage(read.result).simplified());
    if (read.header == HistoryHeader::Damaged)
        notes.append(tr("The history does not begin as Zuppix's histories do: it will be kept aside, "
                        "and a new one begun, when the next reaction is recorded."));
    // When the write failed because the history is newer, the write-problem note below already
    // says so. The separate Newer-header note is then left out so the cause is not given twice.
    const bool newerTold = !writeProblem.ok && writeProblem.cause == FileCause::NewerVersion;
    if (read.header == HistoryHeader::Newer && !newerTold)
        notes.append(tr("The history was written by a newer version of Zuppix: what this version can "
                        "read is shown, and no reactions are added to it."));
    if (!writeProblem.ok)
        notes.append(tr("Recent reactions could not be kept: %1").arg(FailureMessage(writeProblem).simplified()));
    lblNote->setText(notes.join(QLatin1Char(' ')));
    lblNote->setVisible(!notes.isEmpty());

    cmdExport = new Button(this, Twips(3600, 7800, 1935, 495), tr("Export..."), figures, Color(LevelColor(13)));
    cmdClose = new Button(this, Twips(6360, 7800, 1935, 495), tr("Close"), figures, Color(Red));
    cmdExport->setAccessibleDescription(tr("Save every recorded reaction as a CSV file"));
    connect(cmdExport, &QPushButton::clicked, this, &frmStatistics::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmStatistics::cmdClose_Click);

    EndInfoWindow(store, Image1, zoom);

    const int shownIndex = static_cast<int>(shown);
    // The shown value is clamped to 0..DifficultyCount before indexing optShow, so -1 selects All
    // and an over-large value selects the last button. The same clamp on the next line keeps
    // m_difficulty in step with the checked button.
    optShow[size_t(qBound(0, shownIndex, DifficultyCount))]->setChecked(true);
    m_difficulty = static_cast<Difficulty>(qBound(0, shownIndex, DifficultyCount));
    // Refresh comes last because it touches every chart, label and button made above.
    Refresh();
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::ShowDifficulty(Difficulty difficulty)
{
    m_difficulty = difficulty;
    // Checking the button here keeps the group in step even when ShowDifficulty is called from
    // code rather than by a click.
    optShow[size_t(difficulty)]->setChecked(true);
    Refresh();
}

void frmStatistics::ShowByDay(bool byDay)
{
    m_byDay = byDay;
    (byDay ? optByDay : optByGame)->setChecked(true);
    // Only the progress chart gets the new mode. The histogram keeps the mode it was last given by
    // Refresh.
    chrProgress->setStats(stats(), m_byDay);
}

void frmStatistics::Refresh()
{
    const HistoryStats &figures = stats();
    // An empty view means the figures from stats() hold neither a hit nor a miss.
    const bool empty = figures.allTime.hits + figures.allTime.misses == 0;
    chrHistogram->setStats(figures, m_byDay);
    chrProgress->setStats(figures, m_byDay);
    // Both charts are fed before visibility is decided, so they already hold the current figures
    // when they are shown again.
    for (QWidget *widget :
         {static_cast<QWidget *>(chrHistogram), static_cast<QWidget *>(chrProgress), static_cast<QWidget *>(optByGame),
          static_cast<QWidget *>(optByDay), static_cast<QWidget *>(lblDisplays), static_cast<QWidget *>(lblBests),
          static_cast<QWidget *>(lblCounts), static_cast<QWidget *>(lblThisGame), static_cast<QWidget *>(lblAllTime)})
        widget->setVisible(!empty);
    lblEmpty->setVisible(empty);
    // The nothing flag counts records in the whole history, not the shown difficulty. Export
    // therefore stays enabled when only the shown difficulty is empty.
    const bool nothing = m_figures.read.recordCount == 0;
    cmdExport->setEnabled(!nothing);
    if (empty) {
        lblEmpty->setText(nothing ? tr("No reactions recorded yet. Choose a difficulty and click Play: every "
                                       "block you click is timed, and your times show here.")
                                  : tr("No reactions at this difficulty yet. Play a game at it, or choose "
                                       "All to see every difficulty."));
        // The early return leaves the hidden labels with their earlier texts, since they are not
        // visible.
        return;
    }

    const QLocale locale;
    QString bestGame = Ms(figures.bestGameMedian);
    // A best game exists only when its median is not negative. Its time is in seconds since the
    // epoch and is shown as a short local date after the median.
    if (figures.bestGameMedian >= 0)
        bestGame += QStringLiteral(" (%1)").arg(
            locale.toString(QDateTime::fromSecsSinceEpoch(figures.bestGameUtc).date(), QLocale::ShortFormat));
    lblBests->setText(tr("Fastest reaction: %1     Best game median: %2     Best level: %3")
                          .arg(Ms(figures.fastest), bestGame,
                               figures.bestLevel > 0 ? locale.toString(figures.bestLevel) : tr("none yet")));
    lblCounts->setText(tr("Games: %1     Targets: %2     Hits: %3     Misses: %4     Hit rate: %5")
                           .arg(locale.toString(figures.games), locale.toString(figures.targets),
                                locale.toString(figures.allTime.hits), locale.toString(figures.allTime.misses),
                                Percent(figures.allTime.hitRate())));
    lblThisGame->setText(SummaryText(tr("This game"), figures.thisGame));
    lblDisplays->setText(DisplaysText(figures.displays));
    lblAllTime->setText(SummaryText(tr("All time"), figures.allTime));
}

void frmStatistics::cmdExport_Click()
{
    // An empty path, from a cancelled dialog, ends the export without any message.
    const QString path = m_exportPrompt(this);
    if (path.isEmpty())
        return;
    // Only a failure is reported, with the full FailureMessage text; the notes in the window use
    // the simplified form instead.
    if (const ExportResult exported = ExportHistory(m_history, path); !exported.result.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(exported.result));
}

void frmStatistics::cmdClose_Click()
{
    close();
}

} // namespace zuppix::ui
