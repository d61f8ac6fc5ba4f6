// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/frmStatistics.h"

#include "ui/Controls.h"
#include "ui/FileMessages.h"
#include "ui/ImageStore.h"
#include "ui/Look.h"
#include "ui/dialogs/ReactionChart.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

namespace zuppix::ui {

namespace {

using namespace Colors;

LabelLook Look(Bgr text, const QFont &font, bool centred = false)
{
    return {Color(text), std::nullopt, font, centred, false};
}

QString Ms(int ms)
{
    return ms < 0 ? QStringLiteral("none yet") : QStringLiteral("%1 ms").arg(ms);
}

QString Percent(double rate)
{
    return QStringLiteral("%1%").arg(rate * 100, 0, 'f', 1);
}

QString SummaryText(const QString &what, const ReactionSummary &summary)
{
    if (summary.hits + summary.misses == 0)
        return QStringLiteral("%1: no reactions yet").arg(what);
    return QStringLiteral("%1: median %2,  90th percentile %3,  hit rate %4")
        .arg(what, Ms(summary.median), Ms(summary.p90), Percent(summary.hitRate()));
}

QString AskExportFile(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Reaction History"),
                                        QDir::home().filePath(QStringLiteral("zuppix-reactions.csv")),
                                        QStringLiteral("CSV files (*.csv);;All files (*)"));
}

} // namespace

