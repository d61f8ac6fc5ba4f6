// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ManualTimer.h"
#include "RecordingSoundCue.h"
#include "SavedGameOf.h"

#include "control/GameController.h"
#include "control/SoundCues.h"

#include <QTest>

#include <functional>

using namespace zuppix;
using game::Clock;

namespace {
const QString Clips = QStringLiteral("/clips");
}

class TestSoundCues;
Q_DECLARE_METATYPE(std::function<void(TestSoundCues &)>)
Q_DECLARE_METATYPE(QList<zuppix::Cue>)

// Which clip the game asks for at each moment, heard on a player that records.
class TestSoundCues : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualGame> m_game;
    std::unique_ptr<RecordingSoundCue> m_player;
    std::unique_ptr<SoundCues> m_cues;
    QList<int> m_shown;

    GameController &Controller() { return *m_game->controller; }

    void Start(bool on)
    {
        m_game = std::make_unique<ManualGame>(QString());
        m_player = std::make_unique<RecordingSoundCue>();
        m_cues = std::make_unique<SoundCues>(Controller(), *m_player, Clips, on);
        // The view paints each target at once.
        connect(&Controller(), &GameController::targetShown, this, [this](const game::TargetInfo &target) {
            m_shown = target.cells;
            Controller().targetOnScreen(Clock::now());
        });
        Controller().NewGame();
    }

    // Every target of the current level hit in time.
    void ClearLevel()
    {
        const int level = Controller().state().level;
        for (int target = 1; target <= TargetsPerLevel(level); ++target) {
            for (int cell : m_shown)
                Controller().hit(cell, Clock::now());
            m_game->play->fire();
        }
    }

    void PlayLevels(int levels)
    {
        Controller().ChooseDifficulty(Difficulty::Beginner);
        Controller().Play();
        for (int level = 1; level <= levels; ++level) {
            ClearLevel();
            if (level < LevelCount) {
                Controller().Continue();
                m_game->quiet->fire();
            }
        }
    }

private Q_SLOTS:
    void init() { Start(true); }
    void cleanup()
    {
        m_cues.reset();
        m_game.reset();
    }

    // Start-up opens the clips and plays the start-up clip; New Game does
    // both again.
    void newGameOpensAndGreets()
    {
        QCOMPARE(m_player->openedFrom, QStringList({Clips}));
        QCOMPARE(m_player->played, QList<Cue>({Cue::StartUp}));
        Controller().NewGame();
        QCOMPARE(m_player->openedFrom, QStringList({Clips, Clips}));
        QCOMPARE(m_player->played, QList<Cue>({Cue::StartUp, Cue::StartUp}));
    }

    void eachMomentHasItsClip_data()
    {
        QTest::addColumn<std::function<void(TestSoundCues &)>>("act");
        QTest::addColumn<QList<Cue>>("heard");
        QTest::addColumn<int>("beeps");
        using Act = std::function<void(TestSoundCues &)>;
        QTest::newRow("a difficulty chosen")
            << Act([](TestSoundCues &t) { t.Controller().ChooseDifficulty(Difficulty::Master); })
            << QList<Cue>({Cue::Difficulty}) << 0;
        QTest::newRow("Restart") << Act([](TestSoundCues &t) {
            t.PlayLevels(1);
            t.Controller().Restart();
        }) << QList<Cue>({Cue::Difficulty, Cue::LevelCompleted, Cue::Restart})
                                 << 1;
        // Each level but the last: its clip, then after Continue the beep.
        QTest::newRow("three levels") << Act([](TestSoundCues &t) {
            t.PlayLevels(3);
        }) << QList<Cue>({Cue::Difficulty, Cue::LevelCompleted, Cue::LevelCompleted, Cue::LevelCompleted})
                                      << 3;
        QList<Cue> won {Cue::Difficulty};
        won += QList<Cue>(LevelCount - 1, Cue::LevelCompleted);
        won += Cue::GameWon;
        QTest::newRow("the last level has the game-won clip only")
            << Act([](TestSoundCues &t) { t.PlayLevels(LevelCount); }) << won << LevelCount - 1;
        QTest::newRow("a level lost is silent") << Act([](TestSoundCues &t) {
            t.Controller().ChooseDifficulty(Difficulty::Beginner);
            t.Controller().Play();
            t.m_game->play->fire();
            t.Controller().Repeat();
        }) << QList<Cue>({Cue::Difficulty}) << 0;
        // The load selects its difficulty silently; its clip waits for the window.
        QTest::newRow("a load, heard once its window has closed") << Act([](TestSoundCues &t) {
            QVERIFY(t.Controller().LoadGame(GameOf(Difficulty::Master, 2)));
            QVERIFY(t.m_player->played.isEmpty());
            t.m_cues->LoadWindowClosed();
            t.m_cues->LoadWindowClosed();
        }) << QList<Cue>({Cue::Difficulty}) << 0;
        QTest::newRow("the load window closed with nothing loaded")
            << Act([](TestSoundCues &t) { t.m_cues->LoadWindowClosed(); }) << QList<Cue>() << 0;
        QTest::newRow("the duck, through the cues")
            << Act([](TestSoundCues &t) { t.m_cues->Play(Cue::Duck); }) << QList<Cue>({Cue::Duck}) << 0;
    }
    // Catches a clip at the wrong moment, a level clip on the last level, a
    // load heard twice or while its window is open, and a beep missed.
    void eachMomentHasItsClip()
    {
        QFETCH(std::function<void(TestSoundCues &)>, act);
        QFETCH(QList<Cue>, heard);
        QFETCH(int, beeps);
        m_player->played.clear();
        act(*this);
        QCOMPARE(m_player->played, heard);
        QCOMPARE(m_player->beeps, beeps);
    }

    // Off silences every cue and the beep; on again, the next cue sounds.
    void offSilencesEverything()
    {
        m_player->played.clear();
        m_cues->setOn(false);
        PlayLevels(2);
        m_cues->Play(Cue::Duck);
        Controller().NewGame();
        QVERIFY(m_player->played.isEmpty());
        QCOMPARE(m_player->beeps, 0);
        m_cues->setOn(true);
        Controller().ChooseDifficulty(Difficulty::Beginner);
        QCOMPARE(m_player->played, QList<Cue>({Cue::Difficulty}));
    }

    // A run started without sound reads no clip until the sound is turned on.
    void startedSilentOpensWhenTurnedOn()
    {
        Start(false);
        QVERIFY(m_player->openedFrom.isEmpty() && m_player->played.isEmpty());
        m_cues->setOn(true);
        QCOMPARE(m_player->openedFrom, QStringList({Clips}));
        m_cues->setOn(false);
        m_cues->setOn(true);
        QCOMPARE(m_player->openedFrom.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSoundCues)
#include "test_soundcues.moc"
