// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// How long the Statistics window takes to open on a long history: reading the
// file, working out the figures and the first paint of the window, with a
// million recorded reactions (about seven years of a game a day).
//
//   bench_statistics [reactions] [screenshot.png]
#include "storage/ReactionHistory.h"
#include "ui/ImageStore.h"
#include "ui/Look.h"
#include "ui/SoundCue.h"
#include "ui/dialogs/frmStatistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using namespace zuppix;

namespace {

// Games of whole levels, a new game every day, reactions spread like a player's.
QByteArray History(qsizetype reactions)
{
    QRandomGenerator random(7);
    QByteArray file = ReactionHistory::HeaderLine();
    file.reserve(reactions * 50);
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
                    ReactionHistory::AppendCsv(file, r);
                }
            }
        }
        ++game;
        utc += 86400;
    }
    return file;
}

class Silent : public ui::SoundCue
{
public:
    void Open(const QString &) override {}
    void Play(ui::Cue) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::LoadFonts();
    const qsizetype reactions = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1'000'000;
    QTemporaryDir folder;
    const ReactionHistory history(folder.path());
    {
        QFile file(history.path());
        if (!file.open(QIODevice::WriteOnly) || file.write(History(reactions)) < 0)
            return 1;
        std::printf("history: %lld reactions, %.1f MB\n", qint64(reactions), file.size() / 1e6);
    }
    Silent sound;
    QWidget owner;
    ui::ImageStore store;

    QElapsedTimer clock;
    clock.start();
    const HistoryContents read = history.Read();
    const qint64 readNs = clock.nsecsElapsed();
    const HistoryStats stats = Summarise(read.records, Difficulty::None, 0);
    const qint64 summaryNs = clock.nsecsElapsed() - readNs;
    std::printf("read %.0f ms (%lld records, %d damaged), figures %.0f ms (%d games)\n", readNs / 1e6,
                qint64(read.records.size()), read.damaged, summaryNs / 1e6, stats.games);

    clock.restart();
    ui::frmStatistics window(nullptr, store, history, 0, Difficulty::None);
    window.show();
    // Whole window painted once.
    const QPixmap first = window.grab();
    const qint64 openNs = clock.nsecsElapsed();
    std::printf("Statistics window open and painted: %.0f ms\n", openNs / 1e6);
    if (argc > 2)
        first.save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