frmStatistics::frmStatistics(QWidget *parent, ImageStore &store, const ReactionHistory &history, quint32 currentGame,
                             Difficulty shown, const FileResult &writeProblem)
    : GameDialog(parent)
    , m_history(history.Read())
    , m_historyPath(history.path())
    , m_currentGame(currentGame)
    , m_exportPrompt(AskExportFile)
{
    const ZoomChoice zoom = BeginInfoWindow(QStringLiteral("Zuppix Statistics"));

    Image1 = new Image(this, Twips(360, 120, 480, 480), false);
    Image1->setPixmap(ImageStore::ProgramIcon());
    lblHeader = new Label(this, Twips(2400, 120, 7080, 435), QStringLiteral("Your Reaction Times"),
                          Look(Yellow, Font(Face::Serif, 13.5), true));

    const QFont options = Font(Face::SansSerif, 9.75);
    m_showGroup = new QButtonGroup(this);
    const QStringList captions = {QStringLiteral("All"), QStringLiteral("Beginner"), QStringLiteral("Intermediate"),
                                  QStringLiteral("Master")};
    for (int i = 0; i <= DifficultyCount; ++i) {
        optShow[size_t(i)] = new OptionButton(this, Twips(1560 + 2400 * i, 720, 2160, 315), captions[i], options,
                                              Color(LightGrey));
        m_showGroup->addButton(optShow[size_t(i)], i);
    }
    connect(m_showGroup, &QButtonGroup::idClicked, this,
            [this](int id) { ShowDifficulty(static_cast<Difficulty>(id)); });

    chrHistogram = new ReactionChart(this, Twips(240, 1200, 5580, 3600), ReactionChart::Kind::Histogram);
    chrProgress = new ReactionChart(this, Twips(6060, 1200, 5580, 3600), ReactionChart::Kind::Progress);
    m_progressGroup = new QButtonGroup(this);
    optByGame = new OptionButton(this, Twips(7200, 4860, 1680, 315), QStringLiteral("By game"), options, Color(LightGrey));
    optByDay = new OptionButton(this, Twips(9120, 4860, 1680, 315), QStringLiteral("By day"), options, Color(LightGrey));
    m_progressGroup->addButton(optByGame, 0);
    m_progressGroup->addButton(optByDay, 1);
    optByGame->setChecked(true);
    connect(m_progressGroup, &QButtonGroup::idClicked, this, [this](int id) { ShowByDay(id == 1); });

    lblEmpty = new Label(this, Twips(1200, 2400, 9480, 1200), QString(), Look(White, Font(Face::SansSerif, 12), true));
    lblEmpty->setWordWrap(true);

    const QFont figures = Font(Face::SansSerif, 9.75);
    lblBests = new Label(this, Twips(480, 5400, 10920, 300), QString(), Look(LevelColor(1), figures));
    lblCounts = new Label(this, Twips(480, 5760, 10920, 300), QString(), Look(LevelColor(13), figures));
    lblThisGame = new Label(this, Twips(480, 6120, 10920, 300), QString(), Look(LevelColor(10), figures));
    lblAllTime = new Label(this, Twips(480, 6480, 10920, 300), QString(), Look(LevelColor(7), figures));
    lblNote = new Label(this, Twips(480, 6840, 10920, 300), QString(), Look(Red, figures));
    lblWhere = new Label(this, Twips(480, 7200, 10920, 495), QString(), Look(Grey, Font(Face::SansSerif, 8.25, false)));
    lblWhere->setWordWrap(true);
    lblWhere->setText(m_historyPath.isEmpty()
                          ? QStringLiteral("With no data folder nothing is recorded.")
                          : QStringLiteral("Recorded in %1. Nothing of it leaves this computer.")
                                .arg(QDir::toNativeSeparators(m_historyPath)));

    QStringList notes;
    if (m_history.damaged > 0)
        notes.append(QStringLiteral("%1 damaged lines of the history were skipped.").arg(m_history.damaged));
    if (!m_history.result.ok)
        notes.append(FailureMessage(m_history.result).simplified());
    if (!writeProblem.ok)
        notes.append(QStringLiteral("Recent reactions could not be kept: %1").arg(FailureMessage(writeProblem).simplified()));
    lblNote->setText(notes.join(QLatin1Char(' ')));
    lblNote->setVisible(!notes.isEmpty());

    cmdExport = new Button(this, Twips(3600, 7800, 1935, 495), QStringLiteral("Export..."), figures, Color(LevelColor(13)));
    cmdClose = new Button(this, Twips(6360, 7800, 1935, 495), QStringLiteral("Close"), figures, Color(Red));
    cmdExport->setAccessibleDescription(QStringLiteral("Save every recorded reaction as a CSV file"));
    connect(cmdExport, &QPushButton::clicked, this, &frmStatistics::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmStatistics::cmdClose_Click);

    EndInfoWindow(store, Image1, zoom);

    const int shownIndex = static_cast<int>(shown);
    optShow[size_t(qBound(0, shownIndex, DifficultyCount))]->setChecked(true);
    m_difficulty = static_cast<Difficulty>(qBound(0, shownIndex, DifficultyCount));
    Refresh();
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::ShowDifficulty(Difficulty difficulty)
{
    m_difficulty = difficulty;
    optShow[size_t(difficulty)]->setChecked(true);
    Refresh();
}

void frmStatistics::ShowByDay(bool byDay)
{
    m_byDay = byDay;
    (byDay ? optByDay : optByGame)->setChecked(true);
    chrProgress->setStats(m_stats, m_byDay);
}

void frmStatistics::Refresh()
{
    m_stats = Summarise(m_history.records, m_difficulty, m_currentGame);
    const bool empty = m_stats.allTime.hits + m_stats.allTime.misses == 0;
    chrHistogram->setStats(m_stats, m_byDay);
    chrProgress->setStats(m_stats, m_byDay);
    for (QWidget *widget : {static_cast<QWidget *>(chrHistogram), static_cast<QWidget *>(chrProgress),
                            static_cast<QWidget *>(optByGame), static_cast<QWidget *>(optByDay),
                            static_cast<QWidget *>(lblBests), static_cast<QWidget *>(lblCounts),
                            static_cast<QWidget *>(lblThisGame), static_cast<QWidget *>(lblAllTime)})
        widget->setVisible(!empty);
    lblEmpty->setVisible(empty);
    cmdExport->setEnabled(!m_history.records.isEmpty());
    if (empty) {
        lblEmpty->setText(m_history.records.isEmpty()
                              ? QStringLiteral("No reactions recorded yet. Choose a difficulty and click Play: every "
                                               "block you click is timed, and your times show here.")
                              : QStringLiteral("No reactions at this difficulty yet. Play a game at it, or choose "
                                               "All to see every difficulty."));
        return;
    }

    const QLocale locale;
    QString bestGame = Ms(m_stats.bestGameMedian);
    if (m_stats.bestGameMedian >= 0)
        bestGame += QStringLiteral(" (%1)").arg(
            locale.toString(QDateTime::fromSecsSinceEpoch(m_stats.bestGameUtc).date(), QLocale::ShortFormat));
    lblBests->setText(QStringLiteral("Fastest reaction: %1     Best game median: %2     Best level: %3")
                          .arg(Ms(m_stats.fastest), bestGame,
                               m_stats.bestLevel > 0 ? QString::number(m_stats.bestLevel) : QStringLiteral("none yet")));
    lblCounts->setText(QStringLiteral("Games: %1     Targets: %2     Hits: %3     Misses: %4     Hit rate: %5")
                           .arg(m_stats.games)
                           .arg(m_stats.targets)
                           .arg(m_stats.allTime.hits)
                           .arg(m_stats.allTime.misses)
                           .arg(Percent(m_stats.allTime.hitRate())));
    lblThisGame->setText(SummaryText(QStringLiteral("This game"), m_stats.thisGame));
    lblAllTime->setText(SummaryText(QStringLiteral("All time"), m_stats.allTime));
}

void frmStatistics::cmdExport_Click()
{
    const QString path = m_exportPrompt(this);
    if (path.isEmpty())
        return;
    if (const FileResult written = ReactionHistory::ExportCsv(m_history.records, path); !written.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(written));
}

void frmStatistics::cmdClose_Click()
{
    close();
}

} // namespace zuppix::ui
