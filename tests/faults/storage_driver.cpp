// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// Drives the storage code from a process of its own, as a copy of the game
// would, for the tests that need more than one process or one to kill.
//
//   storage_driver copy <folder> <id> <rounds>
//       Reads the scores once (as the game does at start-up), says "ready",
//       waits for a line on stdin, then saves, deletes and enters scores under
//       names starting with <id>, and appends a target's reactions to the
//       history each round; prints "fail ..." for anything refused.
//   storage_driver churn <folder> <seed> [<bytes>]
//       Saves, re-saves, deletes, enters scores and tries to save under the
//       names of the game's own files for ever, saying "op <n>" before each
//       change, "delete <name>" before each deletion, "appended <n>" after
//       each append to the history and "refused <name>" after each refused
//       save, until it is killed.
//       With <bytes>, the disk is nearly full: no file it writes can grow
//       beyond that many bytes.
//   storage_driver export <folder> <target>
//       Exports the history to <target> over and over, saying "ready" first
//       and "exported <n>" after each, until it is killed.

#include "EnterScore.h"
#include "Why.h"

#include "storage/HighScores.h"
#include "storage/HistoryExport.h"
#include "storage/ReactionHistory.h"
#include "storage/SavedGames.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include <sys/resource.h>

using namespace zuppix;

namespace {

GameState Playing(int level)
{
    GameState state;
    state.level = static_cast<qint16>(level);
    for (int k = 1; k < level; ++k) {
        state.tries[k] = 1;
        state.levelScore[k] = ScoreFor(k, 1);
    }
    return state;
}

// One target of `blocks` reactions of game `game`, told apart by its try number.
QList<ReactionRecord> Target(quint32 game, int tryNumber, int blocks)
{
    QList<ReactionRecord> records;
    for (int block = 1; block <= blocks; ++block) {
        ReactionRecord r;
        r.utcSeconds = 1797186935 + tryNumber;
        r.level = 13;
        r.blocks = qint8(blocks);
        r.cell = qint8(block);
        r.reactionMs = 100 + block;
        r.tryNumber = qint16(tryNumber);
        r.game = game;
        records.append(r);
    }
    return records;
}

void Say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

int Copy(const QString &folder, const QString &id, int rounds)
{
    HighScores scores(folder);
    scores.ReadHighScores();
    SavedGames games(folder);
    const ReactionHistory history(folder);
    Say(QStringLiteral("ready"));
    std::string go;
    std::getline(std::cin, go);

    int failures = 0;
    const auto check = [&](const FileResult &result, const QString &what) {
        if (!result.ok) {
            ++failures;
            Say(QStringLiteral("fail %1: %2").arg(what, Why(result)));
        }
    };
    const int scoreBase = id == QStringLiteral("A") ? 12000 : 13000;
    for (int i = 1; i <= rounds; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(id).arg(i);
        check(games.SaveGame(name, Difficulty::Master, Playing(2 + i % 13)), QStringLiteral("save ") + name);
        if (i % 3 == 0) {
            const QString gone = QStringLiteral("%1-%2").arg(id).arg(i - 1);
            check(games.DeleteGame(gone), QStringLiteral("delete ") + gone);
        }
        check(history.Append(Target(id == QStringLiteral("A") ? 0xA : 0xB, i, 5)), QStringLiteral("history %1").arg(i));
        if (i <= 12) {
            const auto difficulty = static_cast<Difficulty>(1 + i % 3);
            check(EnterScore(scores, difficulty, static_cast<qint16>(scoreBase + i), name),
                  QStringLiteral("score ") + name);
        }
    }
    Say(QStringLiteral("done"));
    return failures == 0 ? 0 : 1;
}

int Churn(const QString &folder, quint32 seed, rlim_t fileSizeLimit)
{
    if (fileSizeLimit > 0) {
        // A write past the limit fails with EFBIG, as on a full disk, instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    QRandomGenerator random(seed);
    HighScores scores(folder);
    scores.ReadHighScores();
    SavedGames games(folder);
    const ReactionHistory history(folder);
    // The first change takes over the lock of the copy killed before, so the
    // kills that follow land in the changes themselves.
    games.ReadTable();
    scores.WriteHighScores();
    Say(QStringLiteral("ready"));

    for (int n = 1;; ++n) {
        Say(QStringLiteral("op %1").arg(n));
        int kind = random.bounded(13);
        // Deleting more than saving keeps the table clear of the 100-game limit.
        if (kind >= 3 && kind < 6 && games.fileCount() > 40)
            kind = 6;
        if (kind < 3) {
            games.SaveGame(QStringLiteral("Keeper %1").arg(random.bounded(5)), Difficulty::Intermediate,
                           Playing(2 + random.bounded(13)));
        } else if (kind < 6) {
            games.SaveGame(QStringLiteral("W%1-%2").arg(seed).arg(n), Difficulty::Beginner,
                           Playing(2 + random.bounded(13)));
        } else if (kind < 8) {
            games.ReadTable();
            QStringList own;
            for (const QString &name : games.fileNames())
                if (name.startsWith(u'W'))
                    own.append(name);
            if (own.isEmpty())
                continue;
            const QString gone = own.at(random.bounded(int(own.size())));
            Say(QStringLiteral("delete ") + gone);
            games.DeleteGame(gone);
        } else if (kind == 12) {
            // Never saved: the history and the tables stay theirs whenever the kill comes.
            static const QStringList reserved = {QStringLiteral("Reactions"), QStringLiteral("reactions"),
                                                 QStringLiteral("HighScores"), QStringLiteral("FILETABLE")};
            const QString name = reserved.at(random.bounded(int(reserved.size())));
            if (games.SaveGame(name, Difficulty::Master, Playing(2 + random.bounded(13))).problem
                == FileProblem::NameOwnFile)
                Say(QStringLiteral("refused ") + name);
        } else if (kind >= 10) {
            if (history.Append(Target(seed, n, 1 + random.bounded(5))).ok)
                Say(QStringLiteral("appended %1").arg(n));
        } else if (kind < 9) {
            EnterScore(scores, static_cast<Difficulty>(1 + random.bounded(3)),
                       static_cast<qint16>(12000 + random.bounded(9001)), QStringLiteral("Kill %1").arg(n));
        } else {
            scores.ResetTables(static_cast<ResetScope>(random.bounded(4)));
        }
    }
}

int Export(const QString &folder, const QString &target)
{
    const ReactionHistory history(folder);
    Say(QStringLiteral("ready"));
    for (int n = 1;; ++n) {
        const ExportResult exported = ExportHistory(history, target);
        if (!exported.result.ok) {
            Say(QStringLiteral("fail export: ") + Why(exported.result));
            return 1;
        }
        Say(QStringLiteral("exported %1").arg(n));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QStringLiteral("copy"))
        return Copy(args[2], args[3], args[4].toInt());
    if (args.size() == 4 && args[1] == QStringLiteral("export"))
        return Export(args[2], args[3]);
    if ((args.size() == 4 || args.size() == 5) && args[1] == QStringLiteral("churn"))
        return Churn(args[2], args[3].toUInt(), args.size() == 5 ? args[4].toULong() : 0);
    std::fputs("usage: storage_driver copy <folder> <id> <rounds> | churn <folder> <seed> [<bytes>]"
               " | export <folder> <target>\n",
               stderr);
    return 2;
}
