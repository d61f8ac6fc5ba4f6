// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "Ink.h"
#include "ManualTimer.h"
#include "RecordingSoundCue.h"

#include "ui/main/frmZuppix.h"

#include <QAccessible>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zuppix::ui {

// The main window as the window tests drive it: a temporary data folder with
// the installed top-ten tables, a recording sound cue, a controller on timers
// the test fires, and the window over them. Controls are found by their
// control names; the painted board is read as a screen reader reads it, and by
// its pixels.
class GameWindow
{
public:
    explicit GameWindow(RandomSource random = {})
        : m_scores(
            QFile::copy(QStringLiteral(ZUPPIX_DEFAULT_SCORES), folder.filePath(QStringLiteral("HighScores.dat"))))
        , game(folder.path(), std::move(random))
    {
        if (!m_scores)
            qFatal("cannot copy the top-ten tables");
    }
    ~GameWindow() { window.reset(); }

    // A (new) window over the controller; the test shows it.
    frmZuppix &Open()
    {
        window.reset();
        window = NewWindow(game);
        return *window;
    }
    std::unique_ptr<frmZuppix> NewWindow(ManualGame &other)
    {
        return std::make_unique<frmZuppix>(ProgramFolders {folder.path(), folder.path()}, sound, *other.controller);
    }

    GameController &Game() { return *game.controller; }
    QString FilePath(const QString &name) const { return folder.filePath(name); }

    template<class T>
    T *Control(const QString &name) const
    {
        T *control = window->findChild<T *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    template<class T>
    T *Control(const char *name, int index) const
    {
        return Control<T>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    }

    // One of the window's running animation timers (tmrWinner, tmrAnim...),
    // taken over: it stays active but ticks only when the test calls Tick.
    QTimer *Hold(const char *name) const
    {
        auto *timer = Control<QTimer>(QString::fromLatin1(name));
        if (!timer->isActive())
            qFatal("%s is not running", name);
        timer->setInterval(std::chrono::hours(1));
        return timer;
    }
    static void Tick(QTimer *timer) { QMetaObject::invokeMethod(timer, "timeout"); }

    // The board's part of the given accessible name: "Cell 13", "Level 2
    // tries", "Level 2 score", "Level 3", "Level 4 target 5".
    QAccessibleInterface *Box(const QString &name) const
    {
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Control<QWidget>(QStringLiteral("board")));
        for (int i = 0; i < board->childCount(); ++i) {
            QAccessibleInterface *box = board->child(i);
            if (box->text(QAccessible::Name) == name)
                return box;
        }
        qFatal("no box %s on the board", qPrintable(name));
    }
    static QString CellName(int index) { return QStringLiteral("Cell %1").arg(index + 1); }
    static QString MarkerName(int level, int target)
    {
        return QStringLiteral("Level %1 target %2").arg(level).arg(target);
    }
    bool Shown(const QString &name) const { return !Box(name)->state().invisible; }
    // What a ladder entry shows: empty while its caption is black on black.
    QString Value(const QString &name) const { return Box(name)->text(QAccessible::Value); }

    // Cells 0..24 with a block shown.
    QList<int> ShownCells() const
    {
        QList<int> cells;
        for (int i = 0; i < CellCount; ++i)
            if (Shown(CellName(i)))
                cells.append(i);
        return cells;
    }

    // The colour that fills most of a box as drawn (its edge and caption are thinner).
    QColor Fill(const QString &name) const
    {
        QWidget *client = window->centralWidget();
        const QRect box = Box(name)->rect();
        const QImage image = Screenshot(client).copy(QRect(client->mapFromGlobal(box.topLeft()), box.size()));
        QHash<QRgb, int> count;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++count[image.pixel(x, y)];
        QRgb most = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.value() > count.value(most))
                most = it.key();
        return QColor(most);
    }

    // A mouse-down where the player sees cell i, on whatever lies there.
    void PressCell(int i, Qt::MouseButton button = Qt::LeftButton) const
    {
        const QPoint centre = Box(CellName(i))->rect().center();
        QWidget *client = window->centralWidget();
        QWidget *target = client->childAt(client->mapFromGlobal(centre));
        if (!target)
            target = client;
        QTest::mousePress(target, button, {}, target->mapFromGlobal(centre));
    }

    QTemporaryDir folder;
    RecordingSoundCue sound;

private:
    bool m_scores;

public:
    ManualGame game;
    std::unique_ptr<frmZuppix> window;
};

} // namespace zuppix::ui
