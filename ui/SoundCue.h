#pragma once

#include <QString>

#include <array>
#include <memory>

class QSoundEffect;

namespace zuppix::ui {

// The six clips; the order is that of the clip files in FileName and of the players.
enum class Cue { Duck, StartUp, Difficulty, Restart, LevelCompleted, GameWon };

inline constexpr int CueCount = 6;

// The game's sound cues. Opening twice leaves the clips playable; a clip that
// cannot be opened or played stays silent and nothing else is affected.
class SoundCue
{
public:
    virtual ~SoundCue() = default;
    virtual void Open(const QString &programFolder) = 0;
    virtual void Play(Cue cue) = 0;

    static QString FileName(Cue cue);
};

// One player per clip on Qt Multimedia; playing never blocks the caller.
class QtSoundCue : public SoundCue
{
public:
    QtSoundCue();
    ~QtSoundCue() override;

    void Open(const QString &programFolder) override;
    void Play(Cue cue) override;

private:
    std::array<std::unique_ptr<QSoundEffect>, CueCount> m_players;
};

} // namespace zuppix::ui
