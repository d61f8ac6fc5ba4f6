// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

namespace zuppix {

class GameController;

// The six clips; the order is that of the clip files.
enum class Cue { Duck, StartUp, Difficulty, Restart, LevelCompleted, GameWon };

inline constexpr int CueCount = 6;

// What makes the game's sounds. Opening twice leaves the clips playable; a
// clip that cannot be opened or played stays silent and nothing else is
// affected. Playing never blocks the caller.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // The clips from their files in programFolder.
    virtual void Open(const QString &programFolder) = 0;
    // The clip from its beginning, also when it is still sounding.
    virtual void Play(Cue cue) = 0;
    // The system's beep.
    virtual void Beep() = 0;
};

// Which cue sounds when: it hears the controller's news and asks the player,
// while the sound is on. The window's own cues (the duck) come through it as
// through a player, so that off silences them too.
class SoundCues : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    SoundCues(GameController &controller, SoundPlayer &player, QString clipFolder, bool on = true,
              QObject *parent = nullptr);

    bool on() const { return m_on; }
    // Off: nothing sounds until it is on again.
    void setOn(bool on);

    // A load's difficulty clip waits for the File Handler window to close:
    // the window says when it has.
    void LoadWindowClosed();

    void Open(const QString &programFolder) override;
    void Play(Cue cue) override;
    void Beep() override;

private:
    SoundPlayer &m_player;
    QString m_clipFolder;
    bool m_on;
    bool m_opened = false;  // the player has the clips
    bool m_loadCue = false; // a game was loaded while the File Handler was open
};

} // namespace zuppix
