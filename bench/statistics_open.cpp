// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// How long the Statistics window takes to open on a long history, and the
// memory it takes: reading the file, working out the figures and the first
// paint of the window, with a million recorded reactions (about seven years
// of a game a day). The history is written a line at a time first, so that
// the process's peak memory is the window's.
//
//   bench_statistics [reactions] [screenshot.png]
//       prints the time the window took and the process's peak memory;
//       0 reactions gives the window without a history to compare with
//   bench_statistics --write FOLDER reactions
//       only writes FOLDER/Reactions.v2 (for the export's measure)
#include "storage/ReactionHistory.h"
#include "ui/ImageStore.h"
#include "ui/Look.h"
#include "ui/dialogs/frmStatistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace zuppix;

namespace {

// Games of whole levels, a new game every day, reactions spread like a player's.
bool WriteHistory(const QString &path, qsizetype reactions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QRandomGenerator random(7);
    QByteArray lines = ReactionHistory::HeaderLine();
    qint64 utc = 1600000000;
    quint32 game = 1;
    qsizetype written = 0;
    while (written < reactions) {
        const auto difficulty = static_cast<Difficulty>(1 + game % 3);
        for (int level = 1; level <= LevelCount && written < reactions; ++level) {
            for (int target = 1; target <= TargetsPerLevel(level) && written < reactions; ++target) {
                for (int block = 1; block <= BlocksPerTarget(level); ++block, ++written) {
                    ReactionRecord r;
                    r.utcSeconds = utc++;
                    r.difficulty = difficulty;
                    r.level = qint8(level);
                    r.target = qint8(target);
                    r.blocks = qint8(BlocksPerTarget(level));
                    r.cell = qint8(1 + random.bounded(25));
                    r.reactionMs = random.bounded(50) == 0 ? -1 : 180 + random.bounded(200) + random.bounded(200);
                    r.game = game;
                    r.refreshMilliHz = 60000;
                    r.onset = game::OnsetSource::Presentation;
                    ReactionHistory::AppendCsv(lines, r);
                }
                if (lines.size() > 64 * 1024) {
                    if (file.write(lines) != lines.size())
                        return false;
                    lines.resize(0);
                }
            }
        }
        ++game;
        utc += 86400;
    }
    std::printf("history: %lld reactions, %.1f MB\n", qint64(reactions), (file.size() + lines.size()) / 1e6);
    return file.write(lines) == lines.size();
}

// The most memory the process has held at once, in MB.
double PeakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// The processor time this process has had, in ms: on a busy machine the
// wall-clock time also holds the time it waited for a core.
double CpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--write")
        return WriteHistory(QString::fromLocal8Bit(argv[2]) + u'/' + ReactionHistory::FileName,
                            QByteArray(argv[3]).toLongLong())
            ? 0
            : 1;

    QApplication app(argc, argv);
    ui::LoadFonts();
    const qsizetype reactions = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1'000'000;
    QTemporaryDir folder;
    const ReactionHistory history(folder.path());
    if (!WriteHistory(history.path(), reactions))
        return 1;
    QWidget owner;
    ui::ImageStore store;

    QElapsedTimer clock;
    const double cpuBefore = CpuMs();
    clock.start();
    ui::frmStatistics window(nullptr, store, history, 0, Difficulty::None);
    window.show();
    // Whole window painted once.
    const QPixmap first = window.grab();
    const qint64 openNs = clock.nsecsElapsed();
    const double cpu = CpuMs() - cpuBefore;
    std::printf(
        "Statistics window open and painted: %.0f ms (%.0f ms of processor time; %d games); peak memory %.1f MB\n",
        openNs / 1e6, cpu, window.stats().games, PeakMb());
    if (argc > 2)
        first.save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
