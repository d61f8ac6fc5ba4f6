// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "GameWindow.h"
#include "ModalAnswers.h"

#include "ui/Look.h"
#include "ui/main/frmZuppix.h"

#include <QInputDialog>
#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

namespace zuppix::ui {

namespace {

// The same targets every run: a fixed walk over the cells.
RandomSource FixedWalk()
{
    return [step = 0]() mutable {
        step = (step * 6 + 7) % 25; // every cell once in 25 draws
        return (step + 0.5) / 25;
    };
}

SavedGame Completed(int levels)
{
    SavedGame game;
    game.difficulty = Difficulty::Intermediate;
    game.levels = static_cast<qint16>(levels);
    for (int level = 1; level <= levels; ++level) {
        game.tries[level] = static_cast<qint16>(1 + level % 3);
        game.levelScore[level] = ScoreFor(level, game.tries[level]);
    }
    return game;
}

} // namespace

// The window as the player sees it, at actual size and fitted to a larger
// window, in the states that matter, pixel for pixel against pictures the
// program drew when every cell, marker, ladder entry and line was a widget
// of its own. What animates on its own timer (the blinks, the duck, the
// emblem, the banner) is left out of the comparison.
// ZUPPIX_RECORD_SCREENS=<folder> writes the pictures instead of comparing,
// and each row then fails, since it checked nothing.
class TestScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameWindow> m_w;
    frmZuppix *m_window = nullptr;

    GameController &Game() { return m_w->Game(); }

    void HitTarget(const QList<int> &cells)
    {
        for (int cell : cells)
            Game().hit(cell, game::Clock::now());
    }

    // The central area as drawn, with whatever animates by itself painted over.
    QImage Shown()
    {
        QWidget *client = m_window->centralWidget();
        QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        for (const char *name : {"lblLoser", "lblFinalScore", "imgDuck", "imgClickMe", "Image1", "lblAd"}) {
            auto *widget = m_window->findChild<QWidget *>(QLatin1String(name));
            if (!widget)
                qFatal("no control %s", name);
            QRect area(widget->mapTo(client, QPoint()), widget->size());
            if (qstrcmp(name, "lblAd") == 0) // the whole strip it runs along
                area = QRect(0, area.top(), client->width(), area.height());
            painter.fillRect(area, Qt::magenta);
        }
        return image;
    }

private Q_SLOTS:
    void initTestCase() { LoadFonts(); }

    void init() { m_w = std::make_unique<GameWindow>(FixedWalk()); }

    void cleanup()
    {
        m_window = nullptr;
        m_w.reset();
    }

    void matchesTheWidgetBoard_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("fit");
        for (const char *state : {"start", "five-blocks", "three-levels", "filled-ladder", "lost", "won"}) {
            QTest::addRow("%s, actual size", state) << QString::fromLatin1(state) << false;
            QTest::addRow("%s, fit", state) << QString::fromLatin1(state) << true;
        }
    }
    void matchesTheWidgetBoard()
    {
#ifdef Q_OS_WIN
        QSKIP("The pictures were drawn with FreeType's rendering");
#endif
        QFETCH(QString, state);
        QFETCH(bool, fit);
        m_window = &m_w->Open();
        QList<int> shown;
        connect(&Game(), &GameController::targetShown, this,
                [&shown](const game::TargetInfo &target) { shown = target.cells; });
        m_window->setZoomChoice(fit ? ZoomChoice::Fit() : ZoomChoice::Factor(1.0));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        if (fit) {
            const int menu = m_window->menuBar()->height();
            m_window->resize(1188, 831 + menu);
            QTRY_COMPARE(m_window->centralWidget()->size(), QSize(1188, 831));
        }

        ModalAnswers answers; // the won game's name box and High Scores window
        answers.First<QInputDialog>([](QInputDialog &box) {
            box.setTextValue(QStringLiteral("Ace"));
            box.accept();
        });
        if (state == QLatin1String("five-blocks")) {
            QVERIFY(Game().LoadGame(Completed(12)));
            Game().Play();
            QCOMPARE(shown.size(), 5);
        } else if (state == QLatin1String("three-levels")) {
            QVERIFY(Game().LoadGame(Completed(2)));
            Game().Play();
            for (int target = 1; target <= 4; ++target) {
                HitTarget(shown);
                m_w->game.play->fire();
            }
        } else if (state == QLatin1String("filled-ladder")) {
            QVERIFY(Game().LoadGame(Completed(14)));
        } else if (state == QLatin1String("lost")) {
            QVERIFY(Game().LoadGame(Completed(6)));
            Game().Play();
            HitTarget(shown);
            m_w->game.play->fire();
            HitTarget(shown.mid(1));
            m_w->game.play->fire();
            QCOMPARE(Game().phase(), Phase::Failed);
        } else if (state == QLatin1String("won")) {
            QVERIFY(Game().LoadGame(Completed(14)));
            Game().Play();
            HitTarget(shown);
            m_w->game.play->fire();
            QCOMPARE(Game().phase(), Phase::Won);
        }
        const QImage image = Shown();

        const QString name = QStringLiteral("%1-%2.png").arg(state, fit ? QStringLiteral("fit") : QStringLiteral("1"));
        const QString record = qEnvironmentVariable("ZUPPIX_RECORD_SCREENS");
        if (!record.isEmpty()) {
            // A run that records has compared nothing: it must not pass.
            QVERIFY(image.save(QDir(record).filePath(name)));
            QFAIL(qPrintable(QStringLiteral("recorded as %1, not compared").arg(QDir(record).filePath(name))));
        }
        const QImage expected(QDir(QStringLiteral(ZUPPIX_SCREENS_DIR)).filePath(name));
        QVERIFY2(!expected.isNull(), qPrintable(name));
        QCOMPARE(image.size(), expected.size());
        const QImage want = expected.convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        QPoint first;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != want.pixel(x, y) && differing++ == 0)
                    first = {x, y};
        if (differing) {
            image.save(QDir::temp().filePath(QStringLiteral("zuppix-shown-") + name));
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3; shown as %4")
                                 .arg(differing)
                                 .arg(first.x())
                                 .arg(first.y())
                                 .arg(QDir::temp().filePath(QStringLiteral("zuppix-shown-") + name))));
        }
    }
};

} // namespace zuppix::ui

QTEST_MAIN(zuppix::ui::TestScreens)
#include "test_screens.moc"
